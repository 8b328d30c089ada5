#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TriangleSplitter.h"

using namespace engine;

namespace {

constexpr glm::vec2 kTexture{2048, 2048};
constexpr float kMaxWork = 6.0e7f;

float SignedArea(const std::vector<Vertex>& vertices, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec2 u = vertices[b].position - vertices[a].position, v = vertices[c].position - vertices[a].position;
    return 0.5f * (u.x * v.y - u.y * v.x);
}

// Half of a window-sized picture from a page-sized texture, as the renderer draws it.
TEST(TriangleSplitterTest, PiecesCoverTheTriangleWithItsWindingAndInterpolatedCorners) {
    std::vector<Vertex> vertices = {
        {{0, 720}, {0, 0.35f}, {255, 0, 0, 255}},
        {{0, 0}, {0, 0}, {255, 0, 0, 255}},
        {{1280, 0}, {0.625f, 0}, {0, 0, 255, 255}},
    };
    std::vector<uint32_t> pieces;
    ASSERT_TRUE(SplitTriangle(vertices, {0, 1, 2}, kTexture, kMaxWork, pieces));
    ASSERT_EQ(pieces.size() % 3, 0u);
    const float whole = SignedArea(vertices, 0, 1, 2);
    float covered = 0;
    for (size_t i = 0; i < pieces.size(); i += 3) {
        const float area = SignedArea(vertices, pieces[i], pieces[i + 1], pieces[i + 2]);
        EXPECT_GT(area * whole, 0) << "piece " << i / 3 << " turned over";
        EXPECT_LE(TriangleWork(vertices, {pieces[i], pieces[i + 1], pieces[i + 2]}, kTexture), kMaxWork);
        covered += area;
    }
    EXPECT_NEAR(covered, whole, std::abs(whole) * 1e-5f);
    // Texture coordinates follow the positions, and colours blend along the sides.
    for (const Vertex& vertex : vertices) {
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 1280 * 0.625f, 1e-5f);
        EXPECT_NEAR(vertex.uv.y, vertex.position.y / 720 * 0.35f, 1e-5f);
    }
    const Vertex& middle = vertices[3];  // the first cut halves the longest side, 0 to 2
    EXPECT_EQ(middle.position, glm::vec2(640, 360));
    EXPECT_EQ(middle.color, (Color32{128, 0, 128, 255}));
}

TEST(TriangleSplitterTest, TextsIconsAndBrokenTrianglesStayWhole) {
    std::vector<Vertex> vertices = {
        {{0, 0}, {0, 0}, {}},
        {{600, 0}, {0.3f, 0}, {}},
        {{0, 60}, {0, 0.03f}, {}},  // a long line of text
        {{NAN, 0}, {0, 0}, {}},
    };
    std::vector<uint32_t> pieces;
    EXPECT_FALSE(SplitTriangle(vertices, {0, 1, 2}, kTexture, kMaxWork, pieces));
    EXPECT_FALSE(SplitTriangle(vertices, {0, 1, 3}, kTexture, kMaxWork, pieces));
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(vertices.size(), 4u);
}

// A piece far into a very large texture overflows as a large one does.
TEST(TriangleSplitterTest, TheFartherIntoTheTextureTheSmallerThePieces) {
    std::vector<Vertex> vertices = {{{0, 0}, {0.95f, 0}, {}}, {{400, 0}, {1, 0}, {}}, {{0, 400}, {0.95f, 1}, {}}};
    std::vector<uint32_t> pieces;
    EXPECT_TRUE(SplitTriangle(vertices, {0, 1, 2}, {8192, 64}, kMaxWork, pieces));
    for (size_t i = 0; i < pieces.size(); i += 3)
        EXPECT_LE(TriangleWork(vertices, {pieces[i], pieces[i + 1], pieces[i + 2]}, {8192, 64}), kMaxWork);
}

