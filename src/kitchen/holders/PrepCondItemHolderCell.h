#pragma once
// A holder that takes only prepared items.

#include "ItemHolderCell.h"

namespace kitchen {

// Takes an item of a listed kind only once it has been cooked or cut.
class PrepCondItemHolderCell : public ItemHolderCell {
public:
    static void Describe(engine::Fields<PrepCondItemHolderCell>& fields) { fields.Inherit<ItemHolderCell>(); }

    bool CanAcceptItem(DragAndDropItem* draggedItem) override;
};

}  // namespace kitchen
