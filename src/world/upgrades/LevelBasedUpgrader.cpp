/*
 * Locks a kitchen object until the player's progress reaches the level that brings its food item.
 * Start enters the object in the running level's list of upgradables, and
 * ArrangeMachineActivations, also reached through Upgrade, sets the look. The lock test and the
 * sparkle test each take a fresh reading from ReadProgress, so no progress is kept between calls.
 */
#include "LevelBasedUpgrader.h"

#include <algorithm>

#include "MachineLocks.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Object.h"
#include "kitchen/stations/PlayConditions.h"
#include "level/GamePlayController.h"
#include "shell/developer/Cheater.h"
#include "shell/effects/ParticleManager.h"

namespace world {

ENGINE_TYPE(LevelBasedUpgrader);

void LevelBasedUpgrader::Describe(engine::Fields<LevelBasedUpgrader>& fields) {
    fields("foodTypeID", &LevelBasedUpgrader::foodTypeID);
    fields.Call("ArrangeMachineActivations", &LevelBasedUpgrader::ArrangeMachineActivations);
}

void LevelBasedUpgrader::Start() {
    auto* level = level::GamePlayController::Instance.Get();
    if (!level) return;
    auto& list = level->LevelBasedUpgradables();
    // The search keeps a repeated Start from entering the object twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void LevelBasedUpgrader::OnDestroy() {
    kitchen::PlayConditions::UnregisterUpgradable(*this);
}

std::string LevelBasedUpgrader::GetPrefabName() {
    return foodTypeID.ToString();
}

namespace {

struct Progress {
    bool hasRow = false;
    int unlockLevel = 0;   // the 1-based level that brings the item
    int lastUnlocked = 0;  // the 1-based number of the last unlocked level
    int played = 0;        // the 1-based number of the level being played
};

// Stored level ids start at 0, hence the + 1 on both. Whatever can't be read stays 0, so an item
// without a row counts as unlocked.
Progress ReadProgress(const data::FoodTypeData& foodType) {
    Progress progress;
    const auto* common = data::CommonDataManager::Instance.Get();
    const auto* map = common ? common->dataManager.get() : nullptr;
    if (map) {
        if (const auto& rows = map->LevelBasedUpgradeMap()) {
            if (auto found = rows->find(foodType); found != rows->end()) {
                progress.hasRow = true;
                progress.unlockLevel = found->second.itemValue;
            }
        }
        progress.lastUnlocked = map->GetLastUnlockedLevelId() + 1;
    }
    if (auto* level = level::GamePlayController::Instance.Get()) progress.played = level->LastPlayedLevelID() + 1;
    return progress;
}

}  // namespace

bool LevelBasedUpgrader::IsLocked() const {
    const Progress progress = ReadProgress(foodTypeID);
    // A negative unlock level keeps the item locked at any progress; the comparison below alone
    // would let it through.
    if (progress.hasRow && progress.unlockLevel < 0) return true;
    if (progress.lastUnlocked < progress.unlockLevel) return true;
    // With this option on, the played level counts too: an item of level 5 is locked in a replay
    // of level 3 even when level 8 is open.
    return shell::Cheater::IsActive && shell::Cheater::Instance &&
           shell::Cheater::Instance->CheaterOptions.EnableRemovalOfUnlockedItems &&
           progress.played < progress.unlockLevel;
}

void LevelBasedUpgrader::ArrangeMachineActivations() {
    const bool locked = IsLocked();
    SetMachineLocked(GetObject(), locked);
    if (locked) return;
    const Progress progress = ReadProgress(foodTypeID);
    auto* particles = shell::ParticleManager::Instance();
    // An item of level 5 sparkles while level 5 is both the newest and the one played, but not in
    // a replay once level 6 is open.
    const bool isNew = progress.unlockLevel == progress.lastUnlocked && progress.unlockLevel == progress.played;
    if (isNew && particles)
        particles->CreateTheAnimation(particles->StarShineParticle(), glm::vec3(GetObject().WorldPosition(), 0),
                                      kShineDelay, true);
}

}  // namespace world
