/*
 * Checks where scroll positions, button numbers and button looks end up once a small object tree,
 * written as markup, has been built and activated. Index-to-scrollbar arithmetic is tested on its
 * own first, then through a list's real slider, both at once and as a routine that needs frames to
 * finish. The snapping test numbers twelve buttons and moves their list until a chosen one meets a
 * centre object. Scenes must be activated before their components are used, and routines and
 * stylers are read only after frames have run.
 */
#include <string>

#include "../ToolkitFixture.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/buttons/ButtonType.h"
#include "shell/toolkit/ButtonListManager.h"
#include "shell/toolkit/ScrollRectController.h"
#include "shell/toolkit/ScrollRectSnap.h"

using namespace shell;
using namespace shell_test;
using engine::Object;

namespace {

// A list value is 1 - index / divisor with the index held inside the list, 1 being the top of the
// bar. Index 2 of 5 gives 1 - 2/5 = 0.6 with divisor 5 and 1 - 2/4 = 0.5 with divisor 4. The last
// index must give 0 even where the formula would not: 4 of 5 with divisor 5 would stop at 0.2.
TEST(ScrollIndexValue, ListsAndGridsMapElementsToTheScrollBar) {
    struct Case {
        int index, count, divisor;
        float value;
    } cases[] = {
        {0, 5, 5, 1},    {4, 5, 5, 0}, {2, 5, 5, 0.6f},
        {2, 5, 4, 0.5f}, {3, 1, 0, 1},  // beyond a one-element list: its only element, never a division by zero
        {0, 0, -1, 1},                  // an empty list
        {-2, 5, 4, 1},   {9, 5, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScrollRectController::ListIndexValue(c.index, c.count, c.divisor), c.value)
            << c.index << " of " << c.count;
    // Element 18 in rows of 3 is on row 6, and 1 - 6 / (40/3 - 1) is about 0.514. The row count
    // stays fractional here; 14 whole rows would give about 0.538.
    EXPECT_NEAR(ScrollRectController::GridIndexValue(18, 40, 3), 0.514f, 0.001f);
    EXPECT_EQ(ScrollRectController::GridIndexValue(39, 40, 3), 0);  // the last row, not full
    EXPECT_EQ(ScrollRectController::GridIndexValue(2, 40, 3), 1);
}

class ScrollTest : public ShellTest {};

TEST_F(ScrollTest, AnimatedListSnapStartsFromTheTop) {
    Object& view = Build(R"(<Object name="List" size="400 600"><ScrollView content="Content"/><ScrollRectController/>
        <Object name="Content" size="400 2000"><ContentPanel/></Object>
        <Object name="Scrollbar"><Object name="Bar"><Slider value="0.5"/></Object></Object></Object>)");
    scene->Activate();
    auto* bar = view.Find("Scrollbar/Bar")->Get<engine::Slider>();
    auto* controller = view.Get<ScrollRectController>();
    controller->SnapToIndex(2, 5);
    // The direct snap divides by the count, 1 - 2/5, while the animated one below ends at 1 - 2/4
    // = 0.5, so the two rest at different places for the same index.
    EXPECT_FLOAT_EQ(bar->value, 0.6f);
    Frames(1);
    controller->StartRoutine(controller->SnapToIndexAnim(2, 5));
    // Read before any frame has run: starting the routine must itself put the bar at the top.
    EXPECT_FLOAT_EQ(bar->value, 1);
    Frames(40);
    EXPECT_NEAR(bar->value, 0.5f, 0.01f);
}

TEST_F(ScrollTest, ButtonsAreNumberedAndSnappedToTheCentre) {
    std::string buttons;
    for (int i = 0; i < 12; ++i)
        buttons += "<Object name=\"B" + std::to_string(i) + "\" pos=\"0 " + std::to_string(-100 * i) +
                   "\" size=\"80 80\"><ButtonType/><Object name=\"Label\"><Text/></Object></Object>";
    // Hidden stands ahead of B0, so counting inactive buttons would shift every number and make
    // the array 13 long.
    Object& root = Build(R"(<Object name="Snap"><ScrollRectSnap centerPoint="Centre" bttnManager="Levels"/>
        <Object name="Centre" pos="0 -300"/>
        <Object name="Levels"><ButtonListManager typeName="Level" setButtonsOnAwake="true"/>
        <Object name="Hidden" active="false"><ButtonType/></Object>)" +
                         buttons + "</Object></Object>");
    scene->Activate();
    auto* list = root.Find("Levels")->Get<ButtonListManager>();
    ASSERT_EQ(list->ButtonTypeArray().size(), 12u);
    EXPECT_EQ(list->Snapper(), root.Get<ScrollRectSnap>());
    const ButtonType& last = *list->ButtonTypeArray()[11];
    // Ids count from 0 but names and labels from 1, so id 11 is "Level12". Names are padded to two
    // digits, as "Level01" shows.
    EXPECT_EQ(last.ItemID(), 11);
    EXPECT_EQ(last.ItemName(), "Level12");
    EXPECT_EQ(last.GetObject().Find("Label")->Get<engine::Text>()->GetText(), "12");
    EXPECT_EQ(list->ButtonTypeArray()[0]->ItemName(), "Level01");
    EXPECT_EQ(root.Find("Levels/Hidden")->Get<ButtonType>()->ItemName(), "");

    auto* snap = root.Get<ScrollRectSnap>();
    snap->GoToButtonVertical(7);
    // B7 sits at -700 and the centre at -300, so the list itself has to move up by 400.
    EXPECT_FLOAT_EQ(root.Find("Levels/B7")->WorldPosition().y, root.Find("Centre")->WorldPosition().y);
    snap->GoToButtonVertical(12);  // no such button: nothing moves
    EXPECT_FLOAT_EQ(root.Find("Levels/B7")->WorldPosition().y, root.Find("Centre")->WorldPosition().y);
    Frames(1);
    snap->StartRoutine(snap->GoToButtonVerticalWithLerp(2));
    Frames(40);
    // Its last step falls a frame short of the half second, a thirtieth short of the way.
    EXPECT_NEAR(root.Find("Levels/B2")->WorldPosition().y, root.Find("Centre")->WorldPosition().y, 500.0f / 30 + 0.5f);
}

TEST_F(ScrollTest, StylerFollowsTheButtonByTheNextFrame) {
    Object& root = Build(R"(<Object name="Buy"><Image/><Button/><ButtonStyler active="On" disable="Off"/>
        <Object name="On"/><Object name="Off"/></Object>)");
    // A styler with no button and no objects to switch has to get through the same frames and
    // leave its own object on.
    Object& bare = Build(R"(<Object name="Bare"><ButtonStyler/></Object>)");
    scene->Activate();
    Frames(1);
    EXPECT_TRUE(root.Find("On")->ActiveSelf());
    EXPECT_FALSE(root.Find("Off")->ActiveSelf());
    root.Get<engine::Button>()->SetInteractable(false);
    Frames(1);
    EXPECT_FALSE(root.Find("On")->ActiveSelf());
    EXPECT_TRUE(root.Find("Off")->ActiveSelf());
    EXPECT_TRUE(bare.ActiveSelf());
}

}  // namespace
