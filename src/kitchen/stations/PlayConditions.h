#pragma once
// What the stations ask of the running level: the tutorial, the boosts, its item pools.

#include <string>
#include <string_view>

#include "data/tables/FoodTypeData.h"
#include "tutorial/TutorialEvent.h"

namespace engine {
class Object;
}

namespace kitchen {

class IUpgradable;

// The running level as the stations see it; every answer is safe without a level.
class PlayConditions {
public:
    static bool TutorialActive();
    static bool InstantCook();
    static bool BurnProof();
    // The level's goal group lists the no-burn goal.
    static bool HasNoBurnGoal();
    // A new item of the kind from the level's pools, or none.
    static engine::Object* SpawnItem(data::FoodTypeData foodType);
    // Makes sure the level has pools for the kind's items and for combo texts.
    static void EnsurePool(data::FoodTypeData foodType);
    static void RegisterUpgradable(IUpgradable& upgradable);
    // Leaves the level's lists, so that no start upgrades an object that is gone.
    static void UnregisterUpgradable(IUpgradable& upgradable);
    // The current map's upgrade level under a key; 0 when absent.
    static int UpgradeLevel(const std::string& key);
    static int MapID();
    // Whether an item is picked at this moment.
    static bool ItemPicked();
    // Tells the level that its no-burn goal failed at a station.
    static void FailNoBurn(engine::Object& station);
    static void Report(tutorial::TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination);
    // The running tutorial step lets the player use this object.
    static void AddTutorialized(engine::Object* object);
    // Posts a sound-layer event on an object; nothing without the sound manager.
    static void PostSound(std::string_view eventName, const engine::Object& object);
};

}  // namespace kitchen
