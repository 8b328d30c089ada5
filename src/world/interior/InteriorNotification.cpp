/*
 * Works out the badge's count afresh on enable and whenever SetNotificationCount is called. The
 * map comes from the nearest MapInfoSetter above, the prices from that map's table and the levels
 * from the save; table and levels are kept in fields, which the counting method then compares with
 * the player's coins and diamonds.
 */
#include "InteriorNotification.h"

#include "data/EnumName.h"
#include "data/bundles/GameCanvasInitializer.h"
#include "data/maps/DataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "world/map/MapInfoSetter.h"
#include "world/upgrades/ShopNotification.h"

namespace world {

ENGINE_TYPE(InteriorNotification);

namespace {

constexpr int kTopLevel = 4;

}  // namespace

void InteriorNotification::Describe(engine::Fields<InteriorNotification>& fields) {
    fields("notificationObject", &InteriorNotification::notificationObject);
    fields.Call("SetNotificationCount", &InteriorNotification::SetNotificationCount);
}

void InteriorNotification::OnEnable() {
    SetNotificationCount();
}

void InteriorNotification::SetNotificationCount() {
    const auto* window = GetObject().FindInParents<MapInfoSetter>();
    // Without a window or a positive map number the method returns early and leaves the badge as
    // it was.
    if (!window || window->MapID().empty()) return;
    const int mapID = data::GameCanvasInitializer::ConvertStringMapIDToInt(window->MapID());
    if (mapID <= 0) return;
    // The design table itself: the badge ignores remote price changes.
    const auto table = data::DataManager::LoadData<data::InteriorInfoList>(mapID, "InteriorInfoList");
    interiorInfoList = table ? std::optional<data::InteriorInfoList>(*table) : std::nullopt;
    upgradeInfo = data::SaveManager::GetMapUpgradeInfo(data::MapId::Text(mapID));
    if (notificationObject) ShopNotification::ShowCount(*notificationObject, GetItemInfoNotificationCount());
}

int InteriorNotification::GetItemInfoNotificationCount() const {
    if (!interiorInfoList || !upgradeInfo) return 0;
    const int coins = data::SaveManager::GetMoneyCount(data::MoneyType::Coin);
    const int diamonds = data::SaveManager::GetMoneyCount(data::MoneyType::Diamond);
    int count = 0;
    for (const auto& row : interiorInfoList->InteriorInfos) {
        const int* found = upgradeInfo->UpgradeValues.Find(data::EnumName(row.ItemType));
        const int level = found ? *found : 0;
        if (level < 1 || level >= kTopLevel) continue;
        // The level itself is the index into both price lists: at level 2 the third entries are
        // checked.
        const auto index = static_cast<size_t>(level);
        if (index >= row.PriceInCoins.size() || index >= row.PriceInDiamonds.size()) continue;
        // Each row is held against the full balance, not what earlier rows would leave: with 100
        // coins, two rows at 80 coins both count if the diamonds suffice.
        if (coins >= row.PriceInCoins[index] && diamonds >= row.PriceInDiamonds[index]) ++count;
    }
    return count;
}

}  // namespace world
