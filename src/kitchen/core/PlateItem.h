#pragma once
// The item of a plate template: the dish the player taps to serve it.

#include "DragAndDropItem.h"

namespace kitchen {

// A plain item; its plate cell hooks the dish's price, matching and removal into it.
class PlateItem : public DragAndDropItem {
public:
    static void Describe(engine::Fields<PlateItem>& fields) { fields.Inherit<DragAndDropItem>(); }
};

}  // namespace kitchen
