/*
 * Sets the game language on waking: a saved choice wins, otherwise one is derived from the device
 * and saved, so later starts no longer consult the device.
 */
#include "QuorvexLocalizationManager.h"

#include "data/save/SaveManager.h"
#include "engine/text/Localization.h"

namespace shell {

ENGINE_TYPE(QuorvexLocalizationManager);

namespace {

// The device languages the game follows, in the order they are tried; any other gets English.
constexpr const char* kDeviceLanguages[] = {"Turkish", "Russian", "Arabic", "German", "French", "Korean", "Japanese"};

}  // namespace

std::string QuorvexLocalizationManager::LanguageForDevice(const std::string& deviceLanguage) {
    for (const char* name : kDeviceLanguages) {
        const engine::Language* language = engine::Localization::Find(name);
        // Compares the entries found, not the spellings. Without the null test, an unknown device
        // language would match a listed language that is also not found.
        if (language && engine::Localization::Find(deviceLanguage) == language) return name;
    }
    return kDefaultLanguage;
}

void QuorvexLocalizationManager::Awake() {
    const std::string saved = data::SaveManager::GetLanguageSetting();
    if (!saved.empty()) {
        engine::Localization::SetLanguage(saved);
        return;
    }
    const std::string chosen = LanguageForDevice(engine::Localization::SystemLanguage());
    engine::Localization::SetLanguage(chosen);
    data::SaveManager::SetLanguageSetting(chosen);
}

}  // namespace shell
