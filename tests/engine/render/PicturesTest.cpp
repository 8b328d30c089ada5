/*
 * These tests write small PNG files into a temporary folder and load them back as named sprites. A
 * file made from a known texture goes through SavePng and Load, and the result is looked up in
 * Sprites, Pictures and Textures, which must agree on it. Further cases load one path twice,
 * remove a picture, and try input that is no picture. The three registries are shared by the whole
 * process, so the fixture empties them after each test.
 */
#include "engine/render/Pictures.h"

#include <gtest/gtest.h>

#include "../storage/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

class PicturesTest : public ::testing::Test {
protected:
    void TearDown() override {
        Pictures::Clear();
        Textures::Clear();
        Engine::Reset();
    }

    // A 3 x 2 picture whose every pixel differs, written as a PNG file.
    std::string WriteGradient(const std::string& name) {
        std::vector<uint8_t> rgba;
        // Only red varies, in steps of 40 from 0 to 200, so a swapped or mirrored pixel shows up
        // in the comparison with the loaded texture.
        for (int pixel = 0; pixel < 6; ++pixel) rgba.insert(rgba.end(), {uint8_t(40 * pixel), 200, 7, 255});
        const TextureId source = Textures::Create({3, 2}, rgba);
        std::string file = folder / name;
        EXPECT_TRUE(Pictures::SavePng(source, file));
        pixels = rgba;
        // With the source gone, a pixel match later can only come from the texture that Load made
        // out of the file.
        Textures::Destroy(source);
        return file;
    }

    TempFolder folder{"pictures"};
    std::vector<uint8_t> pixels;
};

TEST_F(PicturesTest, APngFileBecomesASpriteOverItsWholeTextureWithACentredPivot) {
    const auto name = Pictures::Load(WriteGradient("offer.png"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(Pictures::IsPictureName(*name));
    const Sprite* sprite = Sprites::Find(*name);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size, glm::vec2(3, 2));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f));
    EXPECT_FALSE(sprite->Sliced());
    const SpriteFrame frame = Sprites::Frame(*sprite);
    EXPECT_EQ(frame.texture, Pictures::Texture(*name));
    EXPECT_EQ(frame.uv.min, glm::vec2(0));
    EXPECT_EQ(frame.uv.max, glm::vec2(1));
    EXPECT_EQ(Textures::Pixels(frame.texture), pixels);

    // An image shows it by name, like any sprite.
    Scene scene{"Pictures"};
    Object& holder = scene.Root().AddChild("Picture");
    holder.SetSize({300, 200});
    Image& image = holder.Add<Image>();
    image.SetSprite(*name);
    EXPECT_EQ(image.GetSprite(), sprite);
    EXPECT_EQ(image.BuildMesh({255, 255, 255, 255}).texture, frame.texture);
}

TEST_F(PicturesTest, LoadingAFileAgainReplacesItsPixelsUnderTheSameNameAndRemovingLetsImagesGo) {
    const std::string file = WriteGradient("offer.png");
    const auto first = Pictures::Load(file);
    ASSERT_TRUE(first);
    const Sprite* sprite = Sprites::Find(*first);
    // Taken before the second Load, because afterwards the name leads to the replacement texture.
    const TextureId oldTexture = Pictures::Texture(*first);
    const auto again = Pictures::Load(file);
    ASSERT_EQ(again, first);
    EXPECT_EQ(Sprites::Find(*again), sprite);
    EXPECT_FALSE(Textures::Exists(oldTexture));
    EXPECT_TRUE(Textures::Exists(Pictures::Texture(*again)));

    const uint32_t generation = Sprites::Generation();
    const TextureId texture = Pictures::Texture(*again);
    Pictures::Remove(*again);
    EXPECT_NE(Sprites::Generation(), generation);
    EXPECT_FALSE(Sprites::Exists(*again));
    EXPECT_FALSE(Textures::Exists(texture));
}

TEST_F(PicturesTest, FilesThatAreMissingOrNoPictureGiveNone) {
    EXPECT_FALSE(Pictures::Load(folder / "missing.png"));
    EXPECT_FALSE(Pictures::Load(folder.Write("page.png", "<html>not found</html>")));
    EXPECT_FALSE(Pictures::SavePng(0, folder / "nothing.png"));
    // A failed Load returns no name, so the one it would have registered is put together here from
    // the prefix and the path.
    EXPECT_FALSE(Sprites::Exists(std::string(Pictures::kPrefix) + (folder / "page.png")));
}

}  // namespace
