#pragma once
// Chooses the language of the game when it starts.

#include <string>

#include "engine/core/Object.h"

namespace shell {

// The saved choice wins; without one, the device's language when the game speaks it, else
// English, which is then saved.
class QuorvexLocalizationManager : public engine::Component {
public:
    static constexpr const char* kDefaultLanguage = "English";

    static void Describe(engine::Fields<QuorvexLocalizationManager>&) {}

    // The language for a device that speaks the given language code.
    static std::string LanguageForDevice(const std::string& deviceLanguage);

protected:
    void Awake() override;
};

}  // namespace shell
