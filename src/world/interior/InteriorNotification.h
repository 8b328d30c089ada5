#pragma once
// The map window's badge that counts the interior upgrades of its map the player can afford.

#include <optional>

#include "data/records/UpgradeInfo.h"
#include "data/upgrades/InteriorInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// Reads the map of the nearest map window above it; running upgrades count too.
class InteriorNotification : public engine::Component {
public:
    static void Describe(engine::Fields<InteriorNotification>& fields);

    void SetNotificationCount();
    int GetItemInfoNotificationCount() const;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Object> notificationObject;
    std::optional<data::InteriorInfoList> interiorInfoList;
    std::optional<data::UpgradeInfo> upgradeInfo;
};

}  // namespace world
