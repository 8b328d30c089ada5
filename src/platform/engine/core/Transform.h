#pragma once
// Where an object sits: a rectangle anchored in its parent's, turned and scaled about its pivot.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned rectangle.
struct Rect {
    glm::vec2 min{0}, max{0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// The local placement of an object. Every object has one, for the interface and the kitchen alike:
// a child's anchors span part of its parent's rectangle, `position` moves its pivot from the anchor
// point and `size` adds to the anchored span. Units are canvas units, y up.
struct Transform {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0};
    glm::vec2 size{0};
    float z = 0;
    glm::vec3 rotation{0};  // Euler angles in degrees: z turns in the plane, y narrows and x flattens
    glm::vec3 scale{1};
};

// 2D affine matrices in column-major order, as glm keeps them.
using Matrix = glm::mat3;

}  // namespace engine
