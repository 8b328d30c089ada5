#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/text/Text.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/KeepInside.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"

using namespace engine;
using namespace engine::testing;

namespace {

class LayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");  // the fonts that texts measure with
    }
    // A panel of the given size with children asking for the given preferred sizes.
    Object& Panel(glm::vec2 size, const std::vector<glm::vec2>& preferred) {
        Object& panel = canvas->AddChild("Panel");
        panel.SetSize(size);
        for (size_t i = 0; i < preferred.size(); ++i) {
            Object& child = panel.AddChild("Child " + std::to_string(i));
            child.Add<LayoutElement>().preferredSize = preferred[i];
        }
        return panel;
    }
    static Rect Placed(Object& panel, size_t index) { return FromTopLeft(panel.Child(index)); }
};

void ExpectRect(const Rect& rect, glm::vec2 min, glm::vec2 max) {
    EXPECT_FLOAT_EQ(rect.min.x, min.x);
    EXPECT_FLOAT_EQ(rect.min.y, min.y);
    EXPECT_FLOAT_EQ(rect.max.x, max.x);
    EXPECT_FLOAT_EQ(rect.max.y, max.y);
}

TEST_F(LayoutTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    Object& panel = Panel({500, 100}, {{100, 40}, {50, 60}, {30, 20}});
    auto& row = panel.Add<HorizontalLayout>();
    row.padding = {10, 20, 5, 15};  // left, right, top, bottom
    row.spacing = 8;
    Frame();
    ExpectRect(Placed(panel, 0), {10, 5}, {110, 45});
    ExpectRect(Placed(panel, 1), {118, 5}, {168, 65});
    ExpectRect(Placed(panel, 2), {176, 5}, {206, 25});

    // Centred, the 196 units of children sit in the middle of the 470 by 80 left by the padding.
    row.childAlignment = ChildAlignment::Center;
    row.SetDirty();
    Frame();
    ExpectRect(Placed(panel, 0), {147, 25}, {247, 65});

    // Expanding shares the spare room equally; the cross axis fills the padded height.
    row.expandChildWidth = row.expandChildHeight = true;
    row.SetDirty();
    Frame();
    const float share = (470.0f - 196) / 3;
    ExpectRect(Placed(panel, 0), {10, 5}, {110 + share, 85});
    ExpectRect(Placed(panel, 2), {500 - 20 - 30 - share, 5}, {480, 85});
}

TEST_F(LayoutTest, ColumnShrinksTowardMinimumAndSharesByFlexibleSize) {
    Object& panel = Panel({200, 100}, {{50, 60}, {50, 60}});
    panel.Child(0).Get<LayoutElement>()->minSize = {0, 20};
    panel.Child(1).Get<LayoutElement>()->minSize = {0, 40};
    auto& column = panel.Add<VerticalLayout>();
    column.spacing = 10;
    Frame();
    // 100 of room, halfway between the minimum 70 and the preferred 130: each child halfway too.
    ExpectRect(Placed(panel, 0), {0, 0}, {50, 40});
    ExpectRect(Placed(panel, 1), {0, 50}, {50, 100});

    panel.SetSize({200, 230});
    panel.Child(1).Get<LayoutElement>()->flexibleSize = {0, 1};
    Frame();
    ExpectRect(Placed(panel, 0), {0, 0}, {50, 60});
    ExpectRect(Placed(panel, 1), {0, 70}, {50, 230});
}

TEST_F(LayoutTest, ChildrenOutsideLayoutAndUncontrolledSizesAreRespected) {
    Object& panel = Panel({300, 100}, {{100, 50}, {100, 50}});
    panel.Child(0).Get<LayoutElement>()->ignoreLayout = true;
    panel.Child(0).SetPosition({7, 7});
    Object& sized = panel.AddChild("Sized");
    sized.SetSize({40, 30});
    auto& row = panel.Add<HorizontalLayout>();
    row.controlChildWidth = row.controlChildHeight = false;
    Frame();
    EXPECT_EQ(panel.Child(0).GetTransform().position, glm::vec2(7, 7));
    ExpectRect(Placed(panel, 1), {0, 0}, {0, 0});  // its size is its own: none
    ExpectRect(Placed(panel, 2), {0, 0}, {40, 30});
}

TEST_F(LayoutTest, GridFillsRowsByColumnCount) {
    std::vector<glm::vec2> none(7, glm::vec2(-1));
    Object& panel = Panel({400, 300}, none);
    auto& grid = panel.Add<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding = {5, 0, 15, 0};
    grid.constraint = GridLayout::Constraint::FixedColumns;
    grid.constraintCount = 3;
    Frame();
    ExpectRect(Placed(panel, 4), {5 + 110, 15 + 70}, {5 + 210, 15 + 120});
    ExpectRect(Placed(panel, 6), {5, 15 + 140}, {105, 15 + 190});

    // Flexible: as many columns as fit in 395 units of width.
    grid.constraint = GridLayout::Constraint::Flexible;
    grid.SetDirty();
    Frame();
    ExpectRect(Placed(panel, 3), {5, 15 + 70}, {105, 15 + 120});
    EXPECT_EQ(grid.Columns(7, 395), 3);
    EXPECT_EQ(grid.Columns(7, 430), 4);
}

