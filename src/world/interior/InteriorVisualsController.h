#pragma once
// The timed interior upgrades under way, across maps and across closing the app.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/SavedUpgradeObject.h"
#include "data/records/SerializableDictionary.h"
#include "data/upgrades/UpgradableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace data {
class DataManager;
}

namespace world {

class UpgradeMenu;

// The saved record of running upgrades: each object's start time, by map and type name.
using ActiveUpgrades = data::SerializableDictionary<data::SavedUpgradeObject, engine::Date>;

// Lives in the main menu scene, on an object that stays active. It waits for every running
// interior upgrade and applies it through the upgrade menu's info box when its time is over;
// at start and whenever the app regains focus it catches up with the time spent away.
class InteriorVisualsController : public engine::Component {
public:
    using ActiveUpgObjectsChanged = engine::Event<const ActiveUpgrades&>;

    // The new record, after every add or removal.
    static inline ActiveUpgObjectsChanged OnActiveUpgObjectsChanged;

    static constexpr const char* kWaitRoutine = "UnderUpdateProcess";

    static void Describe(engine::Fields<InteriorVisualsController>& fields);

    // The saved record operations; each reads the record afresh.
    static void AddActivatedUpgObjectToDict(int mapID, const std::string& typeName, engine::Date saveDate);
    static void DeleteUpgObjectFromDict(int mapID, const std::string& typeName);
    static bool DoesActiveUpgObjectsContain(int mapID, const std::string& typeName);
    // The entry's start time, or none.
    static std::optional<std::pair<data::SavedUpgradeObject, engine::Date>> GetActiveUpgObjectFromDict(
        int mapID, const std::string& typeName);
    static std::optional<ActiveUpgrades> SavedRecord();

    // Starts a wait for every running upgrade, or applies those whose time is over.
    void StartUpgradeCoroutines();
    // Applies one finished upgrade on its map.
    void PerformUpdate(const data::UpgradableObject& thing, int mapID, data::DataManager& dataManager);
    engine::Routine UnderUpdateProcess(data::UpgradableObject thing, int mapID, int remaining);
    void OnDictionaryChange(const ActiveUpgrades& newDict);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFocus(bool focused);
    void StopWaits();
    // The entry is still in the saved record, so it has not been applied meanwhile.
    static bool StillRunning(const data::SavedUpgradeObject& key);

    ActiveUpgrades savedUpgradeObjects;
    engine::Ref<UpgradeMenu> upgradeMenu;
    // Counts the walks over the entries, so that a walk interrupted by a newer one stops.
    int walkCount = 0;
};

}  // namespace world
