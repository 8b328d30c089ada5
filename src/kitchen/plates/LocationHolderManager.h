#pragma once
// The locations of one plate, and the questions a placement asks of them.

#include <vector>

#include "LocationHolder.h"
#include "engine/core/Object.h"

namespace kitchen {

class DragAndDropItem;

// Collects a plate's active locations when it wakes, in hierarchy order, followed by those under
// a further parent, and answers which location takes an item.
class LocationHolderManager : public engine::Component {
public:
    static void Describe(engine::Fields<LocationHolderManager>& fields);

    const std::vector<engine::Ref<LocationHolder>>& GetLocationHolders() const { return locationsForItems; }
    void ResetTheValues();
    void SetLocationHoldersPrepareCondition(bool condition);
    // The first free location that lists the kind; an order copy looks at every list.
    LocationHolder* GetLocationHolderForFoodType(data::FoodTypeData foodType, bool isOnCustomer);
    bool CanItemBeAccepted(DragAndDropItem* item, bool isOnCustomer);
    int GetOnPlateSpriteIndex(data::FoodTypeData foodType);
    // Returns every item on the plate to its pool.
    void RemoveTheItems();
    bool IsAllLocationsFilled() const;
    bool IsTheSpecificLocationFilled(int locationIndex) const;
    bool IsFirstLocationFilled() const { return IsTheSpecificLocationFilled(0); }
    void DecreaseRemainingLocationItemCount() { --RemainingLocationItemCount; }
    int GetRemainingItemCount() const { return RemainingLocationItemCount; }
    int GetPlacedItemCount() const;

    engine::Ref<engine::Object> OtherLocationHoldersParent;
    int RemainingLocationItemCount = 0;

protected:
    void Awake() override;

private:
    void CollectLocations();

    std::vector<engine::Ref<LocationHolder>> locationsForItems;
    bool collected = false;
};

}  // namespace kitchen
