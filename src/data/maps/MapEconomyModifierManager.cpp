/*
 * Takes the list of map-economy changes from two sources, the save at start and the remote config
 * when its general section is announced, and pushes the requirement values into the shared map
 * table. A remote list replaces the active one as a whole, is saved and is then applied, so the
 * next start can begin from it. Price multipliers are not pushed anywhere; callers look them up by
 * map.
 */
#include "MapEconomyModifierManager.h"

#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/remote/RemoteConfigIntegrator.h"
#include "data/save/SaveManager.h"

namespace data {

ENGINE_TYPE(MapEconomyModifierManager);

namespace {

constexpr std::string_view kSaveKey = "ActiveMapEconomyModifiers";

constexpr std::string_view kGeneralSection = "general";

}  // namespace

void MapEconomyModifierManager::Awake() {
    activeMapEconomyModifiers.emplace();
    RemoteConfigIntegrator::OnConfigInit.Add(this, &MapEconomyModifierManager::OnRemoteConfigInitialized);
    if (!instance) instance = this;
}

void MapEconomyModifierManager::Start() {
    // Without a saved list the empty one made in Awake stays, so applying it changes no row.
    if (auto stored = SaveManager::GetTheObject<std::vector<MapEconomyModifier>>(kSaveKey))
        activeMapEconomyModifiers = std::move(stored);
    ApplyToMapTable();
}

void MapEconomyModifierManager::OnDestroy() {
    RemoteConfigIntegrator::OnConfigInit.Remove(this, &MapEconomyModifierManager::OnRemoteConfigInitialized);
    if (instance == this) instance = nullptr;
}

// The pointer leads into the active list, so it must not be kept past the next change of that
// list.
const MapEconomyModifier::UpgradePriceModifier* MapEconomyModifierManager::GetUpgradePriceModifier(int mapID) const {
    if (!activeMapEconomyModifiers) return nullptr;
    for (const auto& modifier : *activeMapEconomyModifiers)
        if (modifier.mapID == mapID) return &modifier.upgradePriceModifier;
    return nullptr;
}

void MapEconomyModifierManager::MapEconomyModifiersChanged(std::optional<std::vector<MapEconomyModifier>> changedData) {
    activeMapEconomyModifiers = std::move(changedData);
    SaveManager::SaveTheObject(kSaveKey, activeMapEconomyModifiers);
    ApplyToMapTable();
}

// When two entries name the same map the last one's requirements win here, while the price lookup
// takes the first.
void MapEconomyModifierManager::ApplyToMapTable() const {
    MapRequirementsInfo* table = MapRequirementsInfo::Instance();
    if (!table || !activeMapEconomyModifiers) return;
    for (const auto& modifier : *activeMapEconomyModifiers)
        table->OverwriteMapRequirementsWithRemoteConfig(modifier.mapID, modifier.mapRequirements);
}

void MapEconomyModifierManager::OnRemoteConfigInitialized(const std::string& configKey) {
    if (configKey != kGeneralSection) return;
    const auto general = RemoteConfigContainer::GetConfig<GeneralConfig>(kGeneralSection);
    if (!general || !general->Enabled) return;
    MapEconomyModifiersChanged(general->MapEconomyModifiers);
}

}  // namespace data
