// The remote configuration: the "key = value" text of fetched values, and the JSON texts that the
// general section and the promotion of our other games read from them.

#include <fmt/format.h>

#include <string>

#include "FuzzInput.h"
#include "commerce/promotion/GamePromotionManager.h"
#include "data/remote/GeneralConfig.h"
#include "local/LocalRemoteConfig.h"

namespace {

using data::GeneralConfig;

void ReadFetchedValues(std::string_view text) {
    local::LocalRemoteConfig::ParseValues(std::string(text));
}

// The whole general section, as a fetch fills it: every JSON value at once, in its own key.
void ReadGeneralSection(std::string_view text) {
    const std::string json(text);
    GeneralConfig::ConfigValues values;
    for (std::string_view key :
         {GeneralConfig::kAdConfigKey, GeneralConfig::kABTestKey, GeneralConfig::kCampaignKey,
          GeneralConfig::kLevelInfosKey, GeneralConfig::kMapEconomyKey, GeneralConfig::kEnergyReloadTimeKey})
        values[fmt::format(fmt::runtime(key), "general")] = json;
    GeneralConfig config;
    config.SetConfigValues("general", values, nullptr);
}

void ReadPromotedGames(std::string_view text) {
    commerce::GamePromotionManager::ParseList(text);
}

constexpr fuzz::Reader kReaders[] = {ReadFetchedValues, ReadGeneralSection, ReadPromotedGames};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::RunPicked(kReaders, data, size);
}
