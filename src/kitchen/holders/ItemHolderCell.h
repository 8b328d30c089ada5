#pragma once
// A parking place in the kitchen that keeps one item of listed kinds.

#include <vector>

#include "kitchen/core/DragAndDropCell.h"

namespace kitchen {

// A holder: it takes one item whose current kind it lists, fits the item to its rectangle and
// greets it with a small wobble. It stops taking hits while it holds an item.
class ItemHolderCell : public DragAndDropCell {
public:
    static void Describe(engine::Fields<ItemHolderCell>& fields);

    bool CanDrop(DragAndDropItem* draggedItem) override;
    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    void ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) override;
    void Flushed() override;
    virtual bool CanAcceptItem(DragAndDropItem* draggedItem);

    bool HoldsItem() const { return holdsItem; }

    std::vector<data::FoodTypeData> acceptedFoodTypeDatas;
    bool holdsItem = false;
    bool showItemPlacementEffectOnCell = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The arrival wobble on the item's own object.
    engine::Routine ItemPlacedAnimation(engine::Ref<DragAndDropItem> item, bool canShowEffect);
};

}  // namespace kitchen
