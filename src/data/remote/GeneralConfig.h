#pragma once
// The "general" section of the remote configuration: the master switch of the remotely tuned
// features, three feature switches, the energy reload time, the advertising settings, the A/B
// experiments and the level and map-economy modifiers.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseConfig.h"
#include "commerce/abtests/ABTestData.h"
#include "commerce/ads/AdConfiguration.h"
#include "commerce/campaigns/CampaignData.h"
#include "data/levels/LevelInfoModifier.h"
#include "data/maps/MapEconomyModifier.h"

namespace data {

// Read through RemoteConfigContainer::GetConfig<GeneralConfig>("general"). Lists and records
// whose JSON does not parse are none; every field is replaced at each parse.
class GeneralConfig : public BaseConfig {
public:
    // Minutes per energy unit when the remote value is no positive number.
    static constexpr int kDefaultEnergyReloadTime = 30;

    static constexpr std::string_view kAdConfigKey = "{0}_adconfig_data";
    static constexpr std::string_view kABTestKey = "{0}_abtest_data";
    static constexpr std::string_view kCampaignKey = "{0}_campaign_data";
    static constexpr std::string_view kLevelInfosKey = "{0}_level_infos";
    static constexpr std::string_view kMapEconomyKey = "{0}_map_economy";
    static constexpr std::string_view kDailyBonusPushKey = "{0}_daily_bonus_push";
    static constexpr std::string_view kMenuTutorialKey = "{0}_menu_tutorial_enabled";
    static constexpr std::string_view kFriendsInviteKey = "{0}_friends_invite_enabled";
    static constexpr std::string_view kEnergyReloadTimeKey = "{0}_energy_reload_time";

    bool DailyBonusPushEnabled = true;
    bool MenuTutorialEnabled = true;
    bool FriendsInviteEnabled = true;
    std::optional<std::vector<commerce::ABTestData>> ABExperiments;
    std::optional<commerce::AdConfiguration> AdConfig;
    // Product campaigns are ProductCampaignData.
    std::optional<std::vector<std::shared_ptr<commerce::CampaignData>>> Campaigns;
    std::optional<std::vector<LevelInfoListModifier>> LevelInfoListModifiers;
    std::optional<std::vector<MapEconomyModifier>> MapEconomyModifiers;
    int EnergyReloadTime = kDefaultEnergyReloadTime;

    // Fills every field from the section's values. A key the values lack gives the field its
    // value of a new section.
    void SetConfigValues(const std::string& configKey, const ConfigValues& campaignDic,
                         const std::vector<std::string>* additionalParams) override;

    // The parsing steps; each logs its failure and gives none.
    static std::optional<commerce::AdConfiguration> ConvertAdConfiguration(const std::string& adConfigData);
    static std::optional<std::vector<commerce::ABTestData>> ConvertExperiments(const std::string& experimentsData);
    // Product campaigns become ProductCampaignData with their layout and their payload's
    // product, texts and rewards; a failure in any element gives no list at all.
    static std::optional<std::vector<std::shared_ptr<commerce::CampaignData>>> ConvertCampaigns(
        const std::string& campaignsData);
    static std::optional<std::vector<LevelInfoListModifier>> ConvertLevelInfoListModifiers(
        const std::string& levelInfoData);
    static std::optional<std::vector<MapEconomyModifier>> ConvertMapEconomyModifiers(const std::string& mapEconomyData);
    // Takes each experiment's variant from its payload; the first payload that does not parse
    // ends the step, leaving the rest as the list gave them.
    static void ConvertExperimentsPayload(std::vector<commerce::ABTestData>& experiments);
};

}  // namespace data
