/*
 * Turns a placed item into its cut form after a set number of clicks. LockItem starts a cut by
 * zeroing the counters, and either opens the board for taps at once or waits for OnPlateFilled
 * when the item carries a plate. OnClick then counts the taps, steps the pictures and, on the last
 * one, passes the result of CreateAfterTapItem to UnlockItem. Upgrade supplies the tap count and
 * the picture divider from the slot table, and Flushed drops what belongs to the current item.
 */
#include "TapBoardCell.h"

#include <algorithm>

#include "PlayConditions.h"
#include "TapBehaviour.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/SpriteChangableItem.h"
#include "kitchen/plates/LocationHolderManager.h"
#include "kitchen/plates/PlateCell.h"
#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

ENGINE_TYPE(TapBoardCell);

void TapBoardCell::Describe(engine::Fields<TapBoardCell>& fields) {
    fields.Inherit<LockCell>();
    fields("upgradeImage", &TapBoardCell::upgradeImage)("TapAnimator", &TapBoardCell::TapAnimator);
    fields("tapBoardSoundEffect", &TapBoardCell::tapBoardSoundEffect);
    fields.Call("Upgrade", &TapBoardCell::Upgrade).Call("PlayTapSoundEffect", &TapBoardCell::PlayTapSoundEffect);
}

// The board registers before its first Upgrade, and OnDestroy takes it off the same register
// again.
void TapBoardCell::Start() {
    PlayConditions::RegisterUpgradable(*this);
    Upgrade();
}

void TapBoardCell::OnDestroy() {
    LockCell::OnDestroy();
    PlayConditions::UnregisterUpgradable(*this);
}

// An amount of 6 gives max(2, 0) = 2, 5 gives max(1, 2) = 2 and 1 gives max(0, 1) = 1. The
// remainder keeps amounts below three from yielding 0, apart from an amount of 0 itself.
int TapBoardCell::DividerFor(int amount) {
    return std::max(amount / kPictureSteps, amount % kPictureSteps);
}

bool TapBoardCell::CanAcceptItem(DragAndDropItem* draggedItem) {
    if (HoldsActiveItem() || !draggedItem) return false;
    // An item without a TapBehaviour has nothing to cut. The static attachedCell must also be set,
    // so an item that comes from no cell is turned away before the base class is asked.
    if (!draggedItem->GetObject().Get<TapBehaviour>() || !DragAndDropItem::attachedCell) return false;
    return LockCell::CanAcceptItem(draggedItem);
}

bool TapBoardCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    return CanAcceptItem(draggedItem) && LockCell::PlaceItemForCells(draggedItem);
}

void TapBoardCell::LockItem(DragAndDropItem* draggedItem) {
    LockCell::LockItem(draggedItem);
    MakeRaycast(true);
    // The counters belong to one cut. Left over from the previous item, they would shift the
    // picture steps and the tap at which OnClick finishes.
    tapCounter = 0;
    spriteIndex = 0;
    tapBehaviour = draggedItem ? draggedItem->GetObject().Get<TapBehaviour>() : nullptr;
    SetLocationHolderPrepStatus(draggedItem, false);
    auto* root = draggedItem ? draggedItem->RootTransform() : nullptr;
    if (auto* plate = root ? root->FindInChildren<PlateCell>() : nullptr) {
        // The player first fills the plate on the board.
        plate->SetRaycastLock(false);
        plate->MakeRaycast(true);
        // The plate is remembered together with its listener id, because both OnPlateFilled and
        // Flushed need the pair to unsubscribe. Returning here skips the line that opens the board
        // for taps.
        waitingPlate = &plate->GetObject();
        plateListener = plate->OnAllItemsPlaced.AddListener([this] { OnPlateFilled(); }, LifeFlag());
        return;
    }
    readyToStartTap = true;
    if (TapAnimator) TapAnimator->Play("idle");
}

