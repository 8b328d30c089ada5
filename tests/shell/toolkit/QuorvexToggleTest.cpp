/*
 * Tests toggle groups in both their forms: several toggles act as a radio group with one choice,
 * and a single toggle acts as an on and off switch. Group builds the objects and starts listening,
 * and the test then calls InitializeTheToggleGroup, which reads the saved value and raises the
 * first event. Choices are saved under the name of the group's object, in preferences kept in a
 * temporary folder. Dimming of a toggle that cannot be used is checked as well.
 */
#include "shell/toolkit/QuorvexToggle.h"

#include <vector>

#include "../../engine/storage/TempFolder.h"
#include "../ToolkitFixture.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace shell;
using namespace shell_test;
using engine::Object;
using engine::Preferences;

namespace {

// The %s takes the toggle's name. The icon starts hidden, which lets the dimming test show that
// inactive images are reached too.
const char* kToggle = R"(<Object name="%s"><Image/><Button/><QuorvexToggle/>
    <Object name="ToggleOnOff"><Image color="#ff0000"/></Object>
    <Object name="SelectionIcon" active="false"><Image/></Object>
    <Object name="Label"><Text color="#00ff00"/></Object></Object>)";

class ToggleTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Each test opens its own folder, so a choice saved by one test is not found by the next.
        ASSERT_EQ(Preferences::Open(folder.Path().string()), Preferences::OpenResult::Opened);
    }
    void TearDown() override {
        // Closed here because the folder member is destroyed only after TearDown, and the
        // preferences should no longer use it then.
        Preferences::Close();
        ShellTest::TearDown();
    }
    QuorvexToggleGroup& Group(const std::string& name, int toggles, const std::string& flags) {
        std::string body;
        for (int i = 0; i < toggles; ++i) {
            char one[600];
            // snprintf cuts off what does not fit, so a template grown beyond 599 characters would
            // lose its closing tags.
            std::snprintf(one, sizeof one, kToggle, ("T" + std::to_string(i)).c_str());
            body += one;
        }
        Object& group = Build("<Object name=\"" + name + "\"><QuorvexToggleGroup " + flags + "/>" + body + "</Object>");
        scene->Activate();
        auto& component = *group.Get<QuorvexToggleGroup>();
        // Attached after activation but before the test initializes the group, so the first event
        // is caught as well.
        component.OnToggleOnOff.Add([this](int value) { raised.push_back(value); });
        return component;
    }
    // Toggles are found by the names T0, T1 and so on that Group gave them.
    bool On(QuorvexToggleGroup& group, int i) {
        return group.GetObject().Find("T" + std::to_string(i))->Get<QuorvexToggle>()->isToggleOn();
    }

    testing_support::TempFolder folder{"toggles"};
    std::vector<int> raised;
};

TEST_F(ToggleTest, RadioGroupRestoresTheSavedChoiceEvenWhenItSavesNothing) {
    auto& fresh = Group("Fresh", 3, "");
    fresh.InitializeTheToggleGroup();
    // With nothing saved the group starts on its first toggle and raises index 0.
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_TRUE(On(fresh, 0));
    EXPECT_FALSE(On(fresh, 1));

    data::SaveManager::SetToggleSetting("Tabs", 2);
    raised.clear();
    // The flag stops the group from writing its choices, but a value already saved is still read
    // at the start.
    auto& tabs = Group("Tabs", 3, R"(isStartFromTheLastClicked="false")");
    tabs.InitializeTheToggleGroup();
    EXPECT_EQ(tabs.CurrentToggleIndex(), 2);
    tabs.ChangeToggleSetting(1);
    EXPECT_EQ(data::SaveManager::GetToggleSetting("Tabs"), 2);  // not saved by this group
    tabs.ChangeToggleSetting(7);                                // outside: all off, nothing changes
    EXPECT_EQ(tabs.CurrentToggleIndex(), 1);
    // The call with 7 raises no event and keeps index 1, even though it switches the toggles off.
    EXPECT_EQ(raised, (std::vector<int>{2, 1}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(On(tabs, i));
}

TEST_F(ToggleTest, SavingGroupKeepsEachChoice) {
    auto& tabs = Group("Shop", 2, R"(isStartFromTheLastClicked="true")");
    tabs.InitializeTheToggleGroup();
    tabs.ChangeToggleSetting(1);
    EXPECT_EQ(data::SaveManager::GetToggleSetting("Shop"), 1);
}

TEST_F(ToggleTest, SwitchShowsTheSavedStateAfterInitAndFlipsOnEachChange) {
    data::SaveManager::SetToggleSetting("Music", 1);
    // A group of one toggle is a switch: its saved number is the state, 1 for on, and no longer an
    // index.
    auto& music = Group("Music", 1, R"(isStartFromTheLastClicked="true")");
    music.InitializeTheToggleGroup();
    EXPECT_TRUE(On(music, 0));
    EXPECT_EQ(raised, std::vector<int>{1});
    // The number passed does not matter to a switch: 5 turns the saved 1 into 0, and the event
    // carries the new state.
    music.ChangeToggleSetting(5);
    EXPECT_FALSE(On(music, 0));
    EXPECT_EQ(data::SaveManager::GetToggleSetting("Music"), 0);
    EXPECT_EQ(raised, (std::vector<int>{1, 0}));
}

TEST_F(ToggleTest, DimmingKeepsColoursAndSetsAlphaOnImagesAndShownTexts) {
    auto& group = Group("Dim", 2, "");
    Object& toggleObject = *group.GetObject().Find("T0");
    auto& toggle = *toggleObject.Get<QuorvexToggle>();
    // An alpha other than 1, so that the last check can tell whether it is restored or simply set
    // to 1.
    toggleObject.Find("Label")->Get<engine::Text>()->color.a = 0.7f;
    toggle.ChangeInteractable(false);
    EXPECT_FALSE(toggleObject.Get<engine::Button>()->IsInteractable());
    EXPECT_EQ(toggleObject.Find("SelectionIcon")->Get<engine::Image>()->color.a, 0.2f);  // hidden images too
    const auto red = toggleObject.Find("ToggleOnOff")->Get<engine::Image>()->color;
    // Only the alpha changes; the red of the template stays.
    EXPECT_EQ(red.r, 1);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.a, 0.2f);
    toggle.ChangeInteractable(true);
    EXPECT_EQ(toggleObject.Find("Label")->Get<engine::Text>()->color.a, 1);  // not the alpha it had
}

}  // namespace
