#pragma once
// The "general" section of the remote configuration: the master switch of the remotely tuned
// features, three feature switches, the energy reload time, the advertising settings and the
// A/B experiments.

#include <optional>
#include <string>
#include <vector>

#include "BaseConfig.h"
#include "commerce/abtests/ABTestData.h"
#include "commerce/ads/AdConfiguration.h"

// Read through RemoteConfigContainer::GetConfig<GeneralConfig>("general"). Lists and records
// whose JSON does not parse are none; every field is replaced at each parse.
class GeneralConfig : public BaseConfig {
public:
    // Minutes per energy unit when the remote value is no positive number.
    static constexpr int kDefaultEnergyReloadTime = 30;

    bool DailyBonusPushEnabled = true;
    bool MenuTutorialEnabled = true;
    bool FriendsInviteEnabled = true;
    std::optional<std::vector<ABTestData>> ABExperiments;
    std::optional<AdConfiguration> AdConfig;
    int EnergyReloadTime = kDefaultEnergyReloadTime;

    // The parsing steps; each logs its failure and gives none.
    static std::optional<AdConfiguration> ConvertAdConfiguration(const std::string& adConfigData);
    static std::optional<std::vector<ABTestData>> ConvertExperiments(const std::string& experimentsData);
    // Takes each experiment's variant from its payload; the first payload that does not parse
    // ends the step, leaving the rest as the list gave them.
    static void ConvertExperimentsPayload(std::vector<ABTestData>& experiments);
};
