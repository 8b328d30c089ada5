#pragma once
// A holder that never takes taps itself.

#include "ItemHolderCell.h"

namespace kitchen {

// Takes the items sent to it, but an empty one is never hit by a tap.
class TransparentItemHolderCell : public ItemHolderCell {
public:
    static void Describe(engine::Fields<TransparentItemHolderCell>& fields) { fields.Inherit<ItemHolderCell>(); }

    void Flushed() override;
};

}  // namespace kitchen