void TapBoardCell::OnPlateFilled() {
    auto* plate = waitingPlate ? waitingPlate->Get<PlateCell>() : nullptr;
    if (plate) {
        // The listener goes first, then the plate is closed to the pointer again, which undoes the
        // two calls made in LockItem.
        plate->OnAllItemsPlaced.RemoveListener(plateListener);
        plate->MakeRaycast(false);
        plate->SetRaycastLock(true);
    }
    waitingPlate.Reset();
    readyToStartTap = true;
    if (TapAnimator) {
        TapAnimator->Play("idle");
        return;
    }
    // A board without an animator of its own borrows one from the tree around the cut item.
    // foundAnimator records the loan so that Flushed knows to give it back.
    auto* root = tapBehaviour ? tapBehaviour->GetObject().Parent() : nullptr;
    foundAnimator = root ? root->FindInChildren<engine::Animator>() : nullptr;
    if (foundAnimator) TapAnimator = foundAnimator;
}

void TapBoardCell::OnClick(const engine::PointerEvent&) {
    // Clicks count for nothing while the board is empty or its plate is still being filled.
    if (!tapBehaviour || !readyToStartTap) return;
    tapBehaviour->PlayTapStartSound();
    PlayTapSoundEffect();
    for (const auto& effect : tapBehaviour->GetTapEffects()) {
        if (!effect) continue;
        // A puff still running from the last tap is stopped so that quick taps each start it
        // afresh.
        if (effect->IsPlaying()) effect->Stop();
        effect->Play();
    }
    // The counter moves before the animation and the picture, since both work from the number of
    // the current tap.
    ++tapCounter;
    SwingAnimator();
    ShowNextPicture();
    if (tapCounter != tapAmount) return;
    auto* result = CreateAfterTapItem(*tapBehaviour);
    auto* root = result ? result->RootTransform() : nullptr;
    UnlockItem(root ? DragAndDropItem::GetMainItem(root) : result);
}

void TapBoardCell::SwingAnimator() {
    if (!TapAnimator) return;
    // Odd taps swing left and even taps right. The opposite flag is cleared in the same call, so
    // the two are not left set together.
    const bool left = tapCounter % 2 == 1;
    TapAnimator->SetBool(left ? "LeftClick" : "RightClick", true);
    TapAnimator->SetBool(left ? "RightClick" : "LeftClick", false);
}

void TapBoardCell::ShowNextPicture() {
    // A board that never read its slot level counts every tap as a picture step.
    const int divider = tapDivider > 0 ? tapDivider : 1;
    // With 6 taps and a divider of 2, taps 2, 4 and 6 show pictures 0, 1 and 2. With 5 taps the
    // divider is also 2, so just taps 2 and 4 change the picture.
    if (tapCounter % divider != 0) return;
    const auto& pictures = tapBehaviour->OnBoardSprites;
    if (!TapBehaviour::ValidateBoardSprites(pictures)) return;
    const int last = static_cast<int>(pictures.size()) - 1;
    tapBehaviour->ApplyBoardSprite(std::min(spriteIndex, last));
    // The index stops at the last picture, so further steps repeat it rather than run past the
    // list.
    if (spriteIndex < last) ++spriteIndex;
}

DragAndDropItem* TapBoardCell::CreateAfterTapItem(TapBehaviour& cut) {
    DragAndDropItem* result = cut.GetObject().Get<DragAndDropItem>();
    if (!cut.KeepTheSameFoodType) {
        // Without an item of the after-tap kind the cut item itself stays, and is freed.
        engine::Object* spawned = SpawnTheFood(cut.afterTapType);
        if (auto* fresh = spawned ? DragAndDropItem::GetMainItem(spawned) : nullptr) {
            if (result) {
                // The price is read while the cut item is still in place, before RemoveTheItem
                // lets it go.
                KeepPrice(*fresh, result->GetPriceOfTheItem());
                result->RemoveTheItem();
            }
            result = fresh;
        }
    }
    // Reverses the false that LockItem set, on whichever item leaves the board: the new one or the
    // kept one.
    SetLocationHolderPrepStatus(result, true);
    return result;
}

