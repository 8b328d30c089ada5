/*
 * Draws a wide line coloured along its length: Populate measures the path, shades each point by
 * how far along it lies and hands the strip to a Polyline.
 */
#include "LineRenderer.h"

#include <glm/geometric.hpp>

namespace engine {

ENGINE_TYPE(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<LayeredGraphic>();
    fields("points", &LineRenderer::points)("width", &LineRenderer::width)("gradient", &LineRenderer::gradient);
    fields("roundCaps", &LineRenderer::roundCaps)("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Populate(DrawList& list, float alpha) {
    if (points.size() < 2) return;
    const Object& object = GetObject();
    strip_.clear();
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    float along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) along += glm::distance(points[i - 1], points[i]);
        // Lengths are in the points' own units: through (0,0), (30,0), (30,10) the middle point
        // takes the gradient at 30 / 40 = 0.75.
        const Color shade = Multiply(color, gradient.Evaluate(total > 0 ? along / total : 0));
        const glm::vec2 at = worldSpace ? points[i] : object.ToWorld(points[i]);
        strip_.push_back({at, width, ToBytes(shade, alpha)});
    }
    polyline_.Add(list, strip_, roundCaps);
}

}  // namespace engine
