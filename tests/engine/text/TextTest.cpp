#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/text/TextTextures.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// Stands in for the renderer's texture registry and keeps count.
struct Textures {
    int made = 0;
    std::vector<TextureId> freed;
    TextPixels last;
};
Textures textures;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Localization::Clear();
        Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");
        Screen::SetPixelSize({1920, 1080});
        textures = {};
        TextTextures::Set(
            [](const TextPixels& pixels) {
                textures.last = pixels;
                return static_cast<TextureId>(++textures.made);
            },
            [](TextureId id) { textures.freed.push_back(id); });
        object = &scene.Root().AddChild("Label");
        object->SetSize({400, 100});
        object->SetPosition({100, 50});
        text = &object->Add<Text>();
        text->text = "Settings";
        scene.Activate();
    }
    void TearDown() override {
        TextTextures::Clear();
        Localization::Clear();
        Engine::Reset();
    }
    // Draws the text and gives the quad's corners, bottom-left first.
    std::vector<Vertex> Draw(float alpha = 1) {
        DrawList list;
        text->Populate(list, alpha);
        return list.Vertices();
    }

    Scene scene{"Test"};
    Object* object = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, MakesTheTextureOnceAndAgainOnlyWhenSomethingShownChanges) {
    Draw();
    Draw(0.5f);  // fading costs no new texture
    EXPECT_EQ(textures.made, 1);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text", [&] { text->SetText("Music"); }},
        {"size", [&] { text->fontSize = 30; }},
        {"colour", [&] { text->color = Color::FromBytes(0x4A, 0x24, 0x18); }},
        {"rectangle",
         [&] {
             object->SetSize({300, 100});
         }},
        {"window scale",
         [&] {
             Screen::SetPixelSize({3840, 2160});
         }},
        {"language", [&] { Localization::SetLanguage("ar"); }},
    };
    int expected = 1;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Draw();
        Draw();
        EXPECT_EQ(textures.made, ++expected);
        EXPECT_EQ(textures.freed.back(), static_cast<TextureId>(expected - 1));
    }
    object->SetPosition({0, 0});  // moving redraws the same picture elsewhere
    Draw();
    EXPECT_EQ(textures.made, expected);
}

TEST_F(TextTest, QuadSitsInTheRectangleAtTheWindowsScaleAndCarriesTheAlpha) {
    text->align = TextAlign::Left;
    Screen::SetPixelSize({3840, 2160});
    const std::vector<Vertex> quad = Draw(0.5f);
    ASSERT_EQ(quad.size(), 4u);
    const Rect rect{object->WorldCorners()[0], object->WorldCorners()[2]};
    const glm::vec2 bottomLeft = quad[0].position, topRight = quad[2].position;
    EXPECT_NEAR(bottomLeft.x, rect.min.x, 3);  // left-aligned, less the antialiasing margin
    EXPECT_GT(bottomLeft.y, rect.min.y);
    EXPECT_LT(topRight.y, rect.max.y);
    EXPECT_LT(topRight.x, rect.Center().x);
    EXPECT_NEAR(textures.last.width, (topRight.x - bottomLeft.x) * 2, 1);  // two pixels per canvas unit
    EXPECT_EQ(quad[0].color, (Color32{255, 255, 255, 128}));
}

TEST_F(TextTest, DrawsNothingWithoutTexturesButStillMeasures) {
    TextTextures::Clear();
    EXPECT_TRUE(Draw().empty());
    text->text = "A sentence far too long for this small rectangle of a label";
    text->wrap = false;
    EXPECT_FALSE(text->Fits());
    EXPECT_FLOAT_EQ(text->Measure().fontSize, text->minFontSize);
}

TEST_F(TextTest, DestroyingTheTextFreesItsTexture) {
    Draw();
    Destroy(*object);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(textures.freed, (std::vector<TextureId>{1}));
}

}  // namespace
