/*
 * Turns a tap into a timed preparation that ends by creating items through the base class. OnTap
 * picks the length, StartPreparation clears whatever was running and starts
 * PrepareItemsBeforeCreating, and that routine counts down, moves the clock, fills the cells and
 * announces the end. waitingTimeLeft doubles as the busy flag: above zero, further taps are
 * ignored. soundKilled mutes the sounds from a mechanics reset until the next game start.
 */
#include "SlotPreparedOneTapCell.h"

#include "LavasAnimator.h"
#include "PlayConditions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "level/GamePlayController.h"
#include "shell/effects/ParticleAnimator.h"
#include "shell/effects/RotationLoops.h"
#include "shell/sound/SoundEffectHolder.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(SlotPreparedOneTapCell);

namespace {

// Posts on the given object, the same one StopTheSounds names, so that a stop addresses this
// dispenser's sound. An unset emitter stays silent.
void Fire(const engine::Ref<engine::AudioEmitter>& sound, const engine::Object& object) {
    if (sound) engine::Audio::Post(sound->event.value, &object);
}

}  // namespace

void SlotPreparedOneTapCell::Describe(engine::Fields<SlotPreparedOneTapCell>& fields) {
    fields.Inherit<SlotUpgradableOneTapCell>();
    fields("OnInitialized", &SlotPreparedOneTapCell::OnInitialized)("OnPrepare", &SlotPreparedOneTapCell::OnPrepare);
    fields("OnEndOfPrepared", &SlotPreparedOneTapCell::OnEndOfPrepared);
    fields("preparationTimerClockParent", &SlotPreparedOneTapCell::preparationTimerClockParent);
    fields.Call("DestoyOnItemDrop", &SlotPreparedOneTapCell::DestoyOnItemDrop);
}

void SlotPreparedOneTapCell::Awake() {
    SlotUpgradableOneTapCell::Awake();
    if (!preparationTimerClockParent) return;
    // The clock's parts are found by child name. If one is renamed the countdown still runs, but
    // without its disc or hand.
    if (auto* timer = preparationTimerClockParent->Find("PreparationTimer"))
        preparationTimer = timer->Get<engine::Image>();
    indicator = preparationTimerClockParent->Find("Indicator");
}

void SlotPreparedOneTapCell::Start() {
    SlotUpgradableOneTapCell::Start();
    preparationAnim = GetObject().FindInChildren<shell::ParticleAnimator>(true);
    if (preparationAnim) preparationAnim->GetObject().SetActive(false);
    pickleAnim = GetObject().FindInChildren<shell::TransformRotationAnimator>(true);
    lavasAnim = GetObject().FindInChildren<LavasAnimator>(true);
    soundEffectHolder = GetObject().Get<shell::SoundEffectHolder>();
    if (soundEffectHolder) {
        preperationSound = soundEffectHolder->itemPreparationEffect;
        afterPreparedSound = soundEffectHolder->itemAfterPrepPlaced;
        beforePreparedSound = soundEffectHolder->itemPrepared;
    }
    fillAllCells = true;
}

void SlotPreparedOneTapCell::OnEnable() {
    SlotUpgradableOneTapCell::OnEnable();
    GamePlayController::OnGameStart.Add(this, &SlotPreparedOneTapCell::ResetTheValues);
    GamePlayController::OnGamePause.Add(this, &SlotPreparedOneTapCell::StopTheSounds);
    GamePlayController::OnResetGameMechanics.Add(this, &SlotPreparedOneTapCell::OnResetGameMechanics);
}

void SlotPreparedOneTapCell::OnDisable() {
    SlotUpgradableOneTapCell::OnDisable();
    GamePlayController::OnGameStart.Remove(this, &SlotPreparedOneTapCell::ResetTheValues);
    GamePlayController::OnGamePause.Remove(this, &SlotPreparedOneTapCell::StopTheSounds);
    GamePlayController::OnResetGameMechanics.Remove(this, &SlotPreparedOneTapCell::OnResetGameMechanics);
}

void SlotPreparedOneTapCell::OnResetGameMechanics() {
    // This leaves waitingTimeLeft as it is; ResetTheValues puts it back to -1 at game start.
    StopPreparation();
    KillTheSounds();
}

void SlotPreparedOneTapCell::ResetTheValues() {
    OnInitialized.Invoke();
    soundKilled = false;
    waitingTimeLeft = -1;
    HideClock();
    if (indicator) indicator->Edit().rotation = glm::vec3(0);
}

void SlotPreparedOneTapCell::OnTap() {
    if (waitingTimeLeft > 0) return;
    // The tutorial's fixed 4 seconds win over instant cook, and instant cook over the slot's own
    // time. Without a slot group this is 0, which becomes one step, so timerDivider is above zero
    // when the clock divides by it.
    float seconds = targetSlotParent ? static_cast<float>(targetSlotParent->ItemPreparationTime()) : 0;
    if (PlayConditions::TutorialActive())
        seconds = kTutorialSeconds;
    else if (PlayConditions::InstantCook())
        seconds = kStep;
    // A slot without a positive time still prepares, in one step.
    if (seconds <= 0) seconds = kStep;
    timerDivider = seconds;
    waitingTimeLeft = seconds;
    StartPreparation();
    PlayConditions::Report(tutorial::TutorialEvent::CellTapped, &GetObject(), nullptr);
}

