#pragma once
// The volumes and the language of the settings popup.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Dropdown;
}  // namespace engine

namespace shell {

// Puts the saved volumes and language into the popup's controls when the scene starts and
// applies every change at once. The language is saved at each change; the volumes only when the
// popup closes.
class SettingsController : public engine::Component {
public:
    // The languages of the list, in its order; the names are those of the localisation.
    enum class Languages { English, Turkish, Russian, German, French, Korean, Japanese };
    static constexpr std::array<std::string_view, 7> kLanguageNames = {"English", "Turkish", "Russian", "German",
                                                                       "French",  "Korean",  "Japanese"};

    static void Describe(engine::Fields<SettingsController>& fields);

    bool Instantiated() const { return instantiated; }
    void SetInstantiated(bool value) { instantiated = value; }
    float CurrentMusicLevel() const { return currentMusicLevel; }
    float CurrentSfxLevel() const { return currentSFXLevel; }

    void SetMusicLevel(float soundLvl);
    void SetSoundFXLevel(float soundLvl);
    void ChangeLanguage(int langID);
    void SaveSliderSettings() const;
    // The settings' own click has no sound of its own, and the game has one quality: both do nothing.
    void PlaySoundEffectForSettings() {}
    void ChangeQualitySetting(int) {}

protected:
    void Awake() override;
    void Start() override;

private:
    void SetPreviousSettings();

    bool instantiated = false;
    float currentSFXLevel = 0;
    float currentMusicLevel = 0;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Dropdown> langDropDown;
};

}  // namespace shell
