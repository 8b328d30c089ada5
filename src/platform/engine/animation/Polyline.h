#pragma once
// Wide lines as triangles: what line and trail renderers draw.

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Builds a strip of quads along points in canvas units, each point with its own width and colour,
// mitred at the corners and optionally with round caps. Keeps its buffers between frames.
class Polyline {
public:
    struct Point {
        glm::vec2 position{0};
        float width = 0;
        Color32 color;
    };

    void Add(DrawList& list, std::span<const Point> points, bool roundCaps);

private:
    void AddCap(const Point& end, glm::vec2 outward);
    uint32_t AddVertex(glm::vec2 position, Color32 color);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
