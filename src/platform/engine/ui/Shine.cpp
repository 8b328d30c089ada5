/*
 * Draws the moving band by cutting the object's surface into two tilted strips that fade away from
 * a shared centre line. Populate asks Progress where the band stands, gets the shape from Surface,
 * clips it to each strip and recolours the vertices that come back. The float properties take
 * another path: PropertyToID hands out an index into a shared list of names, and SetFloat and
 * GetFloat turn that index into a member pointer through kFloatProperties.
 */
#include "Shine.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Image.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace engine {

ENGINE_TYPE(Shine);

namespace {

// What the band lies on, in canvas units: the image's shape in white, or the plain rectangle.
Mesh Surface(const Object& object) {
    // The first enabled image decides the shape; with none, the rectangle below is used.
    for (const Image* image : object.GetAll<Image>())
        if (image->Enabled()) return image->BuildMesh(Color32{}, true);
    Mesh mesh;
    const Rect r = object.LocalRect();
    mesh.AddQuad({object.ToWorld(r.min), object.ToWorld({r.min.x, r.max.y}), object.ToWorld(r.max),
                  object.ToWorld({r.max.x, r.min.y})},
                 {}, Color32{});
    return mesh;
}

// Every property name asked for, its index being its id.
std::vector<std::string>& PropertyNames() {
    static std::vector<std::string> names;
    return names;
}

using FloatMember = float Shine::*;

struct FloatProperty {
    std::string_view name;
    FloatMember field;
};

constexpr std::array<FloatProperty, 1> kFloatProperties = {{{Shine::kLocationProperty, &Shine::location}}};

FloatMember FloatField(int id) {
    const auto& names = PropertyNames();
    if (id < 0 || id >= static_cast<int>(names.size())) return nullptr;
    for (const FloatProperty& property : kFloatProperties)
        if (property.name == names[static_cast<size_t>(id)]) return property.field;
    return nullptr;
}

}  // namespace

int Shine::PropertyToID(std::string_view name) {
    auto& names = PropertyNames();
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    // Names are only appended, so an index once given out stays right. A name that is no property
    // gets an id too, which FloatField answers with null.
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

void Shine::SetFloat(int id, float value) {
    if (const FloatMember field = FloatField(id)) this->*field = value;
}

float Shine::GetFloat(int id) const {
    const FloatMember field = FloatField(id);
    return field ? this->*field : 0;
}

float Shine::Progress(double seconds) const {
    if (placed) return std::clamp(location, 0.0f, 1.0f);
    if (duration <= 0) return -1;
    // A cycle lasts at least one sweep, so a period shorter than the duration gives back-to-back
    // sweeps instead of cut ones.
    const double cycle = std::max<double>(period, duration);
    // With duration 0.8, period 3 and delay 1, second 7.4 is 0.4 into its cycle and gives 0.5,
    // while second 8 is 1 into it and gives -1.
    const double into = std::fmod(std::max(0.0, seconds - delay), cycle);
    return into < duration ? static_cast<float>(into / duration) : -1;
}

void Shine::Populate(DrawList& list, float alpha) {
    const float progress = Progress(Time::RealNow());
    const Color32 peak = TintBytes(alpha);
    // The width test also keeps `half` above zero for the division below.
    if (progress < 0 || peak.a == 0 || width <= 0) return;
    const Object& object = GetObject();
    const Rect r = object.LocalRect();
    // Stopping at 75 degrees keeps along.y, a divisor below, well above zero.
    const float tilt = glm::radians(std::clamp(angle, -75.0f, 75.0f));
    const glm::vec2 along(std::sin(tilt), std::cos(tilt));  // the band's own direction
    const glm::vec2 across(along.y, -along.x);
    const float half = width * 0.5f;
    // From fully left of the rectangle to fully right of it, whatever the tilt.
    const float overhang = half / along.y + 0.5f * r.Size().y * std::abs(along.x / along.y);
    // For a 200 by 100 rectangle, width 70 and angle 45, the overhang is 49.5 + 50 = 99.5, so the
    // centre travels 399 units.
    const glm::vec2 centre(r.min.x - overhang + (r.Size().x + 2 * overhang) * progress, r.Center().y);
    const float reach = glm::length(r.Size()) + width;

    const Mesh surface = Surface(object);
    for (float side : {-1.0f, 1.0f}) {
        // Each half runs from the centre line (full colour) to an edge (none), so colour is linear in it.
        const glm::vec2 edge = centre + across * (side * half);
        const std::array<glm::vec2, 4> strip = {
            object.ToWorld(centre - along * reach), object.ToWorld(centre + along * reach),
            object.ToWorld(edge + along * reach), object.ToWorld(edge - along * reach)};
        Mesh piece = ClipToConvex(surface, strip);
        for (Vertex& vertex : piece.vertices) {
            // Measured in local space, where `width` is defined: with width 70, a vertex 17.5 from
            // the centre line gets half the strength.
            const float distance = std::abs(glm::dot(object.ToLocal(vertex.position) - centre, across));
            const float strength = std::clamp(1 - distance / half, 0.0f, 1.0f);
            vertex.color = {peak.r, peak.g, peak.b, static_cast<uint8_t>(std::lround(peak.a * strength))};
        }
        list.Add(piece.texture, piece.vertices, piece.indices);
    }
}

}  // namespace engine
