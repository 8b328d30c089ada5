/*
 * These tests check in which order, with what alpha and under which clip the renderer's walk over
 * a scene emits its vertices, without opening a window. Each test stores a function in build, then
 * calls Drawn or FirstSeen, which loads a fresh scene through the builder set in SetUp and has
 * Renderer::Collect fill the shared draw list. Both reduce the list to red channels, and some
 * tests then read vertices, batches or clips from the same list. So build must be assigned before
 * either call, and the list read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/LineRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// Each image is told apart by its red channel; the walk's order is the order of first vertices.
class RendererWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::SetPixelSize({1920, 1080});
        // The lambda reads build through this when a scene is loaded, not now, so a test can
        // assign it after SetUp has run.
        Scenes::SetBuilder([this](const std::string& name) {
            auto scene = std::make_unique<Scene>(name);
            build(scene->Root());
            return scene;
        });
    }
    void TearDown() override { Engine::Reset(); }

    // Inside the fixture this function's name hides the component type, which is why the type is
    // written engine::Canvas here and in the tests.
    static Object& Canvas(Object& root, const std::string& name, int order) {
        Object& canvas = root.AddChild(name);
        canvas.Add<engine::Canvas>().sortingOrder = order;
        return canvas;
    }
    static Object& Picture(Object& parent, const std::string& name, uint8_t red, glm::vec2 size = {10, 10}) {
        Object& object = parent.AddChild(name);
        object.SetSize(size);
        object.Add<Image>().color = Color::FromBytes(red, 0, 0);
        return object;
    }
    // Red channel and alpha of each quad, in drawing order.
    std::vector<std::pair<int, int>> Drawn() {
        Scenes::LoadNow("Walk");
        Renderer::Collect(list);
        std::vector<std::pair<int, int>> drawn;
        // Takes four vertices per image and reads the first of each four. That holds for plain
        // images only; scenes with lines use FirstSeen.
        for (size_t i = 0; i < list.Vertices().size(); i += 4)
            drawn.emplace_back(list.Vertices()[i].color.r, list.Vertices()[i].color.a);
        return drawn;
    }

    // Red channels in the order they first appear, whatever the shapes.
    std::vector<int> FirstSeen() {
        Scenes::LoadNow("Walk");
        Renderer::Collect(list);
        std::vector<int> seen;
        // A linear search keeps the order of first appearance, which sorting or a set would lose.
        for (const auto& vertex : list.Vertices())
            if (std::find(seen.begin(), seen.end(), vertex.color.r) == seen.end()) seen.push_back(vertex.color.r);
        return seen;
    }
    static LineRenderer& Line(Object& parent, const std::string& layer, uint8_t red) {
        auto& line = parent.AddChild("Line").Add<LineRenderer>();
        line.points = {{-50, 0}, {50, 0}};
        line.color = Color::FromBytes(red, 0, 0);
        line.sortingLayerName = layer;
        return line;
    }

    std::function<void(Object&)> build;
    DrawList list;
};

// Red values are numbered in the expected drawing order, and those from 96 up must not appear. The
// canvas with order 5 is added first yet drawn last, so sibling order alone would put 9 in front.
TEST_F(RendererWalkTest, DrawsDepthFirstInSiblingOrderAndCanvasesBySortingOrder) {
    build = [](Object& root) {
        Object& back = Canvas(root, "Front", 5);
        Picture(back, "Top", 9);
        Object& menu = Canvas(root, "Menu", 0);
        Object& a = Picture(menu, "A", 1);
        Picture(a, "A1", 2);
        Picture(Picture(a, "A2", 3), "A2a", 4);
        Object& skipped = Picture(menu, "Inactive", 99);
        Picture(skipped, "Below inactive", 98);
        skipped.SetActive(false);
        Picture(menu, "B", 5).Get<Image>()->SetEnabled(true);
        Picture(menu, "Disabled", 97).Get<Image>()->SetEnabled(false);
        Object& nested = Canvas(menu, "Nested", -10);  // draws in its parent's order, not its own
        Picture(nested, "N", 6);
        Canvas(root, "Off", 1).SetActive(false);
        Picture(*root.Find("Off"), "Hidden", 96);
    };
    std::vector<int> order;
    for (auto [red, alpha] : Drawn()) order.push_back(red);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 9}));
}

TEST_F(RendererWalkTest, SortingLayersComeBeforeOrdersAndLinesDrawApartInTheirLayersTurn) {
    build = [](Object& root) {
        Object& menu = Canvas(root, "Menu", 50);
        Picture(menu, "Menu picture", 1);
        Object& faded = menu.AddChild("Faded");
        faded.Add<CanvasGroup>().alpha = 0.5f;
        Line(faded, "MenuLayer", 7);
        Object& window = Canvas(faded, "Window", -1);  // nested, but in a turn of its own
        window.Get<engine::Canvas>()->overrideSorting = true;
        window.Get<engine::Canvas>()->sortingLayerName = "Overlay";
        Picture(window, "Window picture", 8);
        Line(menu, "", 4);  // no layer of its own: in scene order
        Picture(Canvas(root, "Front", 100), "Front picture", 2);
        Object& effects = Canvas(root, "Effects", -5);
        effects.Get<engine::Canvas>()->sortingLayerName = "Foreground";
        Picture(effects, "Effect", 3);
        Object& top = Canvas(root, "Top", 0);
        top.Get<engine::Canvas>()->sortingLayerName = "Overlay";
        Picture(top, "Top picture", 9);
        Object& off = Canvas(root, "Off", 0);
        Line(off, "MenuLayer", 96);
        off.SetActive(false);
    };
    EXPECT_EQ(FirstSeen(), (std::vector<int>{1, 4, 2, 3, 7, 8, 9}));
    // What draws apart keeps the fade of the group above it, and draws once.
    for (int red : {7, 8}) {
        const auto drawn = std::find_if(list.Vertices().begin(), list.Vertices().end(),
                                        [red](const auto& vertex) { return vertex.color.r == red; });
        ASSERT_NE(drawn, list.Vertices().end());
        // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
        EXPECT_NEAR(drawn->color.a, 128, 1) << red;
    }
    // Four vertices make one quad. Eight would mean that the window was drawn in its parent's walk
    // as well as in its own turn.
    EXPECT_EQ(std::count_if(list.Vertices().begin(), list.Vertices().end(),
                            [](const auto& vertex) { return vertex.color.r == 8; }),
              4);
}

TEST_F(RendererWalkTest, AlphaGroupsMultiplyAndAnEmptyGroupCutsItsSubtree) {
    // A group also fades the image on its own object: Inner gets 0.5 * 0.5 = 0.25, or 64 of 255.
    // Faded has a colour alpha of 0.5 on top, giving 0.125, or 32. Under the group with alpha 0 no
    // vertices are emitted at all, rather than transparent ones.
    build = [](Object& root) {
        Object& canvas = Canvas(root, "Canvas", 0);
        Object& outer = canvas.AddChild("Outer");
        outer.Add<CanvasGroup>().alpha = 0.5f;
        Object& inner = Picture(outer, "Inner", 1);
        inner.Add<CanvasGroup>().alpha = 0.5f;
        Object& faded = Picture(inner, "Faded", 2);
        faded.Get<Image>()->color.a = 0.5f;
        Object& gone = canvas.AddChild("Gone");
        gone.Add<CanvasGroup>().alpha = 0;
        Picture(gone, "Invisible", 3);
    };
    EXPECT_EQ(Drawn(), (std::vector<std::pair<int, int>>{{1, 64}, {2, 32}}));
}

TEST_F(RendererWalkTest, RectMasksClipTheirSubtreeToTheirBoundsOnScreen) {
    build = [](Object& root) {
        Object& canvas = Canvas(root, "Canvas", 0);
        Object& view = Picture(canvas, "View", 1, {200, 100});
        view.SetPosition({100, 0});
        view.SetRotationZ(90);  // turned: the clip is its bounds, 100 wide and 200 tall
        view.Add<RectMask>();
        Picture(view, "Content", 2, {400, 400});
        Picture(canvas, "After", 3);
    };
    // Drawn has to run first, since it fills the list whose batches and clips are read below. The
    // content still counts as one whole quad: clipping is noted on its batch and does not cut its
    // vertices.
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    const auto& batches = list.Batches();
    // The three images share everything but the clip, and a change of clip starts a new batch.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].clip, -1);  // the mask's own image is not clipped by itself
    // A batch's clip is an index into Clips(), with -1 for none.
    ASSERT_EQ(batches[1].clip, 0);
    EXPECT_EQ(batches[2].clip, -1);
    const Rect clip = list.Clips()[0];
    // The view is centred on x = 100, so its turned width of 100 covers 50 to 150, and its height
    // of 200 covers -100 to 100.
    EXPECT_NEAR(clip.min.x, 50, 1e-3);
    EXPECT_NEAR(clip.max.x, 150, 1e-3);
    EXPECT_NEAR(clip.min.y, -100, 1e-3);
    EXPECT_NEAR(clip.max.y, 100, 1e-3);
}

}  // namespace
