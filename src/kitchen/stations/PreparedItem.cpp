/*
 * Carries a food item from its raw look through cooking to its prepared look. A station calls
 * BeforePreparationJobs when its countdown starts and SetItemAsPrepared when it ends; between the
 * two, prepareLock keeps the item from being made tappable. The isPrepared flag then decides
 * sprites, placing sounds, order matching and whether a station accepts the item again. Items are
 * reused, so OnEnable restores the sprites saved in Awake and clears the flags. The invisible
 * variant runs the same steps and changes only the image's colour.
 */
#include "PreparedItem.h"

#include "CookingSpriteAnimator.h"
#include "PlayConditions.h"
#include "PreparedItemCell.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "shell/sound/SoundEffectHolder.h"
#include "shell/sound/SoundManagerWwise.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(PreparedItem);
ENGINE_TYPE(InvisiblePreparedItem);

namespace {

void FireOn(const engine::Ref<engine::AudioEmitter>& sound, const engine::Object& object) {
    if (sound) engine::Audio::Post(sound->event.value, &object);
}

void StopOn(const engine::Ref<engine::AudioEmitter>& sound, const engine::Object& object, int transitionDuration) {
    if (sound) engine::Audio::StopEvent(sound->event.value, &object, transitionDuration);
}

// The variant at `index` when the array has one, else the look the item woke with.
engine::SpriteName Variant(const std::vector<engine::SpriteName>& sprites, int index,
                           const engine::SpriteName& initial) {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned number. With
    // two variants, indexes 0 and 1 pick from the array, while -1 and 2 give the initial sprite.
    return index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)] : initial;
}

}  // namespace

void PreparedItem::Describe(engine::Fields<PreparedItem>& fields) {
    fields.Inherit<SpriteChangableItem>();
    fields("OnItemPreparation", &PreparedItem::OnItemPreparation);
    fields("OnItemAfterPreparation", &PreparedItem::OnItemAfterPreparation);
    fields("beforePreparedSprite", &PreparedItem::beforePreparedSprite)("preparedSprite",
                                                                        &PreparedItem::preparedSprite);
    fields("preparedInHandSprite", &PreparedItem::preparedInHandSprite);
    fields("additionalBeforePreparedSprites", &PreparedItem::additionalBeforePreparedSprites);
    fields("additionalPreparedSprites", &PreparedItem::additionalPreparedSprites);
    fields("additionalPreparedInHandSprites", &PreparedItem::additionalPreparedInHandSprites);
    fields("animationHolder", &PreparedItem::animationHolder);
    fields.Call("InPreparationEventInvoke", &PreparedItem::InPreparationEventInvoke);
}

void PreparedItem::Awake() {
    SpriteChangableItem::Awake();
    // Saved once, before SetSpriteIndex can overwrite the working sprites with a variant.
    initialBeforePreparedSprite = beforePreparedSprite;
    initialPreparedSprite = preparedSprite;
    initialPreparedInHandSprite = preparedInHandSprite;
    // Without a holder from the scene, the animator is searched for below the item's parent.
    if (!animationHolder) animationHolder = GetObject().Parent();
    if (animationHolder && animationHolder->ChildCount() > 0)
        cookingSpriteAnimator = animationHolder->FindInChildren<CookingSpriteAnimator>(true);
    if (auto* holder = SoundEffects()) {
        // A sound missing from the holder leaves the present one untouched.
        if (holder->itemPreparationEffect) preperationSound = holder->itemPreparationEffect;
        if (holder->itemAfterPrepPlaced) afterPreparationPlacedSound = holder->itemAfterPrepPlaced;
    }
}

void PreparedItem::OnEnable() {
    SpriteChangableItem::OnEnable();
    // Undoes the variant that SetSpriteIndex may have chosen during an earlier use of this object.
    beforePreparedSprite = initialBeforePreparedSprite;
    preparedSprite = initialPreparedSprite;
    preparedInHandSprite = initialPreparedInHandSprite;
    // Each subscription here has its removal in OnDisable; one left behind would call into a
    // disabled item.
    GamePlayController::OnGamePause.Add(this, &PreparedItem::OnGamePause);
    GamePlayController::OnResetGameMechanics.Add(this, &PreparedItem::KillTheSounds);
    GamePlayController::OnEndOfGame.Add(this, &PreparedItem::KillTheSounds);
    ResetVariables();
    StopCookingAnimation();
}

void PreparedItem::OnDisable() {
    SpriteChangableItem::OnDisable();
    GamePlayController::OnGamePause.Remove(this, &PreparedItem::OnGamePause);
    GamePlayController::OnResetGameMechanics.Remove(this, &PreparedItem::KillTheSounds);
    GamePlayController::OnEndOfGame.Remove(this, &PreparedItem::KillTheSounds);
}

void PreparedItem::ResetVariables() {
    // Lifts the mute left by KillTheSounds, which otherwise lasts for the rest of this use of the
    // item.
    soundKilled = false;
    // Cleared before the base reset, because MakeRaycast ignores requests while the lock is held.
    prepareLock = false;
    isPrepared = false;
    SpriteChangableItem::ResetVariables();
}

bool PreparedItem::CheckPreparationAvailability() const {
    return !isPrepared && CurrentTypeID().foodTypePart1 != data::FoodType_Part1::Garbage;
}

PreparedItemCell* PreparedItem::Station() const {
    // The station is looked for below the object that holds the item's root, so an item whose root
    // has no parent has none.
    auto* root = RootTransform();
    auto* parent = root ? root->Parent() : nullptr;
    return parent ? parent->FindInChildren<PreparedItemCell>() : nullptr;
}