TEST_F(LayoutTest, FitterSizesToContentAndNestedGroupsFollow) {
    Object& outer = canvas->AddChild("Outer");
    outer.Add<VerticalLayout>().spacing = 10;
    auto& outerFit = outer.Add<ContentSizeFitter>();
    outerFit.horizontalFit = outerFit.verticalFit = ContentSizeFitter::Fit::Preferred;
    Object& inner = outer.AddChild("Inner");
    inner.Add<HorizontalLayout>().padding = {4, 4, 4, 4};
    for (int i = 0; i < 3; ++i) inner.AddChild("Cell").Add<LayoutElement>().preferredSize = {20, 30};
    Object& label = outer.AddChild("Label");
    auto& text = label.Add<Text>();
    text.text = "Twelve chars";
    text.fontSize = 40;
    Frame();
    const glm::vec2 textSize = Layout::MeasureText(text, 0);
    EXPECT_GT(textSize.x, 150);
    EXPECT_FLOAT_EQ(outer.LocalRect().Size().x, textSize.x);
    EXPECT_FLOAT_EQ(outer.LocalRect().Size().y, 38 + 10 + textSize.y);
    ExpectRect(FromTopLeft(inner), {0, 0}, {68, 38});

    // A change deep inside reaches the fitter at the top.
    inner.AddChild("Cell").Add<LayoutElement>().preferredSize = {20, 100};
    Frame();
    EXPECT_FLOAT_EQ(outer.LocalRect().Size().y, 108 + 10 + textSize.y);

    // A longer text widens the column.
    text.SetText("Twelve chars and more");
    Frame();
    EXPECT_FLOAT_EQ(outer.LocalRect().Size().x, Layout::MeasureText(text, 0).x);
    EXPECT_GT(outer.LocalRect().Size().x, textSize.x);
}

TEST_F(LayoutTest, SettledLayoutDoesNoWork) {
    Object& panel = Panel({500, 100}, {{100, 40}, {50, 60}});
    panel.Add<HorizontalLayout>().spacing = 5;
    Frame(2);
    const uint64_t settled = Object::LayoutChanges();
    Frame(3);
    EXPECT_EQ(Object::LayoutChanges(), settled);
    panel.Child(0).Get<LayoutElement>()->preferredSize.x = 200;
    panel.Child(0).MarkLayoutDirty();
    Frame();
    EXPECT_FLOAT_EQ(Placed(panel, 1).min.x, 205);
}

TEST_F(LayoutTest, AspectRatioFitterKeepsRatio) {
    struct Case {
        AspectRatioFitter::Mode mode;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {AspectRatioFitter::Mode::WidthControlsHeight, {200, 100}},
        {AspectRatioFitter::Mode::HeightControlsWidth, {120, 60}},
        {AspectRatioFitter::Mode::FitInParent, {800, 400}},
        {AspectRatioFitter::Mode::EnvelopeParent, {1200, 600}},
    };
    Object& parent = canvas->AddChild("Parent");
    parent.SetSize({800, 600});
    for (const Case& c : cases) {
        Object& picture = parent.AddChild("Picture");
        picture.SetSize({200, 60});
        auto& fitter = picture.Add<AspectRatioFitter>();
        fitter.aspectRatio = 2;
        fitter.mode = c.mode;
        Frame();
        EXPECT_EQ(picture.LocalRect().Size(), c.expected) << static_cast<int>(c.mode);
        picture.SetActive(false);
    }
}

// On the 1920x1080 canvas a 150-unit bar at the top leaves the band from -520 to 370 with the
// margin of 20: a window whose ribbon would reach into the bar moves down, one taller than the band
// shrinks into it, and a tab beside it goes along; a window that fits keeps its place.
TEST_F(LayoutTest, KeepInsideHoldsAWindowBelowTheTopBar) {
    struct Case {
        float height;
        float y;
        glm::vec2 position;
        float scale;
    };
    const Case cases[] = {
        {500, -30, {0, -30}, 1},             // 100 of ribbon above 220: in the band, untouched
        {660, -30, {0, -125}, 1},            // the ribbon would reach 400: moved down only
        {1000, 0, {0, -115.45f}, 0.80909f},  // 1100 units with ribbon: shrunk to the band's 890
    };
    for (const Case& c : cases) {
        Object& popup = canvas->AddChild("Popup");
        popup.Edit().anchorMin = glm::vec2(0);
        popup.Edit().anchorMax = glm::vec2(1);
        Object& window = popup.AddChild("Window");
        window.SetSize({900, c.height});
        window.SetPosition({0, c.y});
        Object& ribbon = window.AddChild("Ribbon");
        ribbon.Edit().anchorMin = ribbon.Edit().anchorMax = glm::vec2(0.5f, 1);
        ribbon.SetSize({700, 200});  // half of it above the window's edge
        Object& tab = popup.AddChild("Tab");
        tab.SetSize({200, 100});
        tab.SetPosition({-300, c.y + c.height / 2});
        window.SetActive(false);  // set up before it wakes, as a scene file does
        auto& keep = window.Add<KeepInside>();
        keep.top = 150;
        keep.companions = {"Tab"};
        window.SetActive(true);
        Frame();
        Frame();
        const glm::vec2 at = window.GetTransform().position;
        EXPECT_NEAR(at.x, c.position.x, 0.1f) << c.height;
        EXPECT_NEAR(at.y, c.position.y, 0.1f) << c.height;
        EXPECT_NEAR(window.GetTransform().scale.x, c.scale, 0.001f) << c.height;
        // The tab keeps its place on the window's top edge, at the window's scale.
        EXPECT_NEAR(tab.GetTransform().position.y, at.y + c.height / 2 * c.scale, 0.1f) << c.height;
        EXPECT_NEAR(tab.GetTransform().position.x, -300 * c.scale, 0.1f) << c.height;
        EXPECT_NEAR(tab.GetTransform().scale.y, c.scale, 0.001f) << c.height;
        popup.SetActive(false);
    }
}

}  // namespace
