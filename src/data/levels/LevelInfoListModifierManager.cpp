/*
 * Holds the active list of level overrides and replaces it as a whole. Start takes the list cached
 * in the save, and an enabled "general" section later overwrites both the list and the cache.
 * DataManager asks for an override when it sets a level, so a new list does not touch a level
 * already set.
 */
#include "LevelInfoListModifierManager.h"

#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/remote/RemoteConfigIntegrator.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"

namespace data {

ENGINE_TYPE(LevelInfoListModifierManager);

namespace {

constexpr std::string_view kSaveKey = "ActiveLevelInfoListModifiers";

constexpr std::string_view kGeneralSection = "general";

}  // namespace

void LevelInfoListModifierManager::Awake() {
    // Start loops over the list without testing it, so it must exist even when the save holds
    // none.
    activeLevelInfoListModifiers.emplace();
    RemoteConfigIntegrator::OnConfigInit.Add(this, &LevelInfoListModifierManager::OnRemoteConfigInitialized);
    if (!instance) instance = this;
}

void LevelInfoListModifierManager::Start() {
    if (auto stored = SaveManager::GetTheObject<std::vector<LevelInfoListModifier>>(kSaveKey))
        activeLevelInfoListModifiers = std::move(stored);
    for (const auto& entry : *activeLevelInfoListModifiers)
        engine::Log::Info("LevelInfoListModifiers = {} - {}", entry.mapID, entry.levelInfoModifiers.size());
}

void LevelInfoListModifierManager::OnDestroy() {
    RemoteConfigIntegrator::OnConfigInit.Remove(this, &LevelInfoListModifierManager::OnRemoteConfigInitialized);
    if (instance == this) instance = nullptr;
}

// The pointer leads into the active list and is dangling once that list is replaced, so use it at
// once and don't store it.
const LevelInfoModifier* LevelInfoListModifierManager::GetLevelInfoListModifier(int mapID, int levelID) const {
    if (!activeLevelInfoListModifiers) return nullptr;
    for (const auto& entry : *activeLevelInfoListModifiers)
        if (entry.mapID == mapID) return entry.Find(levelID);
    return nullptr;
}

void LevelInfoListModifierManager::LevelInfoListModifiersChanged(
    std::optional<std::vector<LevelInfoListModifier>> changedData) {
    activeLevelInfoListModifiers = std::move(changedData);
    SaveManager::SaveTheObject(kSaveKey, activeLevelInfoListModifiers);
}

void LevelInfoListModifierManager::OnRemoteConfigInitialized(const std::string& configKey) {
    if (configKey != kGeneralSection) return;
    const auto general = RemoteConfigContainer::GetConfig<GeneralConfig>(kGeneralSection);
    // A disabled or missing section leaves the cached overrides in force; it does not clear them.
    if (!general || !general->Enabled) return;
    LevelInfoListModifiersChanged(general->LevelInfoListModifiers);
}

}  // namespace data
