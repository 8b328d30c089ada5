#pragma once
// A plate: the cell on which a dish is assembled, location by location.

#include <vector>

#include "LocationHolderManager.h"
#include "engine/animation/Animator.h"
#include "kitchen/core/DragAndDropCell.h"

namespace kitchen {

class DragAndDropItem;

// The cell of a plate template. Items sent to it go to the first free location that lists their
// kind; the plate adds their prices to its own item's and compares location by location with an
// order copy. Customers' order copies are plates too, filled by the seat without a pick.
class PlateCell : public DragAndDropCell {
public:
    static void Describe(engine::Fields<PlateCell>& fields);

    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    void OnPointerEnterScaleJobs() override;
    void OnPointerExitJobs() override;
    // Places an item; `isDragged` is false when a seat fills an order copy.
    virtual bool PlaceTheItem(DragAndDropItem* draggedItem, bool isDragged);
    virtual engine::Routine RunAnimationAndArrangePlacement(engine::Ref<DragAndDropItem> draggedItem,
                                                            engine::Ref<LocationHolder> locHolder);
    virtual void ChangeTheSpriteOfTheItem(DragAndDropItem* draggedItem);
    // The plate comparison: this plate is the order copy's, `other` the served item.
    virtual bool Equals(const DragAndDropItem* other);

    int GetAdditionalItemPrices() const { return additionalPriceOnPlate; }
    void AddItemPriceToPlate(int price) { additionalPriceOnPlate += price; }
    std::vector<DragAndDropItem*> GetPlacedItems() const;
    void HidePlacedItems();
    void EnablePlacedItems();
    void ObjectInteractionAnimation(engine::Object* objectWithAnim, const std::string& animBoolString,
                                    bool animBoolValue);
    engine::Routine FillTheBottle(engine::Ref<engine::Image> draggedItemImage, float waitingTime);
    LocationHolderManager* GetLocationHolderManager() const { return locationHolderManager.Get(); }
    DragAndDropItem* Item() const { return item.Get(); }
    bool HasManager() const { return static_cast<bool>(locationHolderManager); }

    engine::Ref<engine::Object> objectToMove;
    engine::Ref<engine::Animator> cellAnimator;
    engine::Ref<engine::Object> servingPlate;
    bool ShowItemsOnCustomer = true;
    engine::SceneEvent OnItemPlaced;
    bool CallOnAllItemsPlacedOnCustomer = false;
    engine::SceneEvent OnAllItemsPlaced;
    engine::SceneEvent OnItemReset;
    int additionalPriceOnPlate = 0;
    bool isCellDeactiveOnEnable = false;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Sets one of the plate's interaction bools on the animator above `objectToMove`.
    void SetInteraction(const std::string& name, bool value);
    void RefreshParticles();
    void CheckAllItemsPlaced();
    // Whether an offer may go on: the plate has its locations, the item is not the plate's own
    // dish and a location takes it.
    bool AcceptsOffer(DragAndDropItem* draggedItem, bool isDragged) const;

    engine::Ref<LocationHolderManager> locationHolderManager;
    engine::Ref<DragAndDropItem> item;

private:
    void OnItemBeforeDrag();
    void OnItemAfterDrag();
    void RemoveContents();
    // Contents that an order copy keeps out of sight until the wrap is rolled.
    bool IsHiddenOnOrder(const DragAndDropItem& placed) const;
    void HookIntoItem();
    void UnhookFromItem();
};

}  // namespace kitchen
