#include "shell/ui/OverridenDropdown.h"

#include "../../engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A menu with a language list under a full-window catcher of taps on the effects layer, as the
// mini-game's trails would be: a list must draw (and take taps) above it to be usable.
class OverridenDropdownTest : public engine::testing::UiTest {
protected:
    template <class List>
    List& AddList() {
        Object& object = canvas->AddChild("Language");
        object.SetSize({300, 110});
        object.Add<HitArea>();
        auto& list = object.Add<List>();
        list.options = {"English", "Deutsch", "日本語"};
        Object& effects = AddCanvas("Effects", 0);
        effects.Get<Canvas>()->sortingLayerName = SortingLayers::kForeground;
        Box(effects, "Catcher", {0, 0}, {1920, 1080}).Add<Counter>();
        Frame();
        return list;
    }

    // Counts the taps that reach the catcher.
    struct Counter : Component, ClickHandler {
        int taps = 0;
        void OnClick(const PointerEvent&) override { ++taps; }
    };
};

TEST_F(OverridenDropdownTest, TheOpenListDrawsOnTheMenuLayerAboveTheEffects) {
    auto& list = AddList<shell::OverridenDropdown>();
    EXPECT_EQ(list.sortingLayerName, "MenuLayer");
    list.Show();
    ASSERT_TRUE(list.Shown());
    const auto order = Canvas::InDrawingOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back()->GetObject().Name(), "Language List");
    EXPECT_EQ(order.back()->sortingLayerName, "MenuLayer");

    Tap(list.Items()[2]->WorldPosition());
    EXPECT_EQ(list.value, 2);
    EXPECT_EQ(Scenes::Active()->Find("Effects/Catcher")->Get<Counter>()->taps, 0);
}

TEST_F(OverridenDropdownTest, APlainListStaysOnTheDefaultLayerUnderTheEffects) {
    auto& list = AddList<Dropdown>();
    list.Show();
    EXPECT_EQ(Canvas::InDrawingOrder().back()->GetObject().Name(), "Effects");
    Tap(list.Items()[2]->WorldPosition());
    EXPECT_EQ(list.value, 0);
    EXPECT_EQ(Scenes::Active()->Find("Effects/Catcher")->Get<Counter>()->taps, 1);
}

}  // namespace
