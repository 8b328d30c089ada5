/*
 * Takes an item through burning: BeforeBurnJobs runs when the burn countdown starts,
 * SetItemAsBurned when it ends, and the sound routines follow. The flag isBurned ties the parts
 * together, as the garbage check, the comparison with other items and the sprite change after a
 * drag all read it. Switching the item on clears it.
 */
#include "BurnableItem.h"

#include "CookingSpriteAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "shell/sound/SoundEffectHolder.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace kitchen {

ENGINE_TYPE(BurnableItem);

namespace {

// Sound-layer events that belong to no item go on the sound manager's own object.
void PostOnSoundLayer(std::string_view eventName) {
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get()) sounds->PlayEvent(eventName);
}

}  // namespace

void BurnableItem::Describe(engine::Fields<BurnableItem>& fields) {
    fields.Inherit<PreparedItem>();
    fields("OnItemBurnt", &BurnableItem::OnItemBurnt)("slowBurn", &BurnableItem::slowBurn);
    fields("burnedSprite", &BurnableItem::burnedSprite)("burnedInHandSprite", &BurnableItem::burnedInHandSprite);
    fields.Call("PlayBurnSound", &BurnableItem::PlayBurnSound);
    fields.Call("PlayBurntAlertSound", &BurnableItem::PlayBurntAlertSound);
}

void BurnableItem::Awake() {
    PreparedItem::Awake();
    burnableItemAnimator = GetObject().Get<engine::Animator>();
    if (auto* holder = SoundEffects(); holder && holder->itemBurnedEffect) burnedSound = holder->itemBurnedEffect;
}

void BurnableItem::OnEnable() {
    PreparedItem::OnEnable();
    isBurned = false;
}

bool BurnableItem::GetIsBurned() const {
    return isBurned && CurrentTypeID().foodTypePart1 == data::FoodType_Part1::Garbage;
}

// The burn sound is stopped on this item's object, but the alert was posted on the sound manager,
// so it is ended there, by posting an event of its own.
void BurnableItem::StopTheSounds(int transitionDuration) {
    PreparedItem::StopTheSounds(transitionDuration);
    if (burnedSound) engine::Audio::StopEvent(burnedSound->event.value, &GetObject(), transitionDuration);
    PostOnSoundLayer(shell::SoundManagerWwise::stop_burnt_alert);
}

void BurnableItem::BeforeBurnJobs() {
    StopTheSounds();
    if (cookingSpriteAnimator) cookingSpriteAnimator->StartSpriteAnimation();
}

void BurnableItem::SetItemAsBurned() {
    isBurned = true;
    ChangeImage(burnedSprite);
    // Only the first part of the type turns to garbage; the other parts keep their values, so the
    // burnt item still carries the rest of its former type.
    data::FoodTypeData burnt = CurrentTypeID();
    burnt.foodTypePart1 = data::FoodType_Part1::Garbage;
    SetCurrentTypeID(burnt);
    // Without a burnt sprite of its own for the hand, the item shows the plain burnt one while
    // carried.
    inHandSprite = burnedInHandSprite.Empty() ? burnedSprite : burnedInHandSprite;
    if (cookingSpriteAnimator) cookingSpriteAnimator->StopSpriteAnimation();
    if (slowBurn && ItemImage()) ItemImage()->color = engine::Color{1, 1, 1, kSlowBurnStartAlpha};
    OnItemBurnt.Invoke();
    if (slowBurn) StartRoutine(SlowBurnEffectBuldUp());
}

// Fades from half to full opacity. The start alpha is 0.5 * 255 = 127.5, cut to 127, so the image
// rises from the 0.2 set in SetItemAsBurned to about 0.5 when the fade first paints. The callback
// holds its own image reference and tests it at each step, so the image may vanish during the
// fade.
engine::Routine BurnableItem::SlowBurnEffectBuldUp() {
    engine::Ref<engine::Image> image = itemImage;
    const engine::Color32 from{255, 255, 255, static_cast<uint8_t>(kSlowBurnFadeFrom * 255)};
    const engine::Color32 to{255, 255, 255, 255};
    auto fade = shell::QuorvexLerpLikePro::LerpIEnumerator(kSlowBurnFadeSeconds, from, to, [image](engine::Color32 c) {
        if (image) image->color = c.ToColor();
    });
    co_await std::move(fade);
}

void BurnableItem::ChangeSpriteOnEndDrag(bool isDropped) {
    // A burnt item keeps its burnt look wherever it lands.
    if (isDropped && isBurned) return;
    PreparedItem::ChangeSpriteOnEndDrag(isDropped);
}

// A burnt and an unburnt item never match, and neither does an item without a BurnableItem
// component; only then does the base class compare the rest.
bool BurnableItem::Equals(const DragAndDropItem* other) const {
    if (!other) return false;
    const auto* burnable = other->GetObject().Get<BurnableItem>();
    if (!burnable || burnable->isBurned != isBurned) return false;
    return PreparedItem::Equals(other);
}

// A plain method that scene events can call; BurnableItemCell starts the routine itself instead.
void BurnableItem::PlayBurnSound() {
    StartRoutine(PlayBurnSoundEnum());
}

engine::Routine BurnableItem::PlayBurnSoundEnum() {
    StopTheSounds();
    if (burnedSound) engine::Audio::Post(burnedSound->event.value, &GetObject());
    co_await engine::Seconds(kSoundSeconds);
    StopTheSounds();
}

void BurnableItem::PlayBurntAlertSound() {
    StartRoutine(PlayBurntAlertSoundEnum());
}

engine::Routine BurnableItem::PlayBurntAlertSoundEnum() {
    StopTheSounds();
    PostOnSoundLayer(shell::SoundManagerWwise::burnt_alert);
    co_await engine::Seconds(kSoundSeconds);
    StopTheSounds();
}

}  // namespace kitchen
