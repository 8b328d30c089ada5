/*
 * Adds a sliding motion to the burning station. CellAnimationForPreparedItem starts a slide in or
 * out, SlideTo runs it as a routine, and SlideEnded records the resting state. The states go round
 * in the order StartDeactive, StartActive, EndDeactive, EndActive, and a slide begins only from
 * one of the two Deactive ones. UnlockItem holds back an item while a slide runs, and SlideEnded
 * then frees it.
 */
#include "OvenShovelCell.h"

#include <cmath>

#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropItem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace kitchen {

ENGINE_TYPE(OvenShovelCell);

void OvenShovelCell::Describe(engine::Fields<OvenShovelCell>& fields) {
    fields.Inherit<BurnableItemCell>();
    fields("amountToMoveXAxis", &OvenShovelCell::amountToMoveXAxis)("acceptedTypeID", &OvenShovelCell::acceptedTypeID);
}

void OvenShovelCell::Awake() {
    BurnableItemCell::Awake();
    // Home is recorded once; both slides and the reset are measured from it.
    if (auto* root = RootTransform()) initialPos = root->GetTransform().position;
}

void OvenShovelCell::ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) {
    BurnableItemCell::ArrangeTransformSettings(draggedItemTransform, parentTransform);
    MakeRaycast(false);
    auto* item = DragAndDropItem::GetMainItem(&draggedItemTransform);
    if (!item) return;
    const float itemWidth = item->GetObject().LocalRect().Size().x;
    // Scales the item to the parent's width: a parent 120 wide and an item 80 wide give 1.5. A
    // zero width is skipped to avoid dividing by it.
    if (itemWidth != 0) item->SetInitialScale(std::abs(parentTransform.LocalRect().Size().x / itemWidth));
}

void OvenShovelCell::CellAnimationForPreparedItem(bool isStart) {
    BurnableItemCell::CellAnimationForPreparedItem(isStart);
    // With the default 170, a home of (300, 50) gives (470, 50).
    const glm::vec2 inside = initialPos + glm::vec2(static_cast<float>(amountToMoveXAxis), 0);
    auto* sounds = shell::SoundManagerWwise::Instance.Get();
    if (isStart && cellAnimState == CellAnimState::StartDeactive) {
        // Set before the slide starts, so a further call during it matches neither branch and
        // cannot start a second slide.
        cellAnimState = CellAnimState::StartActive;
        if (sounds) sounds->PlayEvent(shell::SoundManagerWwise::shovel_in);
        SlideTo(initialPos, inside, CellAnimState::EndDeactive);
        return;
    }
    if (!isStart && cellAnimState == CellAnimState::EndDeactive) {
        cellAnimState = CellAnimState::EndActive;
        if (sounds) sounds->PlayEvent(shell::SoundManagerWwise::shovel_out);
        SlideTo(inside, initialPos, CellAnimState::StartDeactive);
    }
}

void OvenShovelCell::SlideTo(glm::vec2 from, glm::vec2 to, CellAnimState done) {
    engine::Ref<engine::Object> root = RootTransform();
    if (!root) return;
    engine::Ref<OvenShovelCell> self(this);
    slide = StartRoutine(shell::QuorvexLerpLikePro::LerpIEnumerator(
        kSlideSeconds, glm::vec3(from, 0), glm::vec3(to, 0),
        [root](glm::vec3 position) {
            if (root) root->SetPosition(glm::vec2(position));
        },
        [self, done] {
            // The ref is tested because the cell may be gone when the slide completes.
            if (self) self->SlideEnded(done);
        }));
}

void OvenShovelCell::SlideEnded(CellAnimState done) {
    SetCellAnimState(done);
    if (!unlockWhenHome) return;
    DragAndDropItem* item = unlockWhenHome.Get();
    // Cleared before the unlock, so code reached from it finds no item pending.
    unlockWhenHome = nullptr;
    // Calls the base directly, since this class's own UnlockItem would put the item back on hold
    // if the slide still counted as running inside its completion callback.
    BurnableItemCell::UnlockItem(item);
}

void OvenShovelCell::UnlockItem(DragAndDropItem* draggedItem) {
    // Whoever is told the item is ready, the guide's hand among them, must find it where it stops.
    if (IsSliding()) {
        unlockWhenHome = draggedItem;
        return;
    }
    BurnableItemCell::UnlockItem(draggedItem);
}

void OvenShovelCell::Flushed() {
    BurnableItemCell::Flushed();
    ResetToBaseTransform();
}

void OvenShovelCell::ResetToBaseTransform() {
    // A slide still running would carry the shovel back into the oven.
    StopRoutine(slide);
    // The stopped slide will not reach SlideEnded, so the waiting item is forgotten here and
    // cannot be unlocked by a later slide.
    unlockWhenHome = nullptr;
    if (auto* root = RootTransform()) root->SetPosition(initialPos);
}

}  // namespace kitchen
