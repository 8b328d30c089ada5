#pragma once
// A plate without placement animation that tells the scene when one chosen location fills.

#include "PlateCell.h"

namespace kitchen {

// Raises OnItemPlacedOnCertainLocation on every placement once location `LocationNumber` holds an item.
class SpecialInteractionPlateCell : public PlateCell {
public:
    static void Describe(engine::Fields<SpecialInteractionPlateCell>& fields);

    bool PlaceTheItem(DragAndDropItem* draggedItem, bool isDragged) override;

    int LocationNumber = 0;
    engine::SceneEvent OnItemPlacedOnCertainLocation;
};

}  // namespace kitchen
