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

    static constexpr std::string_view kAdConfigKey = "{0}_adconfig_data";
    static constexpr std::string_view kABTestKey = "{0}_abtest_data";
    static constexpr std::string_view kDailyBonusPushKey = "{0}_daily_bonus_push";
    static constexpr std::string_view kMenuTutorialKey = "{0}_menu_tutorial_enabled";
    static constexpr std::string_view kFriendsInviteKey = "{0}_friends_invite_enabled";
    static constexpr std::string_view kEnergyReloadTimeKey = "{0}_energy_reload_time";

    bool DailyBonusPushEnabled = true;
    bool MenuTutorialEnabled = true;
    bool FriendsInviteEnabled = true;
    std::optional<std::vector<ABTestData>> ABExperiments;
    std::optional<AdConfiguration> AdConfig;
    int EnergyReloadTime = kDefaultEnergyReloadTime;

    // Fills every field from the section's values. A key the values lack gives the field its
    // value of a new section.
    void SetConfigValues(const std::string& configKey, const ConfigValues& campaignDic,
                         const std::vector<std::string>* additionalParams) override;

    // The parsing steps; each logs its failure and gives none.
    static std::optional<AdConfiguration> ConvertAdConfiguration(const std::string& adConfigData);
    static std::optional<std::vector<ABTestData>> ConvertExperiments(const std::string& experimentsData);
    // Takes each experiment's variant from its payload; the first payload that does not parse
    // ends the step, leaving the rest as the list gave them.
    static void ConvertExperimentsPayload(std::vector<ABTestData>& experiments);
};
