#include "LevelInfoListModifierManager.h"

#include "data/save/SaveManager.h"
#include "engine/core/Log.h"

namespace data {

ENGINE_TYPE(LevelInfoListModifierManager);

namespace {

constexpr std::string_view kSaveKey = "ActiveLevelInfoListModifiers";

}  // namespace

void LevelInfoListModifierManager::Awake() {
    activeLevelInfoListModifiers.emplace();
    if (!instance) instance = this;
}

void LevelInfoListModifierManager::Start() {
    if (auto stored = SaveManager::GetTheObject<std::vector<LevelInfoListModifier>>(kSaveKey))
        activeLevelInfoListModifiers = std::move(stored);
    for (const auto& entry : *activeLevelInfoListModifiers)
        engine::Log::Info("LevelInfoListModifiers = {} - {}", entry.mapID, entry.levelInfoModifiers.size());
}

void LevelInfoListModifierManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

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

}  // namespace data
