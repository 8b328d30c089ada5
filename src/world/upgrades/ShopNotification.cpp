#include "ShopNotification.h"

#include <string>

#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace world {

ENGINE_TYPE(ShopNotification);

namespace {

constexpr int kTopLevel = 4;

// The row's next level can be paid with what the player holds.
template <class Row>
bool Affordable(const Row& row, int level) {
    if (level < 1 || level >= kTopLevel) return false;
    const auto index = static_cast<size_t>(level);
    if (index >= row.PriceInCoins.size() || index >= row.PriceInDiamonds.size()) return false;
    return data::SaveManager::GetMoneyCount(data::MoneyType::Coin) >= row.PriceInCoins[index] &&
           data::SaveManager::GetMoneyCount(data::MoneyType::Diamond) >= row.PriceInDiamonds[index];
}

int LevelOf(const data::DataManager& map, const std::string& key) {
    const int* level = map.UpgradeInfo() ? map.UpgradeInfo()->UpgradeValues.Find(key) : nullptr;
    return level ? *level : 0;
}

}  // namespace

void ShopNotification::Describe(engine::Fields<ShopNotification>& fields) {
    fields("notificationObject", &ShopNotification::notificationObject);
    fields.Call("SetNotificationCount", &ShopNotification::SetNotificationCount);
}

// The menus reload with the scene after every level, before any level canvas exists, so the badge
// counts whenever the current map's data is there.
void ShopNotification::OnEnable() {
    if (data::CommonDataManager::CurrentMap()) SetNotificationCount();
}

void ShopNotification::SetNotificationCount() {
    if (!notificationObject) return;
    ShowCount(*notificationObject, GetItemInfoNotificationCount() + GetSlotInfoNotificationCount());
}

// Counts by the zero-based index of the last unlocked level, one less than the level number the
// buttons use, so a new item shows here one level after its button opens.
int ShopNotification::GetItemInfoNotificationCount() const {
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!map || !map->ItemInfoList()) return 0;
    const int lastUnlocked = map->GetLastUnlockedLevelId();
    int count = 0;
    for (const auto& row : map->ItemInfoList()->ItemInfos) {
        if (row.isNonUgradable) continue;
        int unlock = 0;
        if (map->LevelBasedUpgradeMap()) {
            const auto found = map->LevelBasedUpgradeMap()->find(row.ItemFoodType);
            if (found != map->LevelBasedUpgradeMap()->end()) unlock = found->second.itemValue;
        }
        if (unlock <= lastUnlocked && Affordable(row, LevelOf(*map, row.ItemFoodType.ToString()))) ++count;
    }
    return count;
}

int ShopNotification::GetSlotInfoNotificationCount() const {
    const auto* map = data::CommonDataManager::CurrentMap();
    if (!map || !map->SlotInfoList()) return 0;
    const int lastUnlocked = map->GetLastUnlockedLevelId();
    int count = 0;
    for (const auto& row : map->SlotInfoList()->SlotInfos) {
        int unlock = 0;
        if (map->SlotLevelBasedUpgradeMap()) {
            const auto found = map->SlotLevelBasedUpgradeMap()->find(row.SlotType);
            if (found != map->SlotLevelBasedUpgradeMap()->end()) unlock = found->second;
        }
        if (unlock <= lastUnlocked && Affordable(row, LevelOf(*map, data::EnumName(row.SlotType)))) ++count;
    }
    return count;
}

void ShopNotification::ShowCount(engine::Object& badge, int count) {
    badge.SetActive(count > 0);
    if (count <= 0) return;
    if (auto* text = badge.FindInChildren<engine::Text>(true))
        text->SetText(count < kShownCountLimit ? std::to_string(count) : std::string("9+"));
}

}  // namespace world
