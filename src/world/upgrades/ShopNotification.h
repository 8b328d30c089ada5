#pragma once
// The badge that counts the item and slot upgrades of the current map the player can afford.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// Shown with the count (below 10, "9+" from 10 on) when something can be bought; hidden at 0. It
// counts each time it is enabled.
class ShopNotification : public engine::Component {
public:
    static constexpr int kShownCountLimit = 10;

    static void Describe(engine::Fields<ShopNotification>& fields);

    void SetNotificationCount();
    int GetItemInfoNotificationCount() const;
    int GetSlotInfoNotificationCount() const;

    // Shows a badge with a count, as every upgrade badge does.
    static void ShowCount(engine::Object& badge, int count);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Object> notificationObject;
};

}  // namespace world
