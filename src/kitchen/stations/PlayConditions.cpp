/*
 * Gives station code one place to ask about the running level and to send it commands. Nothing is
 * cached: the level controller, the data manager and the sound manager are looked up again on each
 * call, and the tutorial is reached through the level. When one of them is missing, queries fall
 * back to false, null or 0 and commands do nothing, so callers need no checks of their own.
 * Upgradable objects are listed by raw pointer, so their owners must pair registering with
 * unregistering.
 */
#include "PlayConditions.h"

#include <algorithm>

#include "data/common/CommonDataManager.h"
#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/IUpgradable.h"
#include "level/GamePlayController.h"
#include "shell/sound/SoundManagerWwise.h"
#include "tutorial/GameTutorialManager.h"

namespace kitchen {

using level::GamePlayController;

namespace {

GamePlayController* Level() {
    return GamePlayController::Instance.Get();
}

// Null stands for both no level and no tutorial manager, so callers need a single test.
tutorial::GameTutorialManager* Tutorial() {
    auto* level = Level();
    return level ? level->TutorialManager() : nullptr;
}

}  // namespace

bool PlayConditions::TutorialActive() {
    auto* tutorial = Tutorial();
    return tutorial && tutorial->isTutorialActive;
}

bool PlayConditions::InstantCook() {
    auto* level = Level();
    return level && level->GamePlayData().isInstantCookEnabled;
}

bool PlayConditions::BurnProof() {
    auto* level = Level();
    return level && level->GamePlayData().isBurnProofEnabled;
}

bool PlayConditions::HasNoBurnGoal() {
    auto* level = Level();
    if (!level) return false;
    const auto& goals = level->Target().additionalTargets;
    return std::find(goals.begin(), goals.end(), level::SecondaryTarget::NoBurn) != goals.end();
}

engine::Object* PlayConditions::SpawnItem(data::FoodTypeData foodType) {
    auto* level = Level();
    return level ? level->SpawnNewItem(foodType) : nullptr;
}

void PlayConditions::EnsurePool(data::FoodTypeData foodType) {
    auto* level = Level();
    if (!level) return;
    // The combo pool is requested on each call too, whatever the food type.
    level->SpawnNewPool(foodType);
    level->SpawnNewComboPool();
}

void PlayConditions::RegisterUpgradable(IUpgradable& upgradable) {
    auto* level = Level();
    if (!level) return;
    auto& list = level->Upgradables();
    // The search by address makes repeated registering harmless: an object that registers twice
    // still has one entry.
    if (std::find(list.begin(), list.end(), &upgradable) == list.end()) list.push_back(&upgradable);
}

void PlayConditions::UnregisterUpgradable(IUpgradable& upgradable) {
    auto* level = Level();
    if (!level) return;
    // Registering fills the first list only, but both are cleared, because a pointer left in
    // either would dangle once the object is destroyed.
    std::erase(level->Upgradables(), &upgradable);
    std::erase(level->LevelBasedUpgradables(), &upgradable);
}

int PlayConditions::UpgradeLevel(const std::string& key) {
    const auto* common = data::CommonDataManager::Instance.Get();
    const auto* map = common ? common->dataManager.get() : nullptr;
    if (!map || !map->UpgradeInfo()) return 0;
    // Find gives a pointer to the value or null, so a missing key and a key stored with level 0
    // both answer 0.
    const int* level = map->UpgradeInfo()->UpgradeValues.Find(key);
    return level ? *level : 0;
}

int PlayConditions::MapID() {
    const auto* common = data::CommonDataManager::Instance.Get();
    return common ? common->mapID : 0;
}

bool PlayConditions::ItemPicked() {
    // Reads the shared dragged item directly, so this answer does not depend on a level.
    return static_cast<bool>(DragAndDropItem::draggedItem);
}

void PlayConditions::FailNoBurn(engine::Object& station) {
    if (auto* level = Level()) level->SecondaryTargetFailed(level::SecondaryTarget::NoBurn, &station);
}

void PlayConditions::Report(tutorial::TutorialEvent tutorialEvent, engine::Object* source,
                            engine::Object* destination) {
    if (auto* tutorial = Tutorial()) tutorial->UpdateState(tutorialEvent, source, destination);
}

void PlayConditions::AddTutorialized(engine::Object* object) {
    auto* tutorial = Tutorial();
    // A null object is dropped here, so the tutorial's list gains no empty entry from this call.
    if (tutorial && object) tutorial->tutorializedObjects.emplace_back(object);
}

void PlayConditions::PostSound(std::string_view eventName, const engine::Object& object) {
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get()) sounds->PlayEvent(eventName, &object);
}

}  // namespace kitchen
