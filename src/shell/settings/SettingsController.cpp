/*
 * Connects the settings controls to the saved preferences, the sound manager and the localisation.
 * Awake looks the controls up by path, and Start fills them from the save and then begins
 * listening to the dropdown. After that a slider's level goes to the sound manager at once but
 * stays in a member until SaveSliderSettings writes it, while a language choice is applied and
 * saved in one step. A missing control or sound manager is skipped, and the rest still works.
 */
#include "SettingsController.h"

#include <algorithm>

#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "shell/sound/SoundManagerWwise.h"

namespace shell {

namespace {

// These paths start at the component's own object and must match the scene's object names;
// otherwise the lookup gives null and that control is left out.
constexpr const char* kMusicSliderPath =
    "SettingsMenu/SettingsWindow/TopPanel/LeftTop/AudioSettings/MusicSettings/Slider";
constexpr const char* kSfxSliderPath =
    "SettingsMenu/SettingsWindow/TopPanel/LeftTop/AudioSettings/SoundSettings/Slider";
constexpr const char* kLanguagePath = "SettingsMenu/SettingsWindow/TopPanel/RightTop/LanguageSettings/LanguageDropdown";

// Null either when no object lies at the path or when Get finds no such component there, so one
// test by the caller covers both.
template <class T>
T* Part(engine::Object& root, std::string_view path) {
    auto* found = root.Find(path);
    return found ? found->Get<T>() : nullptr;
}

SoundManagerWwise* Sound() {
    return SoundManagerWwise::Instance.Get();
}

}  // namespace

ENGINE_TYPE(SettingsController);

void SettingsController::Describe(engine::Fields<SettingsController>& fields) {
    fields.Call("SetMusicLevel", &SettingsController::SetMusicLevel);
    fields.Call("SetSoundFXLevel", &SettingsController::SetSoundFXLevel);
    fields.Call("PlaySoundEffectForSettings", &SettingsController::PlaySoundEffectForSettings);
    fields.Call("ChangeQualitySetting", &SettingsController::ChangeQualitySetting);
}

void SettingsController::Awake() {
    musicSlider = Part<engine::Slider>(GetObject(), kMusicSliderPath);
    sfxSlider = Part<engine::Slider>(GetObject(), kSfxSliderPath);
    langDropDown = Part<engine::Dropdown>(GetObject(), kLanguagePath);
}

void SettingsController::Start() {
    // Runs before the listener is added, so selecting the saved language cannot reach
    // ChangeLanguage, which would play a click and save again.
    SetPreviousSettings();
    if (langDropDown) langDropDown->onValueChanged.AddListener(this, &SettingsController::ChangeLanguage);
}

void SettingsController::SetPreviousSettings() {
    currentMusicLevel = data::SaveManager::GetMusicVolume();
    currentSFXLevel = data::SaveManager::GetAudioEffectVolume();
    // The sliders clamp the saved levels into their range and report them back through their
    // wired events, so the levels applied below are the ones the sliders show.
    if (musicSlider) musicSlider->SetValue(currentMusicLevel);
    if (sfxSlider) sfxSlider->SetValue(currentSFXLevel);
    SetMusicLevel(currentMusicLevel);
    SetSoundFXLevel(currentSFXLevel);
    // From here the levels come from the save; before it they are the initial zeros, which
    // SettingsMenu must not write back.
    instantiated = true;
    const std::string saved = data::SaveManager::GetLanguageSetting();
    // A saved name outside the list leaves the dropdown as it is. "Russian" is found at index 2,
    // the number ChangeLanguage maps back to the same name.
    const auto* position = std::ranges::find(kLanguageNames, saved);
    if (langDropDown && position != kLanguageNames.end())
        langDropDown->SetValue(static_cast<int>(position - kLanguageNames.begin()));
}

void SettingsController::SetMusicLevel(float soundLvl) {
    currentMusicLevel = soundLvl;
    if (Sound()) Sound()->SetMusicLvl(soundLvl);
}

void SettingsController::SetSoundFXLevel(float soundLvl) {
    currentSFXLevel = soundLvl;
    if (Sound()) Sound()->SetSfxLvl(soundLvl);
}

void SettingsController::ChangeLanguage(int langID) {
    if (langID < 0 || langID >= static_cast<int>(kLanguageNames.size())) return;
    engine::Localization::SetLanguage(kLanguageNames[static_cast<size_t>(langID)]);
    if (Sound()) Sound()->PlayEvent(SoundManagerWwise::ui_button_pressed);
    // Saves the name the localisation reports after the switch, not the one asked for.
    data::SaveManager::SetLanguageSetting(engine::Localization::Current().name);
}

void SettingsController::SaveSliderSettings() const {
    data::SaveManager::SetMusicVolume(currentMusicLevel);
    data::SaveManager::SetAudioEffectVolume(currentSFXLevel);
}

}  // namespace shell
