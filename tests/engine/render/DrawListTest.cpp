/*
 * Checks how a DrawList groups quads into batches and how convex masks cut the geometry. Clips are
 * rectangles recorded beside the batches and leave the vertices alone, whereas masks change the
 * triangles themselves. Both work as stacks: a nested one narrows the one outside it, and popping
 * restores the earlier state. The last test cuts a Mesh directly with ClipToConvex.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Corners go bottom-left, top-left, top-right, bottom-right with y upwards.
std::array<glm::vec2, 4> Square(glm::vec2 min, float side) {
    return {min, min + glm::vec2(0, side), min + glm::vec2(side), min + glm::vec2(side, 0)};
}

float Area(const DrawList& list) {
    float area = 0;
    const auto& v = list.Vertices();
    const auto& i = list.Indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        const glm::vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        // Half the cross product of two sides. The absolute value makes winding irrelevant, but
        // overlapping triangles would count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(DrawListTest, BatchesBreakOnlyWhereTextureOrClipChanges) {
    DrawList list;
    list.AddQuad(1, Square({0, 0}, 10), {{0, 0}, {1, 1}}, {});
    list.AddQuad(1, Square({20, 0}, 10), {{0, 0}, {1, 1}}, {});
    list.AddQuad(2, Square({40, 0}, 10), {{0, 0}, {1, 1}}, {});
    list.PushClip({{0, 0}, {100, 100}});
    list.AddQuad(2, Square({60, 0}, 10), {{0, 0}, {1, 1}}, {});
    list.PushClip({{50, 50}, {200, 200}});  // nested clips intersect
    list.AddQuad(2, Square({60, 60}, 10), {{0, 0}, {1, 1}}, {});
    list.PopClip();
    list.AddQuad(2, Square({80, 0}, 10), {{0, 0}, {1, 1}}, {});
    list.PopClip();
    list.AddQuad(1, Square({0, 20}, 10), {{0, 0}, {1, 1}}, {});

    // A clip of -1 means none. The two quads at the start merge into one batch. After the inner
    // clip is popped, index 0 is used again, but that quad gets a batch of its own, since joining
    // the earlier one would change the drawing order.
    struct Expected {
        TextureId texture;
        int clip;
        uint32_t quads;
    } expected[] = {{1, -1, 2}, {2, -1, 1}, {2, 0, 1}, {2, 1, 1}, {2, 0, 1}, {1, -1, 1}};
    const auto& batches = list.Batches();
    ASSERT_EQ(batches.size(), std::size(expected));
    uint32_t first = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].texture, expected[i].texture) << i;
        EXPECT_EQ(batches[i].clip, expected[i].clip) << i;
        EXPECT_EQ(batches[i].firstIndex, first) << i;
        // A quad is two triangles, so 6 indices. With the running sum above, this also proves that
        // the batches cover the index list without gaps.
        EXPECT_EQ(batches[i].indexCount, expected[i].quads * 6) << i;
        first += batches[i].indexCount;
    }
    EXPECT_EQ(list.Clips()[1].min, glm::vec2(50, 50));
    EXPECT_EQ(list.Clips()[1].max, glm::vec2(100, 100));
}

TEST(DrawListTest, MasksCutTrianglesAndCarryUvAndColourAcross) {
    DrawList list;
    // A diamond inside the square 0..100: half of the square's area.
    const glm::vec2 diamond[] = {{50, 0}, {100, 50}, {50, 100}, {0, 50}};
    list.PushMask(diamond);
    list.AddQuad(3, Square({0, 0}, 100), {{0, 0}, {1, 1}}, {255, 0, 0, 255});
    EXPECT_NEAR(Area(list), 5000, 0.5f);
    for (const Vertex& vertex : list.Vertices()) {
        // This sum of distances from the centre is at most 50 exactly inside the diamond; the rest
        // is rounding slack.
        EXPECT_LE(std::abs(vertex.position.x - 50) + std::abs(vertex.position.y - 50), 50.01f);
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-4);      // u runs with x
        EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 100, 1e-4);  // v runs down
        EXPECT_EQ(vertex.color, (Color32{255, 0, 0, 255}));
    }
    // A nested mask intersects: the diamond's left half.
    const glm::vec2 left[] = {{-10, -10}, {-10, 110}, {50, 110}, {50, -10}};
    list.PushMask(left);
    // The first quad's indices stay in the list and reach x = 100, so only those added after this
    // point are checked.
    const size_t before = list.Indices().size();
    list.AddQuad(3, Square({0, 0}, 100), {{0, 0}, {1, 1}}, {});
    for (size_t i = before; i < list.Indices().size(); ++i)
        EXPECT_LE(list.Vertices()[list.Indices()[i]].position.x, 50.01f);
    list.PopMask();
    list.PopMask();
    // A mask that misses draws nothing, and popping restores plain drawing.
    const glm::vec2 far[] = {{500, 500}, {600, 500}, {550, 600}};
    list.PushMask(far);
    const size_t count = list.Indices().size();
    list.AddQuad(3, Square({0, 0}, 100), {{0, 0}, {1, 1}}, {});
    EXPECT_EQ(list.Indices().size(), count);
    list.PopMask();
    const glm::vec2 flat[] = {{50, 50}, {50, 50}, {50, 50}, {50, 50}};  // a mask scaled to nothing
    // Sides of no length give zero in any side test, so every point would seem to be inside. Such
    // a mask has to count as empty, or the whole square would be drawn.
    list.PushMask(flat);
    list.AddQuad(3, Square({0, 0}, 100), {{0, 0}, {1, 1}}, {});
    EXPECT_EQ(list.Indices().size(), count);
    list.PopMask();
    list.AddQuad(3, Square({0, 0}, 100), {{0, 0}, {1, 1}}, {});
    // Exactly one uncut quad, which shows that no mask is left on the stack.
    EXPECT_EQ(list.Indices().size(), count + 6);
}

TEST(DrawListTest, ClippingAlongAnEdgeLeavesNoFlatTriangles) {
    // A wedge whose sides run through the square's corners, as radial fills do.
    Mesh square;
    square.AddQuad(Square({-50, -50}, 100), {{0, 0}, {1, 1}}, {});
    // Its sides run along y = x and y = -x, through the corners at (50, 50) and (50, -50), where
    // cutting can easily produce slivers with three points in a line.
    const glm::vec2 wedge[] = {{0, 0}, {500, 500}, {500, -500}};
    const Mesh cut = ClipToConvex(square, wedge);
    ASSERT_FALSE(cut.Empty());
    for (size_t i = 0; i + 2 < cut.indices.size(); i += 3) {
        const glm::vec2 a = cut.vertices[cut.indices[i]].position, b = cut.vertices[cut.indices[i + 1]].position,
                        c = cut.vertices[cut.indices[i + 2]].position;
        EXPECT_GT(std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)), 1e-3f);
    }
}

}  // namespace
