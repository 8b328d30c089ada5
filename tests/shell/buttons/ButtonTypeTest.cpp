/*
 * Checks the path from a pressed engine button or toggle to the shell's handlers beside it on the
 * same object, and the sound chosen from the object's tag. Two recording subclasses stand at the
 * end of that path and keep what arrives. The last test runs real menu buttons inside a small menu
 * system.
 */
#include "shell/buttons/ButtonType.h"

#include <vector>

#include "../ShellFixture.h"
#include "shell/buttons/GameQuitButton.h"
#include "shell/buttons/GoToMainMenu.h"
#include "shell/buttons/ToggleType.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/ButtonSounds.h"

using namespace shell;

namespace {

// Records what reaches the overridable handlers.
class RecordingButton : public ButtonType {
public:
    std::vector<std::string> tags;
    void OnButtonClick(const std::string& tag) override { tags.push_back(tag); }
};
class RecordingToggle : public ToggleType {
public:
    int changes = 0;
    void ToggleValueChanged(engine::Toggle&) override { ++changes; }
};

class ButtonTypeTest : public shell::testing::ShellTest {};

TEST_F(ButtonTypeTest, TheTagChoosesTheClickSound) {
    // The match is exact and case-sensitive: "closebutton" gets the default sound, as do an empty
    // tag and "Untagged".
    const std::pair<const char*, std::string_view> cases[] = {
        {"CloseButton", "BackButton"},
        {"MenuButton", "MenuOpenButton"},
        {"TransitionButton", "TransitionButton"},
        {"Untagged", "ButtonClick"},
        {"", "ButtonClick"},
        {"closebutton", "ButtonClick"},
    };
    for (const auto& [tag, sound] : cases) EXPECT_EQ(ButtonSounds::ForTag(tag), sound) << tag;
}

TEST_F(ButtonTypeTest, AClickReachesTheHandlerWithTheObjectsTagOnlyBesideAUiButton) {
    engine::Object& object = Root().AddChild("Close");
    object.SetTag("CloseButton");
    auto& button = object.Add<engine::Button>();
    auto& recording = object.Add<RecordingButton>();
    // This handler has no engine button beside it, so the press on the other object must leave its
    // list empty.
    auto& lone = Root().AddChild("Lone").Add<RecordingButton>();
    button.Press();
    EXPECT_EQ(recording.tags, std::vector<std::string>{"CloseButton"});
    EXPECT_TRUE(lone.tags.empty());
}

TEST_F(ButtonTypeTest, ATabToggleReportsSwitchingOffAsWellAsOn) {
    engine::Object& object = Root().AddChild("Tab");
    auto& toggle = object.Add<engine::Toggle>();
    auto& recording = object.Add<RecordingToggle>();
    // The toggle starts off, so each of the two calls is a real change and the count must be 2. A
    // handler told only about switching on would give 1.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(recording.changes, 2);
}

TEST_F(ButtonTypeTest, TheSmallMenuButtonsReturnToTheBaseMenuAndQuit) {
    engine::Object& canvas = Root().AddChild("MenuCanvas");
    canvas.Add<engine::Canvas>();
    auto& menus = canvas.Add<MenuSystem>();
    engine::Object& maps = canvas.AddChild("MapsMenu");
    maps.Add<MenuScreen>();
    engine::Object& pause = canvas.AddChild("PauseMenu");
    pause.Add<MenuScreen>();
    engine::Object& home = pause.AddChild("Home");
    home.Add<engine::Button>();
    home.Add<GoToMainMenu>();
    engine::Object& quit = maps.AddChild("Quit");
    quit.Add<engine::Button>();
    quit.Add<GameQuitButton>();
    // The menus get one frame to run before a screen is asked for.
    Frame();
    menus.ShowScreen("PauseMenu", 0, nullptr);

    // The results are read with no frame in between, so the press itself must hide PauseMenu and
    // show MapsMenu, the base menu here. Quit must still be unrequested at this point, which shows
    // that Home did not cause it.
    home.Get<engine::Button>()->Press();
    EXPECT_FALSE(pause.ActiveSelf());
    EXPECT_TRUE(maps.ActiveSelf());
    EXPECT_FALSE(engine::Engine::QuitRequested());
    quit.Get<engine::Button>()->Press();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace
