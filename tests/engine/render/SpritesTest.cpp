/*
 * These tests write SVG art and scene files into a temporary assets folder and check the sprites
 * made from them. A name such as test/box means the group box in art/test.svg; Find measures it,
 * Frame gives its raster as a texture and a uv range, and MatchScale sets the scale for rasters.
 * Errors reach the tests through a log listener that collects them. Sprites and textures are
 * process-wide caches, so a file has to be written before the first Find that needs it, and the
 * fixture clears both afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// One group for each case: box has slice insets, corner has its origin at a corner, pinned states
// its pivot, and diamond has a stroke reaching past its path.
constexpr const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<defs>
<g id="box" data-slice="10 20 30 40"><rect x="-50" y="-20" width="100" height="40" fill="#F00"/></g>
<g id="corner"><rect x="0" y="-40" width="100" height="40" fill="#0F0"/></g>
<g id="pinned" data-pivot="0.25 1"><rect x="0" y="0" width="10" height="10" fill="#00F"/></g>
<g id="diamond"><path d="M0,-50 L50,0 L0,50 L-50,0 Z" fill="#F80" stroke="#420" stroke-width="10"/></g>
</defs>
<rect width="100" height="100"/>
</svg>)";

class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        SceneFiles::ClearCache();
        Sprites::Clear();
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "art");
        std::filesystem::create_directories(root / "Scenes");
        Assets::SetRoot(root.string());
        Write("art/test.svg", kArt);
        Log::SetListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it is taken off before the rest is torn
        // down.
        Log::SetListener(nullptr);
        Sprites::Clear();
        Textures::Clear();
        Engine::Reset();
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // any later lookup. The folder must exist already.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    std::filesystem::path root;
    std::vector<std::string> errors;
};

TEST_F(SpritesTest, MeasuresGroupsAndReadsTheirSlicesAndPivots) {
    const Sprite* box = Sprites::Find("test/box");
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->size.x, 100, 0.01);
    EXPECT_NEAR(box->size.y, 40, 0.01);
    EXPECT_NEAR(box->pivot.x, 0.5, 1e-4);
    EXPECT_NEAR(box->pivot.y, 0.5, 1e-4);
    EXPECT_EQ(box->border, glm::vec4(10, 40, 30, 20));  // "left top right bottom" kept as left, bottom, right, top
    const Sprite* corner = Sprites::Find("test/corner");
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->pivot.x, 0, 1e-4);  // the group's origin is at its bottom-left
    EXPECT_NEAR(corner->pivot.y, 0, 1e-4);
    EXPECT_FALSE(corner->Sliced());
    // Without the attribute the origin, at the top left of this square, would give (0, 1), as
    // pivots count upwards while SVG counts down.
    EXPECT_EQ(Sprites::Find("test/pinned")->pivot, glm::vec2(0.25f, 1));
    // Mitred corners reach 5 * sqrt(2) beyond each point: the measure takes what is drawn.
    const Sprite* diamond = Sprites::Find("test/diamond");
    ASSERT_TRUE(diamond);
    // The path is 100 across and each mitre adds about 7.07, so a side is about 114.14 before
    // rounding outwards.
    for (float side : {diamond->size.x, diamond->size.y}) {
        EXPECT_GE(side, 114);  // whole pixels, outwards: the smoothed edge counts
        EXPECT_LE(side, 116);
    }
    EXPECT_NEAR(diamond->pivot.x, 0.5, 0.01);
    // Covers a missing group, a missing file, a name without a slash, and empty parts. Each gives
    // null without logging an error, as the check after the loop shows.
    for (const char* unknown : {"test/nothing", "missing/box", "box", "test/", "/box", ""})
        EXPECT_FALSE(Sprites::Find(unknown)) << unknown;
    EXPECT_TRUE(errors.empty());
}

// Big sprites are measured in a frame around their ink first; what they draw still decides.
TEST_F(SpritesTest, BigSpritesMeasureWhatTheyDraw) {
    Write("art/big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>
<g id="diamond"><path d="M0,-500 L500,0 L0,500 L-500,0 Z" fill="#F80" stroke="#420" stroke-width="40"/></g>
<g id="ghost"><rect x="-450" y="-450" width="900" height="900" fill-opacity="0"/>
<rect x="-300" y="-300" width="600" height="600" fill="#0F0"/></g>
<g id="offset"><rect x="100" y="-700" width="800" height="500" fill="#00F"/></g>
</defs></svg>)");
    struct Case {
        const char* name;
        // The shorter side is held against low and the longer against high. The diamond is 1000 +
        // 2 * 20 * sqrt(2), about 1056.6. The ghost's transparent square of 900 must not count,
        // which leaves 600. The offset block is 800 by 500.
        float low, high;  // each side
    } cases[] = {{"big/diamond", 1056, 1059}, {"big/ghost", 600, 600.01f}, {"big/offset", 500, 800.01f}};
    for (const Case& c : cases) {
        const Sprite* sprite = Sprites::Find(c.name);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_GE(std::min(sprite->size.x, sprite->size.y), c.low) << c.name;
        EXPECT_LE(std::max(sprite->size.x, sprite->size.y), c.high) << c.name;
    }
    EXPECT_EQ(Sprites::Find("big/offset")->size, glm::vec2(800, 500));
    // The drawing starts at x = 100 and is 800 wide, so the origin is at (0 - 100) / 800. Pivots
    // are not limited to the range 0 to 1.
    EXPECT_NEAR(Sprites::Find("big/offset")->pivot.x, -0.125, 1e-4);  // the origin lies left of the drawing
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpritesTest, BrokenArtIsReportedWithFileAndLine) {
    struct Case {
        std::string file, text, message;
    } cases[] = {
        {"art/torn.svg", "<svg>\n<defs>\n<g id=\"a\">\n</defs></svg>", "art/torn.svg:"},
        {"art/slice.svg", "<svg>\n<defs>\n<g id=\"a\" data-slice=\"1 2 x\"/>\n</defs></svg>",
         "art/slice.svg:3: data-slice"},
        {"art/pivot.svg", "<svg>\n<defs>\n\n<g id=\"a\" data-pivot=\"1\"/>\n</defs></svg>",
         "art/pivot.svg:4: data-pivot"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        // Emptied before each lookup so that the counts below belong to this file alone.
        errors.clear();
        // The sprite name follows from the file: art/torn.svg gives torn/a.
        const std::string name = std::filesystem::path(c.file).stem().string() + "/a";
        EXPECT_FALSE(Sprites::Find(name));
        ASSERT_EQ(errors.size(), 1u) << c.file;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_FALSE(Sprites::Find(name));  // told once, not every frame
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(SpritesTest, AnUnknownSpriteInASceneIsALoadErrorAtItsLine) {
    // Scene loading checks sprite names through this hook, so it must be in place before
    // BuildScene. The good scene comes first to show that a known name passes.
    Sprites::InstallChecker();
    Write("Scenes/Good.xml", "<Scene>\n  <Object name=\"A\"><Image sprite=\"test/box\"/></Object>\n</Scene>");
    EXPECT_NO_THROW(SceneFiles::BuildScene("Good"));
    Write("Scenes/Bad.xml", "<Scene>\n  <Object name=\"A\">\n    <Image sprite=\"test/bx\"/>\n  </Object>\n</Scene>");
    try {
        SceneFiles::BuildScene("Bad");
        FAIL() << "loaded";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Bad.xml:3"), std::string::npos) << message;
        EXPECT_NE(message.find("test/bx"), std::string::npos) << message;
    }
}

TEST_F(SpritesTest, RastersFollowTheScaleOnlyWhenItMovesFar) {
    const Sprite& box = *Sprites::Find("test/box");
    Sprites::MatchScale(1);
    const SpriteFrame first = Sprites::Frame(box);
    ASSERT_TRUE(Textures::Exists(first.texture));
    // The uv range times the texture size is the raster's size in pixels, whatever the size of the
    // page it sits on.
    const glm::vec2 pixels = (first.uv.max - first.uv.min) * glm::vec2(Textures::Size(first.texture));
    EXPECT_NEAR(pixels.x, 100, 0.01);
    Sprites::MatchScale(1.1f);  // close enough: the same raster
    EXPECT_EQ(Sprites::Frame(box).uv.max, first.uv.max);
    Sprites::MatchScale(2);
    const SpriteFrame sharper = Sprites::Frame(box);
    const glm::vec2 morePixels = (sharper.uv.max - sharper.uv.min) * glm::vec2(Textures::Size(sharper.texture));
    // The box is 100 units wide, so at scale 2 its raster is 200 pixels across.
    EXPECT_NEAR(morePixels.x, 200, 0.01);
    EXPECT_NE(Sprites::Frame(box, true).uv.min, sharper.uv.min);  // the silhouette is a raster of its own
}

TEST_F(SpritesTest, SlicedImagesKeepBordersAndShrinkThemWhenTooSmall) {
    Scene scene("Sliced");
    Object& object = scene.Root().AddChild("Button");
    Image& image = object.Add<Image>();
    image.sprite.value = "test/box";  // insets: left 10, bottom 40, right 30, top 20
    image.type = ImageType::Sliced;
    // Collects the distinct x positions and u coordinates of the mesh, sorted, so that the column
    // edges can be compared whatever the order of the vertices.
    auto columns = [&] {
        std::vector<float> xs, us;
        for (const Vertex& vertex : image.BuildMesh({}).vertices) {
            if (std::find(xs.begin(), xs.end(), vertex.position.x) == xs.end()) xs.push_back(vertex.position.x);
            if (std::find(us.begin(), us.end(), vertex.uv.x) == us.end()) us.push_back(vertex.uv.x);
        }
        std::sort(xs.begin(), xs.end());
        std::sort(us.begin(), us.end());
        return std::pair(xs, us);
    };
    object.SetSize({400, 200});
    auto [xs, us] = columns();
    // Insets stay at their own size: -200 + 10 = -190 and 200 - 30 = 170. Only the middle
    // stretches.
    EXPECT_EQ(xs, (std::vector<float>{-200, -190, 170, 200}));
    ASSERT_EQ(us.size(), 4u);
    const float span = us[3] - us[0];
    EXPECT_NEAR((us[1] - us[0]) / span, 0.1f, 1e-4);  // the borders keep their part of the sprite
    EXPECT_NEAR((us[3] - us[2]) / span, 0.3f, 1e-4);
    object.SetSize({20, 200});  // narrower than both insets: they shrink alike
    std::tie(xs, us) = columns();
    // The insets need 10 + 30 = 40 but have 20, so both are halved to 5 and 15. The inner edges
    // then meet at -5, leaving three distinct positions.
    EXPECT_EQ(xs, (std::vector<float>{-10, -5, 10}));
    // Two columns by three rows, with six indices for each cell. The height of 200 still has room
    // for its insets of 60, so all rows stay.
    EXPECT_EQ(image.BuildMesh({}).indices.size(), 2u * 3 * 6);  // the empty middle column is gone
}

// Each sprite is drawn from the defs it refers to, however far: uses of other groups, and the
// gradients those fill with.
TEST_F(SpritesTest, SpritesDrawWithWhatTheyReferTo) {
    // The custom delimiter is needed because the text contains a bracket followed by a quote, in
    // url(#red), which would end a plain raw string.
    Write("art/ref.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"><defs>
<linearGradient id="red"><stop offset="0" stop-color="#F00"/><stop offset="1" stop-color="#F00"/></linearGradient>
<g id="part"><rect x="0" y="0" width="50" height="20" fill="url(#red)"/></g>
<g id="whole"><use href="#part"/><use xlink:href="#part" x="60"/></g>
</defs></svg>)svg");
    const Sprite* whole = Sprites::Find("ref/whole");
    ASSERT_TRUE(whole);
    // The second use is shifted by 60 and is 50 wide, so the whole reaches 110.
    EXPECT_EQ(whole->size, glm::vec2(110, 20));
    Sprites::MatchScale(1);
    const SpriteFrame frame = Sprites::Frame(*whole);
    const glm::ivec2 size = Textures::Size(frame.texture);
    const std::vector<uint8_t> pixels = Textures::Pixels(frame.texture);
    // The middle of the first part, 50 by 20 units. At scale 1 a unit is a pixel, so it lies (25,
    // 10) from the sprite's corner on the page.
    const glm::ivec2 middle = glm::ivec2(frame.uv.min * glm::vec2(size)) + glm::ivec2(25, 10);
    const uint8_t* pixel = &pixels[(static_cast<size_t>(middle.y) * size.x + middle.x) * 4];
    EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_TRUE(errors.empty());
}

// Sprites made ahead on the workers measure and draw as those made when first drawn.
TEST_F(SpritesTest, SpritesPreparedAheadMatchThoseMadeOnDemand) {
    const char* names[] = {"test/box", "test/diamond", "test/pinned"};
    Sprites::MatchScale(2);
    // Returns each sprite's size and its pixels cut out of the page. Places on the page are left
    // out, since the order of making sprites may change them.
    auto made = [&] {
        std::vector<std::pair<glm::vec2, std::vector<uint8_t>>> result;
        for (const char* name : names) {
            const Sprite& sprite = *Sprites::Find(name);
            const SpriteFrame frame = Sprites::Frame(sprite);
            const glm::ivec2 size = Textures::Size(frame.texture);
            // Rounded outwards, down for the low corner and up for the high one, so pixels only
            // partly covered are compared too.
            const glm::ivec2 low(frame.uv.min * glm::vec2(size)), high(glm::ceil(frame.uv.max * glm::vec2(size)));
            const std::vector<uint8_t> page = Textures::Pixels(frame.texture);
            std::vector<uint8_t> pixels;
            for (int y = low.y; y < high.y; ++y)
                pixels.insert(pixels.end(), page.begin() + (static_cast<ptrdiff_t>(y) * size.x + low.x) * 4,
                              page.begin() + (static_cast<ptrdiff_t>(y) * size.x + high.x) * 4);
            result.emplace_back(sprite.size, std::move(pixels));
        }
        return result;
    };
    const auto onDemand = made();
    // Both caches are emptied, or the second pass would find the sprites of the first and prove
    // nothing.
    Sprites::Clear();
    Textures::Clear();
    // Set before anything is queued, so that the prepared rasters are made for the same scale as
    // the first pass.
    Sprites::MatchScale(2);
    for (const char* name : names) Sprites::Prepare(name);
    Sprites::Prepare("test/nothing");  // unknown names wait for Find to report them
    Sprites::Prepare("test/box");      // queued once
    Sprites::WaitForPrepared();
    EXPECT_EQ(made(), onDemand);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
