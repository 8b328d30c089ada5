/*
 * Applies the main-test preset and ties each switch to the name it is known by outside the code.
 * The preset reads one switch and overwrites a fixed group of others, so values set earlier on
 * that group are lost. Describe only pairs names with members and changes no value.
 */
#include "CheaterValues.h"

namespace shell {

// EnableMainTestVariables is the input here and is not changed. With it true, nine switches become
// true and the four on the next line false; with it false, all thirteen end up false. The
// remaining switches keep their values.
void CheaterValues::OnEnableMainTestAttributes() {
    EnableAnalytics = EnableDemoMode = EnableCampaign = EnableAds = false;
    const bool on = EnableMainTestVariables;
    EnableCheaterIsActiveText = EnableUnlockLevels = EnableCollectedStarUnlock = EnableTutorial = on;
    NextButtonChanged = EnableFPSCounter = EnableRemovalOfUnlockedItems = EnableStory = EnableLevelListArrows = on;
}

void CheaterValues::Describe(engine::Fields<CheaterValues>& fields) {
    using C = CheaterValues;
    // Each string is the key its member is registered under, so a new switch needs an entry here
    // as well as its declaration in the struct.
    fields("EnableSelfInstantiate", &C::EnableSelfInstantiate)("EnableMainTestVariables", &C::EnableMainTestVariables)(
        "EnableUnlockLevels", &C::EnableUnlockLevels)("EnableCollectedStarUnlock", &C::EnableCollectedStarUnlock)(
        "EnableTestRemoteConfigFile", &C::EnableTestRemoteConfigFile)("EnableTutorial", &C::EnableTutorial)(
        "EnableAnalytics", &C::EnableAnalytics)("DisableComputerHoldingPointChange",
                                                &C::DisableComputerHoldingPointChange)(
        "EnableCampaign", &C::EnableCampaign)("NextButtonChanged", &C::NextButtonChanged)(
        "EnableRemovalOfUnlockedItems", &C::EnableRemovalOfUnlockedItems)("EnableStory", &C::EnableStory)(
        "EnableFPSCounter", &C::EnableFPSCounter)("EnableCheaterIsActiveText", &C::EnableCheaterIsActiveText)(
        "EnableAds", &C::EnableAds)("EnableLevelListArrows", &C::EnableLevelListArrows)(
        "EnableDemoMode", &C::EnableDemoMode)("EnableConnectionText", &C::EnableConnectionText)(
        "EnableEarnMore", &C::EnableEarnMore)("EnableLessCustomer", &C::EnableLessCustomer)(
        "EnableDailyBonusCheat", &C::EnableDailyBonusCheat)("EarnDailyBonusInMinutes", &C::EarnDailyBonusInMinutes)(
        "EnableMissionCheat", &C::EnableMissionCheat)("EarnMissionInMinutes", &C::EarnMissionInMinutes)(
        "EnableLevelRushCheat", &C::EnableLevelRushCheat)("PlayTwoMinuteLevelRush", &C::PlayTwoMinuteLevelRush);
}

}  // namespace shell
