/*
 * These tests draw real frames, save them as PNG files and check the pixels that come back. The
 * usual path is to create a headless window, install the renderer on it, set a scene builder and
 * load a scene, run one Engine::Frame, then take a Shot and open it as a Picture. Points are given
 * in canvas units, centred on the window with y upwards, and turned into pixels through Screen,
 * which follows the current window. Engine, renderer, sprites and textures are process-wide, so
 * the fixture resets them around each test.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// A PNG read back, with its pixels as straight RGBA.
struct Picture {
    // Stays null when the file can't be loaded. Size, At and AtCanvas dereference it unchecked, so
    // tests assert it first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};

    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        // RGBA32 means the byte order R, G, B, A on any machine, which At relies on. The
        // conversion makes a new surface, so the loaded one is freed separately.
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    glm::ivec2 Size() const { return {surface->w, surface->h}; }
    Color32 At(int x, int y) const {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond four
        // bytes per pixel.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        const auto* pixel = row + static_cast<ptrdiff_t>(x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    // At a point in canvas units of a window of this picture's size.
    Color32 AtCanvas(glm::vec2 point) const {
        // The conversion uses the current Screen size, not this picture's own, so it is right only
        // while the window that made the picture still sets the size.
        const glm::vec2 pixel = Screen::ToPixels(point);
        return At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

// Compares each colour channel on its own and ignores alpha. The tolerance leaves room for
// rounding and filtering in the renderer.
bool Near(Color32 a, Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Loads a scene of one canvas showing the texture as a picture of that size at its centre.
void ShowPicture(TextureId texture, glm::vec2 size) {
    // Captured by value, because the builder stays registered after this function has returned.
    Scenes::SetBuilder([texture, size](const std::string& name) {
        auto scene = std::make_unique<Scene>(name);
        Object& canvas = scene->Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        Object& picture = canvas.AddChild("Picture");
        picture.SetSize(size);
        picture.Add<RawImage>().SetTexture(texture);
        return scene;
    });
    Scenes::LoadNow("Picture");
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        SceneFiles::ClearCache();
        // Lets a test read ErrorCount as the errors logged since its own start.
        Log::ResetCounts();
    }
    void TearDown() override {
        Engine::Reset();
        Renderer::Uninstall();
        Sprites::Clear();
        Textures::Clear();
    }
    // A failed screenshot is recorded without stopping the test, and the path is returned
    // regardless; the caller's assert on the loaded surface does the stopping.
    std::string Shot(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / name;
        EXPECT_TRUE(Renderer::Screenshot(path.string()));
        return path.string();
    }
};

TEST_F(ScreenshotTest, HeadlessFrameShowsColoursMasksAndInactiveObjectsAsDrawn) {
    // A canvas of 1920 x 1080 units on 320 x 180 pixels is a scale of 1/6, so the point (-500, 0)
    // is read at about pixel (76, 90).
    Window window({.size = {320, 180}, .headless = true});
    Renderer::Install(window);
    Scenes::SetBuilder([](const std::string& name) {
        auto scene = std::make_unique<Scene>(name);
        Object& canvas = scene->Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        Object& left = canvas.AddChild("Left");
        left.SetSize({600, 600});
        left.SetPosition({-500, 0});
        left.Add<Image>().color = Color::FromBytes(255, 0, 0);
        Object& round = canvas.AddChild("Round");
        round.SetSize({400, 400});
        round.SetPosition({400, 0});
        // The mask's own shape is not drawn but still cuts its children, so the blue square below
        // should come out as an ellipse.
        round.Add<Mask>().showGraphic = false;
        Object& inside = round.AddChild("Inside");
        inside.SetSize({400, 400});
        inside.Add<Image>().color = Color::FromBytes(0, 0, 255);
        // Covers the whole canvas and comes last, so if inactive objects were drawn, every sample
        // would turn green.
        Object& hidden = canvas.AddChild("Hidden");
        hidden.SetSize({1920, 1080});
        hidden.Add<Image>().color = Color::FromBytes(0, 255, 0);
        hidden.SetActive(false);
        return scene;
    });
    Scenes::LoadNow("Shapes");
    Engine::Frame(1.0 / 60);
    const Picture picture(Shot("render-shapes.png"));
    ASSERT_TRUE(picture.surface);
    EXPECT_EQ(picture.Size(), glm::ivec2(320, 180));
    EXPECT_TRUE(Near(picture.AtCanvas({-500, 0}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.AtCanvas({400, 0}), {0, 0, 255, 255}));
    // The mask's corner lies outside its ellipse: background there, not blue or green.
    const Color32 corner = picture.AtCanvas({400 + 185, 185});
    EXPECT_FALSE(Near(corner, {0, 0, 255, 255}));
    EXPECT_FALSE(Near(corner, {0, 255, 0, 255}));
    // The reference point (0, 400) lies between the two shapes, which leave x from -200 to 200
    // free, so it shows plain background.
    EXPECT_TRUE(Near(corner, picture.AtCanvas({0, 400})));
}

// The sampler scene at three window shapes; everything it holds must load and draw.
TEST_F(ScreenshotTest, SamplerSceneDrawsAtEveryWindowShape) {
    Window window({.size = {1280, 720}, .headless = true});
    Renderer::Install(window);
    Scenes::SetBuilder([](const std::string& name) { return SceneFiles::BuildScene(name); });
    Scenes::LoadNow("RenderTest");
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        // The scene is loaded once and kept through all three sizes, so the frame that follows
        // must lay out and draw the same objects anew.
        window.Resize(size);
        Engine::Frame(1.0 / 60);
        const Picture picture(Shot(fmt::format("render-sampler-{}x{}.png", size.x, size.y)));
        ASSERT_TRUE(picture.surface);
        EXPECT_EQ(picture.Size(), size);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ScreenshotTest, RawImagesShowTheirTextureTheRightWayUp) {
    // Quarters: red and blue over green and white.
    constexpr int kSide = 8;
    const Color32 quarters[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}};
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The row half picks the pair and the column half the entry: x = 5, y = 2 gives 0 * 2
            // + 1, blue. Row 0 is the top of the picture.
            const Color32 c = quarters[(y >= kSide / 2) * 2 + (x >= kSide / 2)];
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    const TextureId texture = Textures::Create({kSide, kSide}, pixels);  // made before any renderer exists
    Window window({.size = {192, 108}, .headless = true});
    Renderer::Install(window);
    // The picture spans -400 to 400, so the points at 200 either way are the middles of its
    // quarters, well away from the blended edges.
    ShowPicture(texture, {800, 800});
    Engine::Frame(1.0 / 60);
    const Picture shot(Shot("render-raw.png"));
    ASSERT_TRUE(shot.surface);
    EXPECT_TRUE(Near(shot.AtCanvas({-200, 200}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(shot.AtCanvas({200, 200}), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(shot.AtCanvas({-200, -200}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(shot.AtCanvas({200, -200}), {255, 255, 255, 255}));
}

// A picture as large as the window, from a texture as large as an atlas page: the software
// renderer gets it in pieces, and every piece is drawn.
TEST_F(ScreenshotTest, WindowSizedPictureDrawsWholeWithoutHoles) {
    constexpr int kSide = 2048;
    constexpr Color32 kSky{166, 212, 228, 255};
    std::vector<uint8_t> pixels;
    // Widened before multiplying; the buffer is 2048 * 2048 * 4 bytes, about 16.8 million, and is
    // reserved once to avoid repeated growth.
    pixels.reserve(static_cast<size_t>(kSide) * kSide * 4);
    for (int i = 0; i < kSide * kSide; ++i) pixels.insert(pixels.end(), {kSky.r, kSky.g, kSky.b, kSky.a});
    const TextureId texture = Textures::Create({kSide, kSide}, pixels);
    Window window({.size = {1280, 720}, .headless = true});
    Renderer::Install(window);
    ShowPicture(texture, {1920, 1080});
    Engine::Frame(1.0 / 60);
    const Picture shot(Shot("render-large.png"));
    ASSERT_TRUE(shot.surface);
    int holes = 0;
    // Samples a grid of 103 rows by 183 columns. Misses are counted, so a failure gives one number
    // instead of thousands of messages.
    for (int y = 1; y < 720; y += 7)
        for (int x = 1; x < 1280; x += 7) holes += !Near(shot.At(x, y), kSky);
    EXPECT_EQ(holes, 0);
}

TEST_F(ScreenshotTest, ASpriteFirstShownLaterJoinsTheAtlasWithoutDisturbingOthers) {
    Window window({.size = {960, 540}, .headless = true});
    Renderer::Install(window);
    auto button = [](Object& parent, const char* sprite, float x) {
        Object& object = parent.AddChild(sprite);
        object.SetSize({200, 96});
        object.SetPosition({x, 0});
        object.Add<Image>().sprite.value = sprite;
        object.Get<Image>()->type = ImageType::Sliced;
    };
    Scenes::SetBuilder([&](const std::string& name) {
        auto scene = std::make_unique<Scene>(name);
        Object& canvas = scene->Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        button(canvas, "ui/button-danger", -300);
        return scene;
    });
    Scenes::LoadNow("Later");
    Engine::Frame(1.0 / 60);
    // Added to the live scene after a frame has already been drawn, so this sprite is first needed
    // when the atlas is in use. The first button is checked again below for damage.
    button(*Scenes::Active()->Find("Canvas"), "ui/button-confirm", 300);
    Engine::Frame(1.0 / 60);
    const Picture picture(Shot("render-later.png"));
    ASSERT_TRUE(picture.surface);
    EXPECT_TRUE(Near(picture.AtCanvas({-300, -5}), {0xF2, 0x50, 0x3C, 255}, 12));
    EXPECT_TRUE(Near(picture.AtCanvas({300, -5}), {0x7C, 0xCF, 0x3E, 255}, 12));
}

TEST_F(ScreenshotTest, WithoutADisplayAWindowSaysSoAndHeadlessStillDraws) {
    ::setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    try {
        // Not headless, so SDL must open the video driver named above. No such driver exists, and
        // the constructor is expected to throw.
        Window window({.size = {640, 360}});
        FAIL() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no display"), std::string::npos) << error.what();
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // a display that shows nothing, but has windows
    {
        // The block closes this window before the headless one below sets the Screen size in its
        // turn.
        Window window({.size = {800, 600}});
        EXPECT_FALSE(window.Headless());
        EXPECT_EQ(Screen::PixelSize(), glm::vec2(800, 600));
        window.Resize({1050, 450});
        EXPECT_EQ(Screen::PixelSize(), glm::vec2(1050, 450));
        EXPECT_FLOAT_EQ(Screen::CanvasSize().y, 1080);  // 21:9 keeps the full height and shows more width
    }
    Window headless({.size = {64, 36}, .headless = true});
    EXPECT_EQ(headless.PixelSize(), glm::ivec2(64, 36));
    EXPECT_EQ(Screen::PixelSize(), glm::vec2(64, 36));
    Renderer::Install(headless);
    // DrawFrame is called directly and no scene has been loaded in this test, so nothing but the
    // backdrop can reach the picture.
    Renderer::DrawFrame();
    const Picture picture(Shot("render-empty.png"));
    ASSERT_TRUE(picture.surface);
    EXPECT_EQ(picture.At(10, 10), (Color32{0x2E, 0x24, 0x38, 0xFF}));  // the backdrop colour behind every canvas
}

}  // namespace
