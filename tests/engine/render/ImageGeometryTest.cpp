/*
 * Checks the meshes an Image builds for filled and tiled pictures by measuring areas and texture
 * coordinates, without drawing anything. Area gives the total shown, and AreaIn gives the part
 * inside a rectangle; when both agree, the whole mesh lies where it should. The fixture provides
 * one 200 by 100 object with an Image, and tests resize or move it before building. Meshes come
 * out in canvas units, so expected positions include the object's own position.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

float Area(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The area of the mesh inside a rectangle, by clipping.
float AreaIn(const Mesh& mesh, Rect r) {
    // The corners go round the rectangle in order, as the clipping needs a convex outline.
    const std::array<glm::vec2, 4> box = {r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)};
    return Area(ClipToConvex(mesh, box));
}

class ImageGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // An absolute path from the build, so the tests find the pictures from any working
        // directory.
        Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        object = &scene.Root().AddChild("Picture");
        object->SetSize({200, 100});
        // The picture spans 900 to 1100 across and -50 to 50 up.
        object->SetPosition({1000, 0});  // off the origin, so that local and canvas units differ
        image = &object->Add<Image>();
    }
    void TearDown() override {
        // Sprites and textures are kept outside the scene, so they are dropped here to start the
        // next test without them.
        Sprites::Clear();
        Textures::Clear();
        Engine::Reset();
    }

    Scene scene{"Geometry"};
    Object* object = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageGeometryTest, LinearFillsKeepTheirShareFromEachOrigin) {
    image->type = ImageType::Filled;
    image->fillAmount = 0.25f;
    struct Case {
        // Origin 0 is the left or bottom edge and origin 1 the right or top. A quarter of 200 by
        // 100 is 5000 in each case, as a strip 50 wide or 25 high.
        FillMethod method;
        int origin;
        Rect shown;  // in canvas units
    } cases[] = {
        {FillMethod::Horizontal, 0, {{900, -50}, {950, 50}}},
        {FillMethod::Horizontal, 1, {{1050, -50}, {1100, 50}}},
        {FillMethod::Vertical, 0, {{900, -50}, {1100, -25}}},
        {FillMethod::Vertical, 1, {{900, 25}, {1100, 50}}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        const Mesh mesh = image->BuildMesh({});
        EXPECT_NEAR(Area(mesh), 5000, 1) << c.origin;
        EXPECT_NEAR(AreaIn(mesh, c.shown), 5000, 1) << c.origin;
    }
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 0;
    for (const Vertex& vertex : image->BuildMesh({}).vertices)  // uv follows the cut
        EXPECT_NEAR(vertex.uv.x, vertex.position.x < 925 ? 0 : 0.25f, 1e-4);
}

TEST_F(ImageGeometryTest, RadialFillSweepsFromItsOriginInEitherDirection) {
    // A square around the origin makes each quadrant 50 by 50, or 2500.
    object->SetSize({100, 100});
    object->SetPosition({0, 0});
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    const Rect topRight{{0, 0}, {50, 50}}, topLeft{{-50, 0}, {0, 50}}, bottomRight{{0, -50}, {50, 0}};
    // On a square, eighths of a turn cut off exact shares of the area.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        image->fillAmount = amount;
        image->fillOrigin = 2;  // top
        image->fillClockwise = true;
        const Mesh mesh = image->BuildMesh({});
        EXPECT_NEAR(Area(mesh), 10000 * amount, 1) << amount;
        // Sweeping clockwise from the top fills the top-right quadrant first: 0.125 gives 1250,
        // 0.25 gives 2500, and larger amounts add nothing more there.
        EXPECT_NEAR(AreaIn(mesh, topRight), 2500 * std::min(1.0f, amount * 4), 1) << amount;
    }
    image->fillAmount = 0.25f;
    image->fillClockwise = false;
    EXPECT_NEAR(AreaIn(image->BuildMesh({}), topLeft), 2500, 1);
    image->fillOrigin = 1;  // right, anticlockwise: the top-right quarter
    EXPECT_NEAR(AreaIn(image->BuildMesh({}), topRight), 2500, 1);
    image->fillClockwise = true;
    EXPECT_NEAR(AreaIn(image->BuildMesh({}), bottomRight), 2500, 1);
    image->fillAmount = 0;
    // A fill of nothing has to give no triangles at all, not flat ones.
    EXPECT_TRUE(image->BuildMesh({}).Empty());
}

TEST_F(ImageGeometryTest, TilesRepeatAtTheSpriteSizeAndCutTheLastOnes) {
    image->sprite.value = "ui/pattern";  // a 64-unit square
    image->type = ImageType::Tiled;
    object->SetSize({160, 96});
    const Mesh mesh = image->BuildMesh({});
    // 160 / 64 = 2.5 and 96 / 64 = 1.5, so the last column and the top row are cut to half a tile.
    ASSERT_EQ(mesh.indices.size(), 3u * 2 * 6);  // three columns, two rows
    EXPECT_NEAR(Area(mesh), 160 * 96, 0.5f);
    const SpriteFrame frame = Sprites::Frame(*image->GetSprite());
    const glm::vec2 span = frame.uv.max - frame.uv.min;
    for (size_t quad = 0; quad < mesh.vertices.size(); quad += 4) {
        // The uv of a corner is its place within its own tile, counted from the tile's bottom-left.
        const glm::vec2 centre = (mesh.vertices[quad].position + mesh.vertices[quad + 2].position) * 0.5f;
        // Tiles are counted from the picture's bottom-left, (1000 - 80, -48). The centre is used
        // because corners lie on tile borders, where floor could pick either neighbour. For the
        // last column the centre is x = 1064, so 144 / 64 = 2.25 gives the tile starting at 1048.
        const glm::vec2 tile = glm::floor((centre - glm::vec2(920, -48)) / 64.0f) * 64.0f + glm::vec2(920, -48);
        for (size_t corner = quad; corner < quad + 4; ++corner) {
            const Vertex& vertex = mesh.vertices[corner];
            const glm::vec2 within = (vertex.position - tile) / 64.0f;
            EXPECT_NEAR(vertex.uv.x, frame.uv.min.x + within.x * span.x, 1e-4);
            // The texture's v runs downwards while positions run upwards, so height within the
            // tile is taken off the maximum.
            EXPECT_NEAR(vertex.uv.y, frame.uv.max.y - within.y * span.y, 1e-4);
        }
    }
}

TEST_F(ImageGeometryTest, AnOffsetShiftsTheTilesAndCutsBothEdges) {
    image->sprite.value = "ui/pattern";
    image->type = ImageType::Tiled;
    object->SetSize({160, 96});
    image->tileOffset = {1.25f, 0};  // whole tiles do not count: a quarter tile to the left
    const Mesh mesh = image->BuildMesh({});
    ASSERT_EQ(mesh.indices.size(), 3u * 2 * 6);  // 48 + 64 + 48 units across
    EXPECT_NEAR(Area(mesh), 160 * 96, 0.5f);
    const SpriteFrame frame = Sprites::Frame(*image->GetSprite());
    const glm::vec2 span = frame.uv.max - frame.uv.min;
    // Only the fraction 0.25 of the offset counts, which is 16 units. The first tile starts at 904
    // but shows from 920, leaving 48 units of it; the third runs from 1032 and is cut at 1080.
    const glm::vec2 origin(920 - 16, -48);
    for (size_t quad = 0; quad < mesh.vertices.size(); quad += 4) {
        const glm::vec2 centre = (mesh.vertices[quad].position + mesh.vertices[quad + 2].position) * 0.5f;
        const glm::vec2 tile = glm::floor((centre - origin) / 64.0f) * 64.0f + origin;
        for (size_t corner = quad; corner < quad + 4; ++corner) {
            const glm::vec2 within = (mesh.vertices[corner].position - tile) / 64.0f;
            // A tile cut on its left must start part-way into the texture: at x = 920 the place
            // within the tile is 16 / 64 = 0.25.
            EXPECT_NEAR(mesh.vertices[corner].uv.x, frame.uv.min.x + within.x * span.x, 1e-4);
            EXPECT_NEAR(mesh.vertices[corner].uv.y, frame.uv.max.y - within.y * span.y, 1e-4);
        }
    }
}

}  // namespace
