#pragma once
// The interior objects of a map's restaurant picture on the world map, at their levels.

#include <memory>

#include "data/upgrades/UpgradableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace data {
class DataManager;
}

namespace world {

// Sits on the picture of a map button, or on a spot of a map's kitchen. Below it: one slot per
// interior object, named after its type ("LevelTime_0"), and on the world map a "ConstructionImage"
// shown while an upgrade of the map runs. Each slot holds the interior template "{name} {level}" of
// its object's level. The world map tells its pictures their maps; a spot whose map is set in the
// scene shows itself when it starts.
class InteriorVisualsParent : public engine::Component {
public:
    using InteriorVisualUpgradeEvent = engine::Event<data::InteriorItemType, int>;
    using ConstImageControlEvent = engine::Event<const data::UpgradableObject&, int, bool>;

    // An interior object of a map reached a new level.
    static inline InteriorVisualUpgradeEvent OnInteriorVisualUpgrade;
    // An interior upgrade of a map started (true) or ended (false).
    static inline ConstImageControlEvent OnConstImageControl;

    static constexpr const char* kConstructionImage = "ConstructionImage";
    // The template shown in an empty slot while its first upgrade runs.
    static constexpr int kPlaceholderLevel = 2;
    static constexpr const char* kIslandTemplate = "Prefabs/Interiors/Map{:02}Island";

    static void Describe(engine::Fields<InteriorVisualsParent>& fields);

    int MapID() const { return mapID; }
    // The world map tells each picture its map; a map whose data is not here yet shows nothing.
    void SetMapID(int mapID);
    // Puts the map's island interior ("Prefabs/Interiors/Map01Island") into an island's holder and
    // tells it its map; nothing for a map without one.
    static InteriorVisualsParent* DressIsland(engine::Object& holder, int mapID);
    void UpgradeVisualsOfInterior(data::InteriorItemType type, int mapID);
    void InteriorVisualUpgrade(data::InteriorItemType type, int mapID);
    void ConstImageControl(const data::UpgradableObject& thing, int mapID, bool upgradeStartbool);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Puts the template of the object's level from the data as read into its slot.
    void ShowLevel(data::InteriorItemType type, int mapID);

    int mapID = 0;
    std::shared_ptr<data::DataManager> dataManager;
};

}  // namespace world