// Grown pieces reach past their sides and keep the texture where it was.
TEST(TriangleSplitterTest, GrownPiecesKeepTheirTextureMapping) {
    std::vector<Vertex> vertices = {
        {{0, 0}, {0.1f, 0.1f}, {}}, {{100, 0}, {0.6f, 0.1f}, {}}, {{0, 100}, {0.1f, 0.35f}, {}}};
    const auto grown = GrownTriangle(vertices, {0, 1, 2}, 0.6f, {-1, -1}, {101, 101});
    ASSERT_EQ(vertices.size(), 6u);
    for (uint32_t corner : grown) {
        const Vertex& vertex = vertices[corner];
        EXPECT_NEAR(vertex.uv.x, 0.1f + vertex.position.x / 200, 1e-6f);
        EXPECT_NEAR(vertex.uv.y, 0.1f + vertex.position.y / 400, 1e-6f);
    }
    EXPECT_LT(vertices[grown[0]].position.x, 0);  // the corner at the origin moved outwards
    EXPECT_LT(vertices[grown[0]].position.y, 0);
    EXPECT_GT(vertices[grown[1]].position.x, 100);
    // Never past the box it is kept in.
    const auto kept = GrownTriangle(vertices, {0, 1, 2}, 0.6f, {0, 0}, {100, 100});
    for (uint32_t corner : kept) {
        EXPECT_GE(vertices[corner].position.x, 0);
        EXPECT_GE(vertices[corner].position.y, 0);
    }
}

// A sprite's quad, as the draw list gives it, is one upright rectangle whichever way its texture
// runs; anything else that two triangles make is not.
TEST(TriangleSplitterTest, OnlyAnUprightQuadOfOneColourIsARectangle) {
    const Color32 white{}, faded{255, 255, 255, 128};
    // Window pixels run downwards: the first corner is the bottom-left one.
    const auto quad = [&](glm::vec2 uvLow, glm::vec2 uvHigh, Color32 lastColour = Color32{}) {
        return std::vector<Vertex>{{{10, 300}, {uvLow.x, uvHigh.y}, white},
                                   {{10, 20}, {uvLow.x, uvLow.y}, white},
                                   {{810, 20}, {uvHigh.x, uvLow.y}, white},
                                   {{810, 300}, {uvHigh.x, uvHigh.y}, lastColour}};
    };
    constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};

    const auto upright = RectangleOf(quad({0.25f, 0.5f}, {0.75f, 0.625f}), kQuad);
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->min, glm::vec2(10, 20));
    EXPECT_EQ(upright->max, glm::vec2(810, 300));
    EXPECT_EQ(upright->uvAtMin, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(upright->uvAtMax, glm::vec2(0.75f, 0.625f));

    // A mirrored sprite keeps its texture's corners where they are drawn.
    const auto mirrored = RectangleOf(quad({0.75f, 0.5f}, {0.25f, 0.625f}), kQuad);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->uvAtMin, glm::vec2(0.75f, 0.5f));

    constexpr std::array<uint32_t, 6> kOverlapping{0, 1, 2, 2, 3, 1};  // halves meeting along a side
    EXPECT_FALSE(RectangleOf(quad({0.25f, 0.5f}, {0.75f, 0.625f}), kOverlapping));
    EXPECT_FALSE(RectangleOf(quad({0.25f, 0.5f}, {0.75f, 0.625f}, faded), kQuad));  // colour fades across

    std::vector<Vertex> turned = quad({0.25f, 0.5f}, {0.75f, 0.625f});
    turned[2].position.y += 30;  // a rotated sprite
    EXPECT_FALSE(RectangleOf(turned, kQuad));

    std::vector<Vertex> skewed = quad({0.25f, 0.5f}, {0.75f, 0.625f});
    skewed[2].uv.y += 0.1f;  // an upright frame round a texture turned inside it
    EXPECT_FALSE(RectangleOf(skewed, kQuad));
}

}  // namespace
