#pragma once
// The holder that keeps an unrolled wrap in place.

#include "PlateLockCell.h"

namespace kitchen {

// Takes only wraps not yet rolled, and never frees a filled one: rolling frees it.
class RollablePlateLockCell : public PlateLockCell {
public:
    static void Describe(engine::Fields<RollablePlateLockCell>& fields) { fields.Inherit<PlateLockCell>(); }

    bool CanAcceptItem(DragAndDropItem* draggedItem) override;
    void CheckToUnlock() override {}
};

}  // namespace kitchen
