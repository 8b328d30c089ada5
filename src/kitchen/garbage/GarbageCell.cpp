/*
 * Throws a dropped item away: the item moves to the canvas for dragged objects, shrinks while it
 * flies to the bin, and is removed when the flight ends. The coins are charged at once, while the
 * failed goal is reported on landing. Whether the lid is open is kept only in the active flag of
 * its object, which the pointer handlers and the timed routine share. Awake looks up the lid and
 * the text, and the code copes with either one missing.
 */
#include "GarbageCell.h"

#include <algorithm>
#include <cmath>

#include "TrashTextAnim.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/KitchenSounds.h"
#include "kitchen/core/TutorialLink.h"
#include "level/GamePlayController.h"
#include "shell/menus/CanvasInfo.h"
#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

ENGINE_TYPE(GarbageCell);

namespace {

constexpr const char* kLidName = "GarbageOpened";
constexpr float kFlightStartScale = 1.1f;
constexpr float kFlightEndScale = 0.5f;
constexpr float kPenaltyShare = 0.5f;

bool ForbidsThrowing(const level::GamePlayController& controller) {
    const auto& goals = controller.Target().additionalTargets;
    return std::find(goals.begin(), goals.end(), level::SecondaryTarget::NoDisposal) != goals.end();
}

}  // namespace

void GarbageCell::Describe(engine::Fields<GarbageCell>& fields) {
    fields.Inherit<DragAndDropCell>();
}

void GarbageCell::Awake() {
    DragAndDropCell::Awake();
    // The lid is a sibling of the bin, so the search goes through the parent's direct children and
    // stops at the first match.
    engine::Object* parent = GetObject().Parent();
    engine::Object* lid = nullptr;
    if (parent)
        for (size_t i = 0; i < parent->ChildCount() && !lid; ++i)
            if (parent->Child(i).Name() == kLidName) lid = &parent->Child(i);
    if (lid) {
        garbageOpenObject = lid;
        lid->SetActive(false);
    } else {
        engine::Log::Info("There is no GarbageOpened Object in Place");
    }
    if (parent) trashTextAnim = parent->FindInChildren<TrashTextAnim>(true);
}

void GarbageCell::Start() {
    DragAndDropCell::Start();
    if (auto* controller = level::GamePlayController::Instance.Get()) controller->SetGarbageCell(this);
}

bool GarbageCell::IsLidOpen() const {
    return garbageOpenObject && garbageOpenObject->ActiveSelf();
}

bool GarbageCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    if (!draggedItem || !draggedItem->RootTransform()) return false;
    engine::Ref<DragAndDropItem> item(draggedItem);
    TutorialLink::Report(tutorial::TutorialEvent::DroppedToGarbage, item->RootTransform(), rootTransform.Get());
    // Checked again through the reference, in case the report led to the item's removal.
    if (!item || !item->RootTransform()) return false;

    DragAndDropItem::isDropped = true;
    engine::Object* flightParent = nullptr;
    if (auto* canvas = shell::CanvasInfo::canvasForDraggedObject.Get()) flightParent = &canvas->GetObject();
    if (!flightParent) flightParent = rootTransform.Get();
    if (flightParent) item->RootTransform()->SetParent(*flightParent, true);
    item->EndDragJob();
    // An item that is gone after its drag ended still counts as taken, but it has no flight and
    // costs nothing.
    if (!item) return true;
    // The flying item takes no more taps.
    item->LockRaycast(false);

    auto* controller = level::GamePlayController::Instance.Get();
    // Taps are blocked as the throw begins, while the goal fails only when the item lands 0.55
    // seconds later.
    if (controller && ForbidsThrowing(*controller)) controller->EnableGarbageRaycastBlocker();
    FlyIntoTheBin(*item);
    // A lid already held open by the pointer is left alone; the pointer's exit will close it.
    if (ActiveAndEnabled() && !IsLidOpen()) StartRoutine(GarbageAnimation());
    // The price can still be read here, because the item is removed only at the end of its flight.
    const int penalty = GivePunishmentForThrowingGarbage(*item);
    if (trashTextAnim) trashTextAnim->StartCloseCallEffect(std::to_string(penalty));
    return true;
}

void GarbageCell::FlyIntoTheBin(DragAndDropItem& item) {
    engine::Ref<engine::Object> root(item.RootTransform());
    engine::Ref<DragAndDropItem> flying(item);
    engine::Ref<GarbageCell> bin(this);
    item.StopTapPulse();
    // Both tweens belong to the item, so that removing it for any reason ends its flight.
    const glm::vec3 scale = root->GetTransform().scale;
    // Both ends are relative to the item's present scale: at scale 1 it jumps to 1.1, passes 0.8
    // halfway through the easing and ends at 0.5.
    const glm::vec3 from = scale * kFlightStartScale;
    const glm::vec3 to = scale * kFlightEndScale;
    engine::Tweens::Add(
        item,
        [root, from, to](float eased) {
            if (root) root->SetScale(from + (to - from) * eased);
        },
        kShrinkSeconds)
        .SetRealTime();
    const glm::vec2 start = root->WorldPosition();
    // The target is read once, so the flight does not follow a bin that moves meanwhile.
    const glm::vec2 target = rootTransform ? rootTransform->WorldPosition() : GetObject().WorldPosition();
    engine::Tweens::Add(
        item,
        [root, start, target](float eased) {
            if (root) root->SetWorldPosition(start + (target - start) * eased);
        },
        kFlightSeconds)
        .SetRealTime()
        .OnComplete([flying, bin] {
            // Reported for each throw that lands, without asking here whether the level has this
            // goal; the item is removed last.
            auto* controller = level::GamePlayController::Instance.Get();
            if (controller && bin)
                controller->SecondaryTargetFailed(level::SecondaryTarget::NoDisposal, &bin->GetObject());
            if (flying) flying->RemoveTheItem();
        });
}

int GarbageCell::GivePunishmentForThrowingGarbage(DragAndDropItem& draggedItem) {
    const int price = draggedItem.GetPriceOfTheItem();
    // Rounded up, so a price of 5 costs 3 and a price of 1 costs 1; a negative price costs
    // nothing.
    const int penalty = std::max(0, static_cast<int>(std::ceil(static_cast<float>(price) * kPenaltyShare)));
    // The controller gets the loss as a negative amount, but the caller gets it positive, since
    // the text adds its own minus sign.
    if (auto* controller = level::GamePlayController::Instance.Get()) controller->AddTotalInGameCoin(-penalty, nullptr);
    return penalty;
}

// The lid.

void GarbageCell::OnPointerEnterScaleJobs() {
    // An open lid returns early, so a repeated enter does not restart the sound.
    if (!garbageOpenObject || IsLidOpen()) return;
    StopTheSounds();
    garbageOpenObject->SetActive(true);
    KitchenSounds::Post(shell::SoundManagerWwise::garbage, GetObject());
}

void GarbageCell::OnPointerExitJobs() {
    if (!IsLidOpen()) return;
    StopTheSounds();
    KitchenSounds::Post(shell::SoundManagerWwise::garbage, GetObject());
    garbageOpenObject->SetActive(false);
}

void GarbageCell::StopTheSounds() {
    KitchenSounds::Stop(shell::SoundManagerWwise::garbage, GetObject());
}

engine::Routine GarbageCell::GarbageAnimation() {
    if (!garbageOpenObject || IsLidOpen()) co_return;
    OnPointerEnterScaleJobs();
    co_await engine::Seconds(kLidOpenSeconds);
    // If the pointer left during the wait, the lid is already closed and this call does nothing.
    OnPointerExitJobs();
}

}  // namespace kitchen
