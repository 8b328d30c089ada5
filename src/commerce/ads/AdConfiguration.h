#pragma once
// The remotely tuned advertising settings: how often an interstitial may show, and the banner.

#include "engine/core/Fields.h"

namespace commerce {

// Read from the remote configuration's "general" section.
struct AdConfiguration {
    float interstitialRatio = 0;
    float interstitialTimeCap = 0;
    bool isBannerActive = false;

    static void Describe(engine::Fields<AdConfiguration>& fields) {
        fields("interstitialRatio", &AdConfiguration::interstitialRatio)(
            "interstitialTimeCap", &AdConfiguration::interstitialTimeCap)("isBannerActive",
                                                                          &AdConfiguration::isBannerActive);
    }
};

}  // namespace commerce
