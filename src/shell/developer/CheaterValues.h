/*
 * Holds the developer panel's switches as plain values, together with presets that set several or
 * one of them at a time. Everything starts off or at zero, so a panel whose template sets nothing
 * changes no behaviour through them. The presets write straight into the same fields, and the last
 * writer wins.
 */
#pragma once
// The switches of the developer options panel.

#include "engine/core/Fields.h"

namespace shell {

// Which test behaviours the panel turns on; read only through a live panel.
struct CheaterValues {
    bool EnableSelfInstantiate = false;
    bool EnableMainTestVariables = false;
    bool EnableUnlockLevels = false;
    bool EnableCollectedStarUnlock = false;
    bool EnableTestRemoteConfigFile = false;
    bool EnableTutorial = false;
    bool EnableAnalytics = false;
    bool DisableComputerHoldingPointChange = false;
    bool EnableCampaign = false;
    bool NextButtonChanged = false;
    bool EnableRemovalOfUnlockedItems = false;
    bool EnableStory = false;
    bool EnableFPSCounter = false;
    bool EnableCheaterIsActiveText = false;
    bool EnableAds = false;
    bool EnableLevelListArrows = false;
    bool EnableDemoMode = false;
    bool EnableConnectionText = false;
    bool EnableEarnMore = false;
    bool EnableLessCustomer = false;
    bool EnableDailyBonusCheat = false;
    int EarnDailyBonusInMinutes = 0;
    bool EnableMissionCheat = false;
    int EarnMissionInMinutes = 0;
    bool EnableLevelRushCheat = false;
    bool PlayTwoMinuteLevelRush = false;

    static constexpr int kCheatMinutes = 5;

    // Presets a tester picks in the template.
    void OnEnableLevelRush() { PlayTwoMinuteLevelRush = true; }
    // Sets the minutes alone, to 5; the matching Enable switch is separate and keeps its value.
    void OnEnableDailyBonusCheat() { EarnDailyBonusInMinutes = kCheatMinutes; }
    void OnEnableMissionCheat() { EarnMissionInMinutes = kCheatMinutes; }
    // Copies the value both ways: turning EnableEarnMore off and running this turns
    // EnableLessCustomer off too.
    void OnEnableEarnMore() { EnableLessCustomer = EnableEarnMore; }
    void OnEnableMainTestAttributes();

    static void Describe(engine::Fields<CheaterValues>& fields);
};

}  // namespace shell
