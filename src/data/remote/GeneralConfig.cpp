#include "GeneralConfig.h"

#include "JsonRecords.h"
#include "engine/core/Log.h"

namespace {

// Runs one parsing step; what it throws is logged under the step's name and gives none.
template <class Parse>
auto Guarded(const char* step, Parse parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const std::exception& error) {
        engine::Log::Info("GeneralConfig: {} failed with reason: {}", step, error.what());
        return std::nullopt;
    }
}

bool SwitchOf(const std::string* text) {
    return text ? BaseConfig::ConvertBool(*text) : true;
}

}  // namespace

void GeneralConfig::SetConfigValues(const std::string& configKey, const ConfigValues& campaignDic,
                                    const std::vector<std::string>* additionalParams) {
    BaseConfig::SetConfigValues(configKey, campaignDic, additionalParams);
    const auto text = [&](std::string_view keyFormat) { return ValueOf(campaignDic, keyFormat, configKey); };
    const std::string* adConfig = text(kAdConfigKey);
    AdConfig = adConfig ? ConvertAdConfiguration(*adConfig) : std::nullopt;
    const std::string* experiments = text(kABTestKey);
    ABExperiments = experiments ? ConvertExperiments(*experiments) : std::nullopt;
    if (ABExperiments) ConvertExperimentsPayload(*ABExperiments);
    DailyBonusPushEnabled = SwitchOf(text(kDailyBonusPushKey));
    MenuTutorialEnabled = SwitchOf(text(kMenuTutorialKey));
    FriendsInviteEnabled = SwitchOf(text(kFriendsInviteKey));
    const std::string* reload = text(kEnergyReloadTimeKey);
    const int minutes = reload ? ConvertInt(*reload) : 0;
    EnergyReloadTime = minutes >= 1 ? minutes : kDefaultEnergyReloadTime;
}

std::optional<AdConfiguration> GeneralConfig::ConvertAdConfiguration(const std::string& adConfigData) {
    return Guarded("ConvertAdConfiguration", [&] { return JsonRecords::Parse<AdConfiguration>(adConfigData); });
}

std::optional<std::vector<ABTestData>> GeneralConfig::ConvertExperiments(const std::string& experimentsData) {
    return Guarded("ConvertExperiments", [&] { return JsonRecords::ParseList<ABTestData>(experimentsData); });
}

void GeneralConfig::ConvertExperimentsPayload(std::vector<ABTestData>& experiments) {
    for (ABTestData& experiment : experiments) {
        std::optional<ABTestPayload> payload;
        try {
            // An empty payload says nothing, as a null one does.
            if (!experiment.payload.empty()) payload = JsonRecords::Parse<ABTestPayload>(experiment.payload);
        } catch (const std::exception& error) {
            engine::Log::Info("GeneralConfig: ConvertExperimentsPayload failed with reason: {}", error.what());
            return;
        }
        if (!payload) continue;
        experiment.structuredPayload = *payload;
        experiment.isActive = payload->isActive;
        experiment.index = payload->index;
    }
}
