/*
 * Checks two overlay effects by the geometry they put into a DrawList, and the decoding and
 * lifetime of textures. CutOut is tested by asking whether points are covered by triangles and
 * whether Hit agrees, so that what looks open also lets pointers through. Shine is tested first as
 * a function of time and then by the band it draws over an Image on the same object. Sprites and
 * textures outlive a scene, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"

using namespace engine;

namespace {

bool Covers(const DrawList& list, glm::vec2 point) {
    const auto& v = list.Vertices();
    const auto& i = list.Indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        const glm::vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        auto side = [point](glm::vec2 p, glm::vec2 q) {
            return (q.x - p.x) * (point.y - p.y) - (q.y - p.y) * (point.x - p.x);
        };
        const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        // The point is inside when it lies on the same side of all three edges. Both signs are
        // accepted, so winding does not matter, and a point on an edge counts as covered.
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        Sprites::Clear();
        Textures::Clear();
        Engine::Reset();
    }
    Scene scene{"Overlay"};
};

TEST_F(OverlayTest, CutOutLeavesAHoleOverItsTargetThatPointersPassThrough) {
    Object& overlay = scene.Root().AddChild("Overlay");
    overlay.SetSize({1000, 600});
    Object& target = scene.Root().AddChild("Target");
    target.SetSize({100, 60});
    target.SetPosition({300, 100});
    CutOut& cut = overlay.Add<CutOut>();
    // The target spans 250 to 350 by 70 to 130, so with padding the hole is 240 to 360 by 60 to
    // 140.
    cut.padding = 10;
    cut.SetTarget(&target);
    for (MaskShape shape : {MaskShape::Ellipse, MaskShape::Rectangle}) {
        cut.shape = shape;
        DrawList list;
        cut.Populate(list, 1);
        EXPECT_FALSE(Covers(list, {300, 100}));   // the target's centre shows
        EXPECT_TRUE(Covers(list, {-400, -250}));  // far away is dark
        EXPECT_TRUE(Covers(list, {300, 160}));    // just beyond the padding
        EXPECT_FALSE(cut.Hit({300, 100}));
        EXPECT_TRUE(cut.Hit({0, 0}));
        for (const Vertex& vertex : list.Vertices())  // never past its own rectangle
            EXPECT_TRUE(overlay.LocalRect().Contains(vertex.position)) << vertex.position.x << "," << vertex.position.y;
        // The hole's corner: covered for an ellipse, open for a rectangle.
        EXPECT_EQ(Covers(list, {300 + 58, 100 + 38}), shape == MaskShape::Ellipse);
        EXPECT_EQ(cut.Hit({300 + 58, 100 + 38}), shape == MaskShape::Ellipse);
    }
    cut.SetTarget(nullptr);  // no target: a plain dark cover
    DrawList plain;
    cut.Populate(plain, 1);
    EXPECT_TRUE(Covers(plain, {300, 100}));
}

TEST_F(OverlayTest, ShineCrossesInsideTheImageShapeOnSchedule) {
    Object& button = scene.Root().AddChild("Button");
    button.SetSize({300, 100});
    Image& image = button.Add<Image>();
    image.sprite.value = "ui/close";  // round: the band must stay inside the circle
    // The square sprite is fitted into 300 by 100 as a centred 100 by 100, which is why the band
    // may not pass 50 in either direction.
    image.preserveAspect = true;
    Shine& shine = button.Add<Shine>();
    shine.duration = 1;
    shine.period = 4;
    // A sweep takes the first second of every four. Time 4.25 is thus a quarter into the second
    // sweep, and time 2 falls in the pause, which is reported as a negative value.
    EXPECT_FLOAT_EQ(shine.Progress(0.5), 0.5f);
    EXPECT_LT(shine.Progress(2), 0);  // resting between sweeps
    EXPECT_FLOAT_EQ(shine.Progress(4.25), 0.25f);
    shine.placed = true;  // code moves the band now
    shine.location = 0.7f;
    // While placed is set, the location replaces the schedule, even at a time when the band would
    // be resting.
    EXPECT_FLOAT_EQ(shine.Progress(2), 0.7f);
    // Values past the end are held at 1.
    shine.location = 3;
    EXPECT_FLOAT_EQ(shine.Progress(4.25), 1);
    shine.placed = false;
    // A negative delay counts as time already run: 0.5 of a 1 s sweep.
    shine.delay = -0.5f;  // starts half-way
    DrawList list;
    shine.Populate(list, 1);  // real time is 0 here, so the band crosses the middle
    ASSERT_FALSE(list.Vertices().empty());
    // The band has to be drawn with the sprite's silhouette texture, so that the sprite's shape
    // limits it and not just its rectangle.
    const SpriteFrame silhouette = Sprites::Frame(*image.GetSprite(), true);
    uint8_t strongest = 0;
    for (const auto& batch : list.Batches()) EXPECT_EQ(batch.texture, silhouette.texture);
    for (const Vertex& vertex : list.Vertices()) {
        EXPECT_LE(std::abs(vertex.position.x), 50.1f);  // inside the square the round sprite is fitted to
        EXPECT_LE(std::abs(vertex.position.y), 50.1f);
        strongest = std::max(strongest, vertex.color.a);
    }
    EXPECT_EQ(strongest, 153);  // full strength on its centre line: 0.6 of 255
}

TEST(TexturesTest, DecodesPicturesAndRejectsOtherBytesByName) {
    // The smallest PNG: one opaque red pixel.
    static const unsigned char kRedPixel[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
        0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
        0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the data contains zero bytes, which would end a
    // plain C string early.
    const TextureId id = Textures::Decode({reinterpret_cast<const char*>(kRedPixel), sizeof kRedPixel}, "avatar.png");
    EXPECT_TRUE(Textures::Exists(id));
    EXPECT_EQ(Textures::Size(id), glm::ivec2(1, 1));
    try {
        Textures::Decode("<html>not found</html>", "https://example.invalid/avatar");
        FAIL() << "decoded";
    } catch (const std::exception& error) {
        // The message must carry the name given to Decode, or a failed picture could not be traced
        // to its source.
        EXPECT_NE(std::string(error.what()).find("https://example.invalid/avatar"), std::string::npos) << error.what();
    }
    // Three bytes cannot fill four pixels, even at one byte each, and the size is checked before a
    // texture is made.
    EXPECT_THROW(Textures::Create({2, 2}, std::vector<uint8_t>(3)), std::invalid_argument);
    Textures::Destroy(id);
    EXPECT_FALSE(Textures::Exists(id));
    // This test has no fixture to clear the textures for it.
    Textures::Clear();
}

}  // namespace