void PreparedItem::BeforePreparationJobs() {
    ChangeImage(beforePreparedSprite);
    // Must come before the lock: with prepareLock already set, MakeRaycast would return at once
    // and the item would stay tappable while it cooks.
    MakeRaycast(false);
    prepareLock = true;
    PlayPreparationSound();
    // Items on a rolled wrap or on a plate have no station of their own.
    if (auto* station = Station()) station->CellAnimationForPreparedItem(true);
}

void PreparedItem::SetItemAsPrepared() {
    // The lock is released first for the same reason, or the next call could not turn taps on
    // again.
    prepareLock = false;
    MakeRaycast(true);
    ChangeImage(preparedSprite);
    // Set before OnItemAfterPreparation fires, so its listeners already see a prepared item.
    isPrepared = true;
    inHandSprite = preparedInHandSprite;
    StopTheSounds();
    OnItemAfterPreparation.Invoke();
    if (auto* station = Station()) station->CellAnimationForPreparedItem(false);
}

void PreparedItem::PlayPreparationSound() {
    // The running sound is stopped first, so that starting twice does not layer two loops.
    StopTheSounds();
    if (!soundKilled) FireOn(preperationSound, GetObject());
}

void PreparedItem::KillTheSounds() {
    StopTheSounds();
    // Blocks later PlayPreparationSound calls until ResetVariables clears it. OnGamePause only
    // stops the sound, so cooking after a pause may sound again.
    soundKilled = true;
}

void PreparedItem::StopTheSounds(int transitionDuration) {
    StopOn(preperationSound, GetObject(), transitionDuration);
}

void PreparedItem::MakeRaycast(bool condition) {
    // While cooking, requests to turn taps on and to turn them off are both dropped.
    if (prepareLock) return;
    SpriteChangableItem::MakeRaycast(condition);
}

void PreparedItem::OnPlaceItemSound() {
    auto* holder = SoundEffects();
    if (!holder) {
        PlayConditions::PostSound(shell::SoundManagerWwise::ingredient_put, GetObject());
        return;
    }
    // With a holder the choice follows the state. An emitter missing there means silence, not the
    // general placing sound used above.
    FireOn(isPrepared ? holder->itemAfterPrepPlaced : holder->itemPlaced, GetObject());
}

void PreparedItem::CreatedInCustomerOrderJobs(bool onlyMainParent) {
    SpriteChangableItem::CreatedInCustomerOrderJobs(onlyMainParent);
    ChangeImage(readyToServeSprite);
    StopCookingAnimation();
    // An ordered item was not cooked on a station, so it is marked by hand; otherwise Equals would
    // refuse the cooked item served for it.
    isPrepared = true;
}

void PreparedItem::BeginDragJob(const engine::PointerEvent& eventData) {
    SpriteChangableItem::BeginDragJob(eventData);
    // Picking the item up passes a transition of 1, where the other stops pass 0.
    StopTheSounds(1);
    StopCookingAnimation();
}

void PreparedItem::ChangeSpriteOnEndDrag(bool isDropped) {
    // A failed drop brings back the look from before the drag. After a successful one, a prepared
    // item shows its serving sprite and a raw one its raw sprite.
    if (!isDropped) {
        ChangeImage(beforeDragSprite);
        return;
    }
    ChangeImage(isPrepared ? readyToServeSprite : beforePreparedSprite);
}

void PreparedItem::CloneTheDraggedItem() {
    SpriteChangableItem::CloneTheDraggedItem();
    ChangeImage(isPrepared ? preparedSprite : beforePreparedSprite);
}

bool PreparedItem::SetSpriteIndex(int index) {
    // When the base refuses the index, the three preparation sprites stay as they are.
    if (!SpriteChangableItem::SetSpriteIndex(index)) return false;
    // Each array falls back by itself, so an item may have variants for one look and keep the
    // initial sprite for the others.
    beforePreparedSprite = Variant(additionalBeforePreparedSprites, index, initialBeforePreparedSprite);
    preparedSprite = Variant(additionalPreparedSprites, index, initialPreparedSprite);
    preparedInHandSprite = Variant(additionalPreparedInHandSprites, index, initialPreparedInHandSprite);
    return true;
}

bool PreparedItem::Equals(const DragAndDropItem* other) const {
    if (!other) return false;
    const auto* prepared = other->GetObject().Get<PreparedItem>();
    // A raw item never matches a prepared one of the same food, and an item without this component
    // matches neither.
    if (!prepared || prepared->isPrepared != isPrepared) return false;
    return SpriteChangableItem::Equals(other);
}

void PreparedItem::StopCookingAnimation() {
    if (cookingSpriteAnimator) cookingSpriteAnimator->StopSpriteAnimation();
}

void InvisiblePreparedItem::Describe(engine::Fields<InvisiblePreparedItem>& fields) {
    fields.Inherit<PreparedItem>();
}

void InvisiblePreparedItem::OnEnable() {
    PreparedItem::OnEnable();
    // Done after the base has set up the item. Only the colour changes, so the object stays active
    // and can still be cooked.
    if (auto* image = ItemImage()) image->color = engine::Color{0, 0, 0, 0};
}

void InvisiblePreparedItem::SetItemAsPrepared() {
    PreparedItem::SetItemAsPrepared();
    if (auto* image = ItemImage()) image->color = engine::Color{1, 1, 1, 1};
}

}  // namespace kitchen
