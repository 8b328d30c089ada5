/*
 * Drives the settings popup inside a small scene and compares slider positions, audio parameters
 * and saved settings after each step. Build creates the sound manager, hangs the popup template
 * below an inactive canvas and wires the sliders to the controller before the canvas wakes. The
 * tests fill SaveManager before calling Build, because the popup takes its starting positions from
 * the save.
 */
#include "shell/settings/SettingsController.h"

#include "../SavedGameFixture.h"
#include "data/save/SaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "shell/settings/SettingsMenu.h"
#include "shell/sound/SoundManagerWwise.h"

using namespace shell;
using data::SaveManager;

namespace {

// The settings popup of the shipped template below a canvas holding the controller, with its
// sliders wired as the main menu wires them.
class SettingsControllerTest : public shell::testing::SavedGameTest {
protected:
    void Build() {
        Root().AddChild("Sound").Add<SoundManagerWwise>();
        canvas = &Root().AddChild("MenuCanvas");
        // The canvas sleeps until the popup hangs below it and both slider listeners are attached,
        // so the controller wakes with its children in place.
        canvas->SetActive(false);
        controller = &canvas->Add<SettingsController>();
        auto& popup =
            engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/Menus/SettingsMenu"), *canvas);
        music = popup.Find("SettingsWindow/TopPanel/LeftTop/AudioSettings/MusicSettings/Slider")->Get<engine::Slider>();
        sfx = popup.Find("SettingsWindow/TopPanel/LeftTop/AudioSettings/SoundSettings/Slider")->Get<engine::Slider>();
        languages =
            popup.Find("SettingsWindow/TopPanel/RightTop/LanguageSettings/LanguageDropdown")->Get<engine::Dropdown>();
        music->onValueChanged.AddListener(controller, &SettingsController::SetMusicLevel);
        sfx->onValueChanged.AddListener(controller, &SettingsController::SetSoundFXLevel);
        canvas->SetActive(true);
        Frame();
    }

    engine::Object* canvas = nullptr;
    SettingsController* controller = nullptr;
    engine::Slider* music = nullptr;
    engine::Slider* sfx = nullptr;
    engine::Dropdown* languages = nullptr;
};

TEST_F(SettingsControllerTest, TheFirstRunsFiftyFillsTheSlidersThatRunFromZeroToOne) {
    SaveManager::Init();
    Build();
    // The first run saves a volume of 50, but the slider ends at 1, so it shows 1 and the audio
    // gets 1 * 100 = 100.
    EXPECT_FLOAT_EQ(music->value, 1);
    EXPECT_FLOAT_EQ(controller->CurrentMusicLevel(), 1);
    EXPECT_FLOAT_EQ(controller->CurrentSfxLevel(), 1);
    EXPECT_FLOAT_EQ(engine::Audio::Parameter("MX_Volume"), 100);
    EXPECT_TRUE(controller->Instantiated());
}

TEST_F(SettingsControllerTest, KoreanAndMusicAtPointThreeApplyAtOnceAndTheVolumeIsSavedOnClosing) {
    SaveManager::Init();
    Build();
    languages->SetValue(5);
    EXPECT_EQ(engine::Localization::Current().name, "Korean");
    EXPECT_EQ(SaveManager::GetLanguageSetting(), "Korean");
    music->SetValue(0.3f);
    EXPECT_NEAR(engine::Audio::Parameter("MX_Volume"), 30, 1e-3);
    // Still the 50 of the first run: moving the slider changes the audio alone, and only
    // deactivating the popup writes 0.3 to the save.
    EXPECT_FLOAT_EQ(SaveManager::GetMusicVolume(), 50);
    canvas->Find("SettingsMenu")->SetActive(false);
    EXPECT_FLOAT_EQ(SaveManager::GetMusicVolume(), 0.3f);
}

TEST_F(SettingsControllerTest, TheSavedLanguageIsPickedAndOneOutsideTheListLeavesItAlone) {
    // Arabic has no entry in the dropdown, so the position stays at 0.
    const std::pair<const char*, int> cases[] = {{"Japanese", 6}, {"Turkish", 1}, {"Arabic", 0}, {"", 0}};
    for (const auto& [saved, position] : cases) {
        SaveManager::SetLanguageSetting(saved);
        Build();
        EXPECT_EQ(languages->value, position) << saved;
        engine::Destroy(*canvas);
        // A manager that wakes while another holds Instance destroys its own object, so the old
        // one has to go before the next round builds its own.
        engine::Destroy(*SoundManagerWwise::Instance->GetObject().Parent()->Find("Sound"));
        Frame();
    }
}

}  // namespace
