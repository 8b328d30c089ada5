/*
 * Draws a background number on the first start, keeps it in the preferences, and on every start
 * switches on the matching child and switches the other off. Start relies on ChooseOption for the
 * index, which returns a stored one before anything is drawn or reported.
 */
#include "BackgroundChanger.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

namespace shell {

ENGINE_TYPE(BackgroundChanger);

int BackgroundChanger::ChooseOption() {
    using engine::Preferences;
    if (Preferences::HasKey(kOptionKey)) return Preferences::GetInt(kOptionKey);
    const int option = engine::Random::Shared().Range(0, kOptionCount);
    Preferences::SetInt(kOptionKey, option);
    using Quorvex::Analytics::AnalyticsBroadcaster;
    // The stored option counts from 0 but the names count from 1: option 1 is reported as
    // Background_2 with value 2.
    AnalyticsBroadcaster::LogCustomEvent("GameLogoBackground", fmt::format("Background_{}", option + 1),
                                         static_cast<float>(option + 1));
    AnalyticsBroadcaster::SetUserProperties(kOptionKey, option, nullptr, nullptr);
    return option;
}

void BackgroundChanger::Start() {
    const int option = ChooseOption();
    for (int i = 0; i < kOptionCount; ++i) {
        if (auto* background = GetObject().Find(fmt::format("Background_{}", i + 1)))
            background->SetActive(i == option);
    }
}

}  // namespace shell
