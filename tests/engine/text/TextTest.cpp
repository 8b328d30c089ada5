/*
 * Checks when a text component makes, shares and frees its textures, and the quad it draws with
 * them. Two callbacks given to TextTextures replace the graphics side: one numbers the textures
 * and keeps the latest pixels, the other notes the ids that are freed. Tests draw by calling
 * Populate and then compare these records; after Destroy they run one engine frame before looking
 * at what was freed.
 */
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
// Global so that the callbacks, which capture nothing, can reach it. SetUp empties it, so
// numbering starts anew in each test.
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
                // Counting before returning makes the first id 1, so the newest id equals the
                // number made and tests can name textures by their order.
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
    // The changes pile up: each is applied to the state the previous one left, so their order
    // matters when adding one.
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
        // Of the two draws, the first must make one new texture and the second must reuse it.
        EXPECT_EQ(textures.made, ++expected);
        // The replaced texture is given back: when texture 2 is made, 1 is freed.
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
    // Corners 0 and 2 are the bottom-left and top-right ones, in the same order as the quad's
    // vertices.
    const Rect rect{object->WorldCorners()[0], object->WorldCorners()[2]};
    const glm::vec2 bottomLeft = quad[0].position, topRight = quad[2].position;
    EXPECT_NEAR(bottomLeft.x, rect.min.x, 3);  // left-aligned, less the antialiasing margin
    EXPECT_GT(bottomLeft.y, rect.min.y);
    EXPECT_LT(topRight.y, rect.max.y);
    EXPECT_LT(topRight.x, rect.Center().x);
    EXPECT_NEAR(textures.last.width, (topRight.x - bottomLeft.x) * 2, 1);  // two pixels per canvas unit
    // Half of 255 is 127.5, rounded up to 128. The alpha travels in the vertex colour, so fading
    // needs no new texture.
    EXPECT_EQ(quad[0].color, (Color32{255, 255, 255, 128}));
}

TEST_F(TextTest, DrawsNothingWithoutTexturesButStillMeasures) {
    TextTextures::Clear();
    EXPECT_TRUE(Draw().empty());
    text->text = "A sentence far too long for this small rectangle of a label";
    text->wrap = false;
    // Without wrapping, the sentence can only shrink; it stops at the minimum size and still does
    // not fit. Measuring needs no texture callbacks.
    EXPECT_FALSE(text->Fits());
    EXPECT_FLOAT_EQ(text->Measure().fontSize, text->minFontSize);
}

TEST_F(TextTest, DestroyingTheTextFreesItsTexture) {
    Draw();
    Destroy(*object);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(textures.freed, (std::vector<TextureId>{1}));
}

// Labels alike share one texture; one that differs in anything shown has its own.
TEST_F(TextTest, TextsAlikeShareATextureUntilTheLastGoes) {
    // Populates the new text directly and returns its object, so that the caller can destroy it
    // later.
    auto label = [&](const char* name, const char* words, glm::vec2 size) {
        Object& other = scene.Root().AddChild(name);
        other.SetSize(size);
        Text& copy = other.Add<Text>();
        copy.text = words;
        DrawList list;
        copy.Populate(list, 1);
        return &other;
    };
    Draw();
    Object* twin = label("Twin", "Settings", {400, 100});
    EXPECT_EQ(textures.made, 1);
    label("Narrower", "Settings", {300, 100});
    label("Other", "Music", {400, 100});
    // The twin added none; the narrower rectangle and the other words added one each to the first.
    EXPECT_EQ(textures.made, 3);
    Destroy(*object);
    Engine::Frame(1.0 / 60);
    EXPECT_TRUE(textures.freed.empty());  // the twin still shows it
    Destroy(*twin);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(textures.freed, (std::vector<TextureId>{1}));
}

// With a budget, a screen made again finds its texts' textures; past it, the longest unused go.
TEST_F(TextTest, UnusedTexturesAreKeptWithinTheBudget) {
    Draw();
    const size_t oneLabel = textures.last.rgba.size();
    // Room for four labels of this size, more than the three textures made below, so nothing is
    // freed yet.
    TextTextures::SetKeptBytes(4 * oneLabel);
    Destroy(*object);
    Engine::Frame(1.0 / 60);
    Object& again = scene.Root().AddChild("Again");
    again.SetSize({400, 100});
    Text& label = again.Add<Text>();
    label.text = "Settings";
    DrawList list;
    label.Populate(list, 1);
    // The new label has the same words, size and style as the destroyed one, so it takes over the
    // kept texture 1.
    EXPECT_EQ(textures.made, 1);
    EXPECT_EQ(list.Vertices().size(), 4u);
    for (const char* words : {"Music", "Ok"}) {  // each leaves the one before unused
        label.SetText(words);
        label.Populate(list, 1);
    }
    // Settings is 1, Music 2 and Ok 3; the label now shows 3, which leaves 1 and 2 unused.
    EXPECT_EQ(textures.made, 3);
    EXPECT_TRUE(textures.freed.empty());
    TextTextures::SetKeptBytes(oneLabel);  // "Settings" and "Music" no longer both fit
    EXPECT_EQ(textures.freed, (std::vector<TextureId>{1}));
    // Without a budget the other unused texture goes too, but 3 stays because the label still
    // shows it.
    TextTextures::SetKeptBytes(0);
    EXPECT_EQ(textures.freed, (std::vector<TextureId>{1, 2}));
}

}  // namespace
