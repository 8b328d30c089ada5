/*
 * Lets the burning station seat the item first, then mirrors, tilts and shrinks it starting from
 * the transform that call left behind.
 */
#include "BarbequeCell.h"

#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropItem.h"

namespace kitchen {

ENGINE_TYPE(BarbequeCell);

void BarbequeCell::Describe(engine::Fields<BarbequeCell>& fields) {
    fields.Inherit<BurnableItemCell>();
    fields("isOnRight", &BarbequeCell::isOnRight)("rotationVal", &BarbequeCell::rotationVal);
}

void BarbequeCell::ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) {
    BurnableItemCell::ArrangeTransformSettings(draggedItemTransform, parentTransform);
    glm::vec3 scale = draggedItemTransform.GetTransform().scale;
    if (isOnRight) scale.x = -scale.x;
    // With a tilt of 10, the right place turns by +10 and the left by -10, and a scale of (1, 1,
    // 1) on the right ends as (-0.95, 0.95, 0.95). A tilt of zero or less changes neither rotation
    // nor size.
    if (rotationVal > 0) {
        draggedItemTransform.Edit().rotation.z += isOnRight ? rotationVal : -rotationVal;
        scale *= kTiltScale;
    }
    if (auto* item = DragAndDropItem::GetMainItem(&draggedItemTransform))
        item->SetInitialScale(scale);
    else
        draggedItemTransform.SetScale(scale);
}

}  // namespace kitchen
