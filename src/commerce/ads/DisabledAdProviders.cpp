/*
 * Maps ad sources to placement names for three providers, two of which share a range check on the
 * source's numeric value, and lets one provider record its start in static fields. A source
 * without a placement yields an empty optional, not a default name.
 */
#include "DisabledAdProviders.h"

#include "engine/core/Log.h"

namespace commerce {

namespace {

using Source = AdsManager::ShowAdSourceType;

constexpr int kFirstNumericPlacement = 40121;
constexpr int kNumberedSources = 6;

// Rests on the enum's numeric values, so reordering ShowAdSourceType changes which sources pass.
bool AmongFirstSix(Source sourceType) {
    return static_cast<int>(sourceType) < kNumberedSources;
}

}  // namespace

std::optional<std::string> FyberAdsManager::FindAdPlacementID(Source sourceType) {
    if (!AmongFirstSix(sourceType)) return std::nullopt;
    // Source 0 gives "40121" and source 5 gives "40126".
    return std::to_string(kFirstNumericPlacement + static_cast<int>(sourceType));
}

std::optional<std::string> GoogleAdMobController::FindAdPlacementID(Source sourceType) {
    const char* kind = nullptr;
    switch (sourceType) {
        case Source::Rewarded: kind = "rewarded"; break;
        case Source::Banner: kind = "banner"; break;
        case Source::Interstitial: kind = "interstitial"; break;
        default: return std::nullopt;
    }
    return std::string(isTestMode ? "test-" : "grillmont-") + kind;
}

void EngineAdsManager::Initialize() {
    startedGameId = kGameId;
    startedInTestMode = false;
    engine::Log::Info("EngineAdsManager: started for {}", startedGameId);
}

std::optional<std::string> EngineAdsManager::FindAdPlacementID(Source sourceType) {
    // Tested before the range check, so Interstitial keeps its name whatever its numeric value.
    if (sourceType == Source::Interstitial) return "interstitial";
    if (!AmongFirstSix(sourceType)) return std::nullopt;
    // Indexed by the source's value: 2 gives "watchVideoMenu".
    static constexpr const char* kNames[kNumberedSources] = {"doubleCoin",       "cookieGame", "watchVideoMenu",
                                                             "starterPlacement", "miniGame",   "loadingBanner"};
    return kNames[static_cast<int>(sourceType)];
}

}  // namespace commerce
