#pragma once
// The cutting board: an item is cut by a number of taps that follows the board's slot level.

#include <string>

#include "engine/audio/AudioEmitter.h"
#include "engine/ui/PointerHandlers.h"
#include "kitchen/core/IUpgradable.h"
#include "kitchen/holders/LockCell.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace kitchen {

class TapBehaviour;

// Locks a cuttable item and counts the player's taps on the board: each tap chops with sound,
// puffs and an animation, the item steps through its cutting pictures, and the last tap turns it
// into its after-tap kind (or keeps it) and unlocks it. An item carrying a plate waits until the
// plate is full before the cutting begins.
class TapBoardCell : public LockCell, public engine::ClickHandler, public IUpgradable {
public:
    static constexpr int kPictureSteps = 3;

    static void Describe(engine::Fields<TapBoardCell>& fields);

    int TapCounter() const { return tapCounter; }
    int TapAmount() const { return tapAmount; }
    int TapDivider() const { return tapDivider; }
    bool ReadyToStartTap() const { return readyToStartTap; }

    bool PlaceItemForCells(DragAndDropItem* draggedItem) override;
    void OnPointerEnterScaleJobs() override {}
    void OnPointerExitJobs() override {}
    void Flushed() override;
    void StartOrEndTutorial(data::FoodTypeData foodType, SlotType noticeSlot, bool condition) override;
    bool CanAcceptItem(DragAndDropItem* draggedItem) override;
    void LockItem(DragAndDropItem* draggedItem) override;
    void UnlockItem(DragAndDropItem* draggedItem) override;

    // A tap on the board.
    void OnClick(const engine::PointerEvent& eventData) override;
    void Upgrade() override;
    std::string GetPrefabName() override;
    engine::SpriteName GetSprite() const;
    bool NoMultiplierForUpgradeMenu() const { return true; }

    DragAndDropItem* CreateAfterTapItem(TapBehaviour& cut);
    engine::Object* SpawnTheFood(data::FoodTypeData foodType);
    void SetLocationHolderPrepStatus(DragAndDropItem* draggedItem, bool setTo);
    void PlayTapSoundEffect();

    // The taps per picture step of a tap amount: the larger of a third and the remainder.
    static int DividerFor(int tapAmount);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlateFilled();
    // The cut result keeps the price of what was cut.
    void KeepPrice(DragAndDropItem& item, int price);
    engine::Routine HoldPrice(engine::Ref<DragAndDropItem> item, int price);
    void ShowNextPicture();
    void SwingAnimator();

    engine::Ref<engine::Image> upgradeImage;
    engine::Ref<TapBehaviour> tapBehaviour;
    engine::Ref<engine::Animator> TapAnimator;
    engine::Ref<engine::Animator> foundAnimator;
    int tapCounter = 0;
    bool readyToStartTap = false;
    engine::Ref<engine::AudioEmitter> tapBoardSoundEffect;
    int tapAmount = 1;
    int tapDivider = 0;
    int spriteIndex = 0;
    engine::Ref<engine::Object> waitingPlate;
    int plateListener = 0;
};

}  // namespace kitchen
