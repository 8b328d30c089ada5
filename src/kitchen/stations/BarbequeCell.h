#pragma once
// One place of a grill: the right-hand place mirrors its item, and a tilt turns it.

#include "BurnableItemCell.h"

namespace kitchen {

// A burning station that shows its item mirrored on the right-hand place and, with a tilt, turned
// by `rotationVal` degrees (negative on the left) and shrunk to 95 per cent.
class BarbequeCell : public BurnableItemCell {
public:
    static constexpr float kTiltScale = 0.95f;

    bool isOnRight = false;
    float rotationVal = 0;

    static void Describe(engine::Fields<BarbequeCell>& fields);

    void ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) override;
};

}  // namespace kitchen