void TapBoardCell::KeepPrice(DragAndDropItem& item, int price) {
    item.SetPriceOfTheItem(price);
    StartRoutine(HoldPrice(item, price));
}

// A new pool member reads its price from the table when it starts, later in the frame of the tap.
engine::Routine TapBoardCell::HoldPrice(engine::Ref<DragAndDropItem> item, int price) {
    co_await engine::EndOfFrame();
    // The item may have gone by the end of the frame, hence the test of the reference.
    if (item) item->SetPriceOfTheItem(price);
}

engine::Object* TapBoardCell::SpawnTheFood(data::FoodTypeData foodType) {
    engine::Object* spawned = PlayConditions::SpawnItem(foodType);
    if (spawned && RootTransform()) ArrangeTransformSettings(*spawned, *RootTransform());
    return spawned;
}

void TapBoardCell::SetLocationHolderPrepStatus(DragAndDropItem* draggedItem, bool setTo) {
    auto* root = draggedItem ? draggedItem->RootTransform() : nullptr;
    if (auto* manager = root ? root->FindInChildren<LocationHolderManager>() : nullptr)
        manager->SetLocationHoldersPrepareCondition(setTo);
}

void TapBoardCell::UnlockItem(DragAndDropItem* draggedItem) {
    // The board stops taking the pointer even when there is no item to release.
    MakeRaycast(false);
    if (draggedItem) LockCell::UnlockItem(draggedItem);
}

void TapBoardCell::PlayTapSoundEffect() {
    if (tapBoardSoundEffect) {
        engine::Audio::Post(tapBoardSoundEffect->event.value, &GetObject());
        return;
    }
    PlayConditions::PostSound(shell::SoundManagerWwise::tap_cut, GetObject());
}

void TapBoardCell::Upgrade() {
    const int level = PlayConditions::UpgradeLevel(data::EnumName(slotType));
    if (level < 1) return;
    const auto* common = data::CommonDataManager::Instance.Get();
    const auto* map = common ? common->dataManager.get() : nullptr;
    if (!map || !map->SlotInfoList()) {
        engine::Log::Error("TapBoardCell: There is a problem with ItemInfoList Data");
        return;
    }
    for (const auto& row : map->SlotInfoList()->SlotInfos) {
        if (row.SlotType != slotType) continue;
        // A level beyond the design rows keeps the values the board has.
        if (static_cast<size_t>(level) > row.FirstDetail.size()) return;
        // Levels count from 1 and the details from 0, so level 2 reads FirstDetail[1]. The divider
        // is derived from the amount and has to be renewed with it.
        tapAmount = row.FirstDetail[static_cast<size_t>(level - 1)];
        tapDivider = DividerFor(tapAmount);
        return;
    }
}

std::string TapBoardCell::GetPrefabName() {
    return data::EnumName(slotType);
}

engine::SpriteName TapBoardCell::GetSprite() const {
    return upgradeImage ? upgradeImage->sprite : engine::SpriteName{};
}

void TapBoardCell::Flushed() {
    LockCell::Flushed();
    // A plate still waiting here must not call back once it has gone elsewhere.
    if (auto* plate = waitingPlate ? waitingPlate->Get<PlateCell>() : nullptr)
        plate->OnAllItemsPlaced.RemoveListener(plateListener);
    waitingPlate.Reset();
    readyToStartTap = false;
    tapBehaviour.Reset();
    // A borrowed animator belongs to the item that is leaving, so it is let go. One assigned to
    // the board itself stays.
    if (foundAnimator) TapAnimator.Reset();
}

void TapBoardCell::StartOrEndTutorial(data::FoodTypeData, SlotType noticeSlot, bool condition) {
    if (!ActiveAndEnabled()) return;
    // While a tutorial notice for another slot is on, this board is closed to the pointer, and it
    // opens when that notice ends. A notice for its own slot works the other way round.
    if (noticeSlot != slotType) {
        MakeRaycast(!condition);
        return;
    }
    MakeRaycast(condition);
    if (condition) PlayConditions::AddTutorialized(RootTransform());
}

}  // namespace kitchen
