#pragma once
// Keeps the remote map-economy changes: writes their requirement values into the map table,
// caches them in the save so that they apply from the next start on, and answers a map's
// upgrade price multipliers.

#include <optional>
#include <string>
#include <vector>

#include "MapEconomyModifier.h"
#include "engine/core/Component.h"

namespace data {

class MapEconomyModifierManager : public engine::Component {
public:
    static MapEconomyModifierManager* Instance() { return instance; }

    // The multipliers of the first modifier of the map; null when there is none.
    const MapEconomyModifier::UpgradePriceModifier* GetUpgradePriceModifier(int mapID) const;
    // Makes the list (possibly none) the active one, saves it and applies it to the map table.
    void MapEconomyModifiersChanged(std::optional<std::vector<MapEconomyModifier>> changedData);
    // The "general" section changed: while it is enabled its list becomes the active one.
    void OnRemoteConfigInitialized(const std::string& configKey);

    std::optional<std::vector<MapEconomyModifier>> activeMapEconomyModifiers;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyToMapTable() const;

    static inline MapEconomyModifierManager* instance = nullptr;
};

}  // namespace data
