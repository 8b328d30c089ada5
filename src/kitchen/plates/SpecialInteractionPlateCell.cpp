/*
 * Seats an item on a plate in one pass: check the offer, find a free location, move the item
 * there, then handle sprite, sound and events. Both refusals return false before the remaining
 * count, the plate's price or the item's transform is touched.
 */
#include "SpecialInteractionPlateCell.h"

#include "engine/core/Log.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/SpriteChangableItem.h"

namespace kitchen {

ENGINE_TYPE(SpecialInteractionPlateCell);

void SpecialInteractionPlateCell::Describe(engine::Fields<SpecialInteractionPlateCell>& fields) {
    fields.Inherit<PlateCell>();
    fields("LocationNumber", &SpecialInteractionPlateCell::LocationNumber)(
        "OnItemPlacedOnCertainLocation", &SpecialInteractionPlateCell::OnItemPlacedOnCertainLocation);
}

bool SpecialInteractionPlateCell::PlaceTheItem(DragAndDropItem* draggedItem, bool isDragged) {
    if (!AcceptsOffer(draggedItem, isDragged)) return false;
    engine::Ref<DragAndDropItem> placed(draggedItem);
    engine::Ref<LocationHolder> location =
        locationHolderManager->GetLocationHolderForFoodType(draggedItem->CurrentTypeID(), !isDragged);
    if (!location) {
        engine::Log::Info("SpecialInterationPlateCell: There is no space for the dragged Item in Here");
        return false;
    }
    locationHolderManager->DecreaseRemainingLocationItemCount();
    OnPointerExitJobs();
    // An item that carries a plate cell of its own has that cell's raycast switched off and
    // locked, so it no longer competes for drops with this plate.
    if (auto* inner = draggedItem->RootTransform()->FindInChildren<PlateCell>()) {
        inner->MakeRaycast(false);
        inner->SetRaycastLock(true);
    }
    const int price = draggedItem->GetPriceOfTheItem();
    if (price > 0) AddItemPriceToPlate(price);
    ArrangeTransformSettings(*draggedItem->RootTransform(), location->GetObject());
    // The item is already counted and priced here, so an emptied reference still reports success,
    // only without sprite, sound or events.
    if (!placed) return true;
    if (auto* looks = placed->GetObject().Get<SpriteChangableItem>()) {
        looks->SetSpriteIndex(locationHolderManager->GetOnPlateSpriteIndex(placed->CurrentTypeID()));
        looks->ChangeSpriteOnEndDrag(true);
    }
    if (isDragged) {
        placed->OnPlaceItemSound();
        DragAndDropItem::isDropped = true;
    }
    placed->LockRaycast(false);
    // This test guards the general event alone; the location event below fires whether or not the
    // plate's item is on a customer.
    if (!item || !item->IsOnCustomer()) OnItemPlaced.Invoke();
    if (locationHolderManager && locationHolderManager->IsTheSpecificLocationFilled(LocationNumber))
        OnItemPlacedOnCertainLocation.Invoke();
    return true;
}

}  // namespace kitchen
