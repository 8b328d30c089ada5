/*
 * Adds rolling to a plate. Fillings land as on any plate, with swipes shut out while one is
 * animated; a swipe then sets rolled and starts AnimateRoll, which plays the fillings' frames and
 * ends in OnAnimationCompleted, where the contents become prepared and the dish's item is
 * released. Order copies skip the swipe and the animation through SetOnCustomer. The rolled flag
 * ties these steps together: it stops a second roll, keeps a late landing from reopening the cell
 * and decides whether a served wrap can match.
 */
#include "RollablePlateCell.h"

#include "engine/core/Log.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/KitchenHierarchy.h"
#include "kitchen/core/KitchenSounds.h"
#include "kitchen/core/SpriteChangableItem.h"
#include "kitchen/core/TutorialLink.h"
#include "kitchen/stations/PreparedItem.h"
#include "shell/sound/SoundEffectHolder.h"
#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

ENGINE_TYPE(RollablePlateCell);

namespace {

SpriteChangableItem* FirstLooksUnder(const engine::Ref<LocationHolder>& location) {
    return location ? location->GetObject().FindInChildren<SpriteChangableItem>() : nullptr;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void FireTrigger(engine::Animator* animator, const std::string& trigger) {
    if (animator && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

}  // namespace

void RollablePlateCell::Describe(engine::Fields<RollablePlateCell>& fields) {
    fields.Inherit<PlateCell>();
    fields("frameRate", &RollablePlateCell::frameRate)("OnRolled", &RollablePlateCell::OnRolled)(
        "SpecLocIndex", &RollablePlateCell::SpecLocIndex);
}

void RollablePlateCell::Awake() {
    PlateCell::Awake();
    if (rootTransform) soundEffectHolder = rootTransform->FindInChildren<shell::SoundEffectHolder>(true);
    if (soundEffectHolder) rollSound = soundEffectHolder->itemRollSound;
}

void RollablePlateCell::OnEnable() {
    PlateCell::OnEnable();
    plateItem = rootTransform ? KitchenHierarchy::FirstActiveUnder<PreparedItem>(*rootTransform) : nullptr;
    rolled = false;
}

// The swipe.

void RollablePlateCell::OnPointerDown(const engine::PointerEvent& eventData) {
    swipeBeginPosition = eventData.position;
}

void RollablePlateCell::OnDrag(const engine::PointerEvent& eventData) {
    if (!CanBeSwiped(eventData)) return;
    // Set before the roll starts, because one swipe sends many drag events and each further one
    // would start another roll.
    rolled = true;
    Roll();
}

bool RollablePlateCell::SpecialLocationBlocksSwipe() const {
    if (!locationHolderManager) return false;
    bool hasChangingLocation = false;
    for (const auto& location : locationHolderManager->GetLocationHolders()) {
        auto* changing = dynamic_cast<LocationHolderDiffPrepared*>(location.Get());
        if (changing && !changing->acceptedTypeDatas.empty()) hasChangingLocation = true;
    }
    // Blocks only if some location lists accepted kinds of its own and the location at
    // SpecLocIndex is still empty. A wrap without such a location can be rolled with no filling at
    // all.
    return hasChangingLocation && !locationHolderManager->IsTheSpecificLocationFilled(SpecLocIndex);
}

bool RollablePlateCell::CanBeSwiped(const engine::PointerEvent& eventData) const {
    if (SpecialLocationBlocksSwipe() || rolled) return false;
    // Any movement counts, with no least distance or direction: a press at (10, 10) dragged to
    // (11, 10) is a swipe.
    return eventData.position != swipeBeginPosition;
}

void RollablePlateCell::Roll() {
    if (ActiveAndEnabled()) StartRoutine(AnimateRoll());
    engine::Object* above = GetObject().Parent();
    // Climbs two levels above the parent; in a shallower hierarchy the pointer runs out to null
    // and the "Roll" trigger is skipped.
    for (int level = 0; above && level < 2; ++level) above = above->Parent();
    if (above) FireTrigger(above->FindInChildren<engine::Animator>(), "Roll");
    FireTrigger(GetObject().FindInParents<engine::Animator>(), "Mask");
}

engine::Routine RollablePlateCell::AnimateRoll() {
    KitchenSounds::Post(shell::SoundManagerWwise::roll, GetObject());
    // Contents kept out of sight have to be visible again before their frames play.
    EnablePlacedItems();
    // A rate of 12 gives about 0.083 seconds a frame; a rate of 0 or less gives no delay instead
    // of a division by zero.
    const float frameSeconds = frameRate > 0 ? 1 / frameRate : 0;
    if (locationHolderManager) {
        // The locations and frames are copied because the routine pauses between frames and the
        // originals may change. Fillings play one after another: two with four frames each take
        // eight waits. If one vanishes midway its waits still run.
        const auto locations = locationHolderManager->GetLocationHolders();
        for (const auto& location : locations) {
            engine::Ref<SpriteChangableItem> filling(FirstLooksUnder(location));
            if (!filling) continue;
            const auto frames = filling->additionalRollFrames;
            for (const auto& frame : frames) {
                if (filling) filling->ChangeImage(frame);
                co_await engine::Seconds(frameSeconds);
            }
        }
    }
    co_await engine::EndOfFrame();
    OnAnimationCompleted();
}

void RollablePlateCell::OnAnimationCompleted() {
    if (item) {
        // The lock is lifted before the raycast is switched on, the same order as after a landing.
        item->SetRaycastLock(false);
        item->MakeRaycast(true);
    }
    // Rolled, the wrap takes no more swipes: its dish alone answers a finger from now on.
    MakeRaycast(false);
    if (rootTransform && locationHolderManager) {
        // Preparing one item may change others under the root, so the list is gathered first and
        // each entry is tested before use.
        std::vector<engine::Ref<PreparedItem>> contents;
        for (auto* prepared : rootTransform->FindAllInChildren<PreparedItem>()) contents.emplace_back(prepared);
        for (const auto& prepared : contents) {
            if (!prepared) continue;
            locationHolderManager->SetLocationHoldersPrepareCondition(true);
            prepared->SetItemAsPrepared();
        }
    }
    SetCustomerRolledOrderImages();
    OnRolled.Invoke();
    if (placedItem) placedItem->OnShownOnCustomer.Invoke();
    TutorialLink::Report(tutorial::TutorialEvent::ItemUnlocked, rootTransform.Get(), nullptr);
}

// Placement.

bool RollablePlateCell::PlaceTheItem(DragAndDropItem* draggedItem, bool isDragged) {
    // Goes before the base placement, which can refresh the wrap's sprite at once and should then
    // find the new looks in place.
    ChangeRollFrames(draggedItem);
    engine::Ref<DragAndDropItem> offered(draggedItem);
    if (!PlateCell::PlaceTheItem(draggedItem, isDragged)) return false;
    placedItem = offered;
    return true;
}

void RollablePlateCell::ChangeRollFrames(DragAndDropItem* dragAndDropItem) {
    auto* filling = dynamic_cast<SpriteChangableItem*>(dragAndDropItem);
    if (!filling || filling->additionalRollFrames.empty()) return;
    rollFrames = filling->additionalRollFrames;
    if (filling->additionalServeSprites.empty() || !plateItem) return;
    // One sprite is used for all three looks, so the wrap looks the same in each of them; a later
    // filling with serve sprites replaces it.
    const engine::SpriteName& look = filling->additionalServeSprites.front();
    plateItem->preparedInHandSprite = look;
    plateItem->preparedSprite = look;
    plateItem->readyToServeSprite = look;
}

engine::Routine RollablePlateCell::RunAnimationAndArrangePlacement(engine::Ref<DragAndDropItem> draggedItem,
                                                                   engine::Ref<LocationHolder> locHolder) {
    // Shut for the length of the landing, so a swipe cannot roll the wrap while a filling is still
    // on its way.
    MakeRaycast(false);
    raycastLock = true;
    co_await PlateCell::RunAnimationAndArrangePlacement(draggedItem, locHolder);
    // A wrap rolled meanwhile (another filling's landing ended first) needs no swipe any more and
    // may already lie on a tray, where its cell would take the tray's taps.
    if (rolled) co_return;
    // The dish cannot be served unrolled.
    if (item) item->LockRaycast(false);
    raycastLock = false;
    MakeRaycast(true);
}

void RollablePlateCell::ChangeTheSpriteOfTheItem(DragAndDropItem* draggedItem) {
    PlateCell::ChangeTheSpriteOfTheItem(draggedItem);
    // The wrap's own look is refreshed too, since ChangeRollFrames may have given it new sprites.
    if (plateItem) plateItem->ChangeSpriteOnEndDrag(true);
}

// Order copies and matching.

void RollablePlateCell::SetOnCustomer() {
    // Raised while rolled is still false, unlike after a swipe, where the flag is set first.
    OnRolled.Invoke();
    rolled = true;
    SetCustomerRolledOrderImages();
}

void RollablePlateCell::SetCustomerRolledOrderImages() {
    if (!locationHolderManager) return;
    for (const auto& location : locationHolderManager->GetLocationHolders()) {
        SpriteChangableItem* filling = FirstLooksUnder(location);
        // A filling without a rolled sprite keeps its present image.
        if (filling && !filling->rolledSprite.Empty()) filling->ChangeImage(filling->rolledSprite);
    }
}

bool RollablePlateCell::Equals(const DragAndDropItem* other) {
    if (other && other->RootTransform()) {
        if (auto* otherWrap = other->RootTransform()->FindInChildren<RollablePlateCell>()) {
            engine::Log::Info("rollable : {}", BoolText(rolled));
            engine::Log::Info("other rollable :{}", BoolText(otherWrap->rolled));
            // Only the served wrap's state decides; this one's is just logged. An item that is no
            // wrap goes straight to the plate comparison.
            if (!otherWrap->rolled) return false;
        }
    }
    return PlateCell::Equals(other);
}

}  // namespace kitchen
