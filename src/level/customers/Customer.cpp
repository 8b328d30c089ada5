/*
 * Drives a pooled customer figure: its mood, its pace, its walk and its return to the pool. Awake
 * collects the animator, moods and drawn figure; OnEnable then brings a reused figure back to a
 * happy mood, a fresh random pace and its starting position, and listens for the level reset until
 * OnDisable. A mood change shows one mood object, tells the animator and, for moods above happy,
 * plays the voice.
 */
#include "Customer.h"

#include "data/EnumName.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/Pools.h"
#include "engine/ui/Graphic.h"
#include "level/CustomerMood.h"
#include "level/GamePlayController.h"
#include "shell/sound/SoundManagerWwise.h"

namespace level {

ENGINE_TYPE(Customer);

namespace {

constexpr float kSlowestPace = 0.5f;
constexpr float kFastestPace = 1;
constexpr std::string_view kVocal = "Customer_Vocal";
// Parts tagged so rest on the counter: they show once the customer has sat down.
constexpr std::string_view kOnCounterTag = "OnCounter";
constexpr std::string_view kSeatedLayer = "CustomerArrivedLayer";

void ShowOnCounterParts(engine::Object& object, bool shown) {
    if (object.Tag() == kOnCounterTag) object.SetActive(shown);
    // Walks the whole subtree, as tagged parts may sit at any depth.
    for (size_t i = 0; i < object.ChildCount(); ++i) ShowOnCounterParts(object.Child(i), shown);
}

}  // namespace

void Customer::Describe(engine::Fields<Customer>& fields) {
    fields("isMale", &Customer::isMale)("customerType", &Customer::customerType)("direction", &Customer::direction);
    fields.Call("ActivateTheMood", &Customer::ActivateTheMood).Call("ResetPose", &Customer::ResetPose);
}

void Customer::Awake() {
    customerAnimator = GetObject().FindInChildren<engine::Animator>(true);
    for (auto* graphic : GetObject().FindAllInChildren<engine::Graphic>(true)) spriteRenderers.emplace_back(graphic);
    for (auto* mood : GetObject().FindAllInChildren<CustomerMood>(true)) moodsArray.emplace_back(mood);
    if (GetObject().ChildCount() > 0) customerSpritesTransform = &GetObject().Child(0);
    // Kept so that OnEnable can undo whatever an earlier use left in the figure's position.
    if (customerSpritesTransform) initialPosition = customerSpritesTransform->GetTransform().position;
}

void Customer::OnEnable() {
    ActivateTheMood(kHappy);
    ResetPose();
    AnimationSpeedSetter();
    if (customerSpritesTransform) customerSpritesTransform->SetPosition(initialPosition);
    GamePlayController::OnResetGameMechanics.Add(this, &Customer::OnRestart);
}

void Customer::OnDisable() {
    // Matched with OnEnable, so a disabled customer does not answer a level reset.
    GamePlayController::OnResetGameMechanics.Remove(this, &Customer::OnRestart);
}

void Customer::ActivateTheMood(int moodID) {
    DeactivateAllCustomerMoods();
    // An ID outside the list shows no mood object, yet activeMood and the animator still take it.
    if (moodID >= 0 && moodID < static_cast<int>(moodsArray.size()) && moodsArray[moodID])
        moodsArray[moodID]->GetObject().SetActive(true);
    activeMood = moodID;
    if (customerAnimator) customerAnimator->SetInteger("ActiveMood", moodID);
    if (moodID <= kHappy) return;
    auto* sound = shell::SoundManagerWwise::Instance.Get();
    if (!sound) return;
    // Both switches are set before the event so that the voice played fits this mood and type.
    sound->SwitchTheStatus(moodID);
    sound->SwitchTheGender(data::EnumName(customerType));
    sound->PlayEvent(kVocal);
}

void Customer::DeactivateAllCustomerMoods() {
    for (auto& mood : moodsArray)
        if (mood) mood->GetObject().SetActive(false);
}

void Customer::ResetPose() {
    if (customerAnimator) customerAnimator->SetTrigger("Reset");
}

void Customer::AnimationSpeedSetter() {
    if (!customerAnimator) return;
    // Each customer breathes, blinks and walks at a pace of its own, so a row never moves in step.
    const float pace = engine::Random::Shared().Range(kSlowestPace, kFastestPace);
    customerAnimator->SetFloat("SpeedMultiplier", pace);
    customerAnimator->speed = pace;
}

void Customer::PlayCustomerWalkAnimation(bool boolToSet) {
    if (customerAnimator) customerAnimator->SetBool("Walk", boolToSet);
}

void Customer::SetLayerOfRenderers(std::string layerName) {
    layer = std::move(layerName);
    // Any layer name but the seated one hides the tagged parts, so a walking customer carries none
    // of them.
    ShowOnCounterParts(GetObject(), layer == kSeatedLayer);
}

void Customer::OnRestart() {
    RemoveTheItem();
}

void Customer::RemoveTheItem() {
    if (!engine::Pools::Despawn(GetObject())) engine::Destroy(GetObject());
}

}  // namespace level
