/*
 * Gathers the locations of a plate into one ordered list and answers placement questions by
 * walking it. Whether a location is free is asked of the location itself, while the number of
 * placed items comes from a separate counter that callers lower. ResetTheValues brings the
 * counter, the filled flags and the prepare condition back to their start.
 */
#include "LocationHolderManager.h"

#include <algorithm>

#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/KitchenHierarchy.h"
#include "kitchen/stations/PreparedItem.h"

namespace kitchen {

ENGINE_TYPE(LocationHolderManager);

namespace {

bool Lists(const std::vector<data::FoodTypeData>& kinds, const data::FoodTypeData& kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

void LocationHolderManager::Describe(engine::Fields<LocationHolderManager>& fields) {
    fields("OtherLocationHoldersParent", &LocationHolderManager::OtherLocationHoldersParent);
}

void LocationHolderManager::Awake() {
    CollectLocations();
}

void LocationHolderManager::CollectLocations() {
    collected = true;
    // Clearing first keeps a second collection from listing locations twice. The order matters
    // afterwards: it decides the first match and what each index means.
    locationsForItems.clear();
    for (auto* location : KitchenHierarchy::ActiveUnder<LocationHolder>(GetObject()))
        locationsForItems.emplace_back(location);
    if (OtherLocationHoldersParent)
        for (auto* location : KitchenHierarchy::ActiveUnder<LocationHolder>(*OtherLocationHoldersParent))
            locationsForItems.emplace_back(location);
}

void LocationHolderManager::ResetTheValues() {
    // A plate switching on resets its locations before this component has woken.
    if (!collected) CollectLocations();
    SetLocationHoldersPrepareCondition(false);
    RemainingLocationItemCount = static_cast<int>(locationsForItems.size());
    for (const auto& location : locationsForItems)
        if (location) location->SetIsLocationFilled(false);
}

void LocationHolderManager::SetLocationHoldersPrepareCondition(bool condition) {
    // Plain locations fail the cast and are skipped, as they have only one list.
    for (const auto& location : locationsForItems)
        if (auto* changing = dynamic_cast<LocationHolderDiffPrepared*>(location.Get()))
            changing->prepareCondition = condition;
}

LocationHolder* LocationHolderManager::GetLocationHolderForFoodType(data::FoodTypeData foodType, bool isOnCustomer) {
    for (const auto& ref : locationsForItems) {
        LocationHolder* location = ref.Get();
        if (!location) continue;
        // The wider list lets an order copy place kinds from before and after preparation without
        // the condition being switched.
        const auto& kinds = isOnCustomer ? location->GetAllAcceptedTypeDatas() : location->GetAcceptedTypeDatas();
        if (Lists(kinds, foodType) && !location->HoldsItem()) return location;
    }
    return nullptr;
}

bool LocationHolderManager::CanItemBeAccepted(DragAndDropItem* item, bool isOnCustomer) {
    if (!item) return false;
    LocationHolder* location = GetLocationHolderForFoodType(item->CurrentTypeID(), isOnCustomer);
    if (!location) return false;
    auto* prepared = dynamic_cast<PreparedItem*>(item);
    auto* changing = dynamic_cast<LocationHolderDiffPrepared*>(location);
    // The prepared state counts only when the location found above changes its kinds and lists
    // this one as needing preparation. Other matches are accepted as they are.
    if (prepared && changing && Lists(changing->GetItemPrepAcceptedTypeDatas(), item->CurrentTypeID()))
        return prepared->isPrepared;
    return true;
}

int LocationHolderManager::GetOnPlateSpriteIndex(data::FoodTypeData foodType) {
    // Occupied locations count too, since only the look is asked for; the first one listing the
    // kind decides, and -1 means no look of its own.
    for (const auto& location : locationsForItems)
        if (location && Lists(location->GetAllAcceptedTypeDatas(), foodType)) return location->spriteIndex;
    return -1;
}

void LocationHolderManager::RemoveTheItems() {
    // The items are gathered before the first is removed, because a removal may change the
    // children being walked.
    std::vector<engine::Ref<DragAndDropItem>> contents;
    for (const auto& location : locationsForItems) {
        if (!location || location->GetObject().ChildCount() == 0) continue;
        // Only a child that carries an item is one; decorations under a location stay.
        for (size_t i = 0; i < location->GetObject().ChildCount(); ++i) {
            if (auto* item = DragAndDropItem::GetMainItem(&location->GetObject().Child(i))) {
                contents.emplace_back(item);
                // A location holds one item, so the search under it ends at the first found.
                break;
            }
        }
    }
    for (const auto& item : contents)
        if (item) item->RemoveTheItem();
}

bool LocationHolderManager::IsAllLocationsFilled() const {
    // A location that no longer exists counts as not filled, while a plate with no locations
    // counts as full.
    return std::all_of(locationsForItems.begin(), locationsForItems.end(),
                       [](const engine::Ref<LocationHolder>& location) { return location && location->HoldsItem(); });
}

bool LocationHolderManager::IsTheSpecificLocationFilled(int locationIndex) const {
    // An index outside the list is simply not filled, so asking for the first location of an empty
    // plate gives false.
    if (locationIndex < 0 || locationIndex >= static_cast<int>(locationsForItems.size())) return false;
    const auto& location = locationsForItems[static_cast<size_t>(locationIndex)];
    return location && location->HoldsItem();
}

int LocationHolderManager::GetPlacedItemCount() const {
    // With three locations and one decrease since the reset, 3 - 2 gives 1. The result is right
    // only if each placement lowers the counter once.
    return static_cast<int>(locationsForItems.size()) - RemainingLocationItemCount;
}

}  // namespace kitchen