void SlotPreparedOneTapCell::StartPreparation() {
    // This also fires OnInitialized, so it has to come before OnPrepare: listeners hear the reset
    // first and the start last.
    StopPreparation();
    if (!ActiveAndEnabled() || waitingTimeLeft <= 0) return;
    preparationEnumInstance = StartRoutine(PrepareItemsBeforeCreating());
    OnPrepare.Invoke();
}

void SlotPreparedOneTapCell::StopPreparation() {
    OnInitialized.Invoke();
    StopRoutine(preparationEnumInstance);
    StopEffects();
    StopTheSounds();
}

void SlotPreparedOneTapCell::StopEffects() {
    if (preparationAnim) preparationAnim->GetObject().SetActive(false);
    if (pickleAnim) pickleAnim->StopSpriteAnimation();
    if (lavasAnim) lavasAnim->StopSpriteAnimation();
}

void SlotPreparedOneTapCell::HideClock() {
    if (preparationTimerClockParent) preparationTimerClockParent->SetActive(false);
    if (preparationTimer) preparationTimer->SetFillAmount(0);
}

engine::Routine SlotPreparedOneTapCell::PrepareItemsBeforeCreating() {
    if (preparationAnim) {
        preparationAnim->GetObject().SetActive(true);
        preparationAnim->PlayAnim();
    }
    // A countdown of a single step, as with instant cook, doesn't show the clock.
    if (preparationTimerClockParent && waitingTimeLeft > kStep) {
        preparationTimerClockParent->SetActive(true);
        if (preparationTimer) preparationTimer->SetFillAmount(0);
        if (indicator) indicator->Edit().rotation = glm::vec3(0);
    }
    if (pickleAnim) pickleAnim->StartSpriteAnimation();
    if (lavasAnim) lavasAnim->StartSpriteAnimation();
    if (!soundKilled) Fire(beforePreparedSound, GetObject());
    PlayTheSounds();
    while (waitingTimeLeft > 0) {
        co_await engine::Seconds(kStep);
        waitingTimeLeft -= kStep;
        // The shares add up to one full turn whatever the length: at 4 seconds each step adds 0.1
        // / 4 = 0.025 of the disc and turns the hand by 36 / 4 = 9 degrees, over about 40 steps.
        if (preparationTimer) preparationTimer->SetFillAmount(preparationTimer->fillAmount + kStep / timerDivider);
        if (indicator) indicator->SetRotationZ(indicator->GetTransform().rotation.z - kClockDegrees / timerDivider);
    }
    HideClock();
    // The result may be empty or begin with a null item, and then the tutorial hears nothing;
    // otherwise only the first item is reported.
    const auto created = CreateTheItemInSuitableCell();
    if (!created.empty() && created.front())
        PlayConditions::Report(tutorial::TutorialEvent::ItemUnlocked, created.front().Get(), nullptr);
    if (!soundKilled) Fire(afterPreparedSound, GetObject());
    StopEffects();
    // Cleared before the event, so that a listener asking IsPreparing already gets false.
    preparationEnumInstance = {};
    OnEndOfPrepared.Invoke();
    StopTheSounds();
}

void SlotPreparedOneTapCell::PlayTheSounds() {
    StopTheSounds();
    if (!soundKilled) Fire(preperationSound, GetObject());
}

void SlotPreparedOneTapCell::Upgrade() {
    // Refreshes the slot group before the base class upgrades. A countdown already running keeps
    // the length OnTap copied; the next tap reads the time anew.
    if (targetSlotParent) targetSlotParent->UpdateDataValues();
    SlotUpgradableOneTapCell::Upgrade();
}

// Unlike a pause, which only stops the current preparation sound, this also keeps later sounds
// silent until ResetTheValues.
void SlotPreparedOneTapCell::KillTheSounds() {
    StopTheSounds();
    soundKilled = true;
}

void SlotPreparedOneTapCell::StopTheSounds(int transitionDuration) {
    if (preperationSound) engine::Audio::StopEvent(preperationSound->event.value, &GetObject(), transitionDuration);
}

void SlotPreparedOneTapCell::DestoyOnItemDrop() {
    auto* item = DragAndDropItem::draggedItem.Get();
    auto* source = DragAndDropItem::attachedCell.Get();
    if (!item || !source || source->cellType == DragAndDropCell::CellType::UnlimitedSource) return;
    // Set first, so that the item already counts as dropped while EndDragJob runs. Removal comes
    // last because the drag is ended through the same item.
    DragAndDropItem::isDropped = true;
    item->EndDragJob();
    item->RemoveTheItem();
}

}  // namespace kitchen
