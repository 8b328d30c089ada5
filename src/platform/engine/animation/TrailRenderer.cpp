/*
 * Keeps a list of timed points and turns it into a strip with widths and colours. Update drops
 * expired points, then adds the object's position if it has moved far enough; Populate rebuilds
 * the strip from that list whenever it is called. Both read the time through Now, so ages are
 * measured on the clock that stamped the points.
 */
#include "TrailRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

ENGINE_TYPE(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<LayeredGraphic>();
    fields("time", &TrailRenderer::time)("minVertexDistance", &TrailRenderer::minVertexDistance);
    fields("startWidth", &TrailRenderer::startWidth)("endWidth", &TrailRenderer::endWidth);
    fields("gradient", &TrailRenderer::gradient)("roundCaps", &TrailRenderer::roundCaps);
    fields("emitting", &TrailRenderer::emitting)("unscaledTime", &TrailRenderer::unscaledTime);
    fields.Call("Clear", &TrailRenderer::Clear);
}

double TrailRenderer::Now() const {
    return unscaledTime ? Time::RealNow() : Time::Now();
}

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::Prune() {
    const double oldest = Now() - static_cast<double>(time);
    // Points lie in order of birth, so everything before the first one still young enough has
    // expired; if there is none, the whole list goes.
    auto expired =
        std::find_if(points_.begin(), points_.end(), [oldest](const Point& point) { return point.born > oldest; });
    points_.erase(points_.begin(), expired);
}

void TrailRenderer::Update() {
    // Runs before the emitting test, so that the tail still shrinks after emission is switched
    // off.
    Prune();
    if (!emitting) return;
    const glm::vec2 here = GetObject().WorldPosition();
    if (!points_.empty() && glm::distance(points_.back().position, here) < minVertexDistance) return;
    points_.push_back({here, Now()});
}

void TrailRenderer::Populate(DrawList& list, float alpha) {
    strip_.clear();
    const double now = Now();
    // The floor avoids a division by zero when time is 0.
    const float span = std::max(time, 1e-4f);
    auto add = [&](glm::vec2 position, double born) {
        // With a time of 0.5 and widths from 24 to 0, a point born 0.25 s ago has age 0.5 and is
        // 12 wide.
        const float age = std::clamp(static_cast<float>(now - born) / span, 0.0f, 1.0f);
        const Color shade = Multiply(color, gradient.Evaluate(age));
        strip_.push_back({position, startWidth + (endWidth - startWidth) * age, ToBytes(shade, alpha)});
    };
    // From the object back to the tail, so that the head follows the object even between points.
    const glm::vec2 head = GetObject().WorldPosition();
    add(head, now);
    for (auto point = points_.rbegin(); point != points_.rend(); ++point)
        if (point->position != head) add(point->position, point->born);
    polyline_.Add(list, strip_, roundCaps);
}

}  // namespace engine
