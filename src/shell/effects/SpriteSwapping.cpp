/*
 * Changes the picture an object shows in four separate ways: through an animator bool, by
 * switching child objects on and off, by shifting a tiled image, and by setting a sprite from a
 * supplied list. A missing animator, image or picture is skipped silently, so these components can
 * sit on incomplete objects.
 */
#include "SpriteSwapping.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace shell {

using engine::Routine;

ENGINE_TYPE(SpriteAnimator);
ENGINE_TYPE(SpriteChanger);
ENGINE_TYPE(LoopedSprite);
ENGINE_TYPE(ChangableImage);

void SpriteAnimator::Describe(engine::Fields<SpriteAnimator>& fields) {
    fields.Call("Initialize", &SpriteAnimator::Initialize);
    fields.Call("StartSpriteAnimation", &SpriteAnimator::StartSpriteAnimation);
    fields.Call("StopSpriteAnimation", &SpriteAnimator::StopSpriteAnimation);
    fields.Call("StartSpriteAnim", &SpriteAnimator::StartSpriteAnim);
}

void SpriteAnimator::Initialize() {
    animator = GetObject().Get<engine::Animator>();
}

void SpriteAnimator::StartSpriteAnimation() {
    // This call also fetches the animator when none is held yet, so no earlier Initialize is
    // needed here, unlike in StartSpriteAnim.
    StopSpriteAnimation();
    if (animator) animator->SetBool(kChange, true);
}

void SpriteAnimator::StopSpriteAnimation() {
    if (!animator) Initialize();
    if (animator) animator->SetBool(kChange, false);
}

void SpriteAnimator::StartSpriteAnim() {
    if (!animator || !ActiveAndEnabled() || !GetObject().ActiveSelf()) return;
    animator->SetBool(kChange, true);
}

void SpriteChanger::Describe(engine::Fields<SpriteChanger>& fields) {
    fields("childObjects", &SpriteChanger::childObjects);
    fields.Call("ActivateTheObject", &SpriteChanger::ActivateTheObject);
    fields.Call("DeactivateTheObjects", &SpriteChanger::DeactivateTheObjects);
    fields.Call("StartTheAnim", &SpriteChanger::StartTheAnim);
}

void SpriteChanger::ActivateTheObject(int index) {
    // Checked before anything is hidden, so a bad index leaves the current picture up. A valid
    // index whose entry is null still hides the others and shows nothing.
    if (index < 0 || index >= static_cast<int>(childObjects.size())) return;
    DeactivateTheObjects();
    if (auto& picture = childObjects[size_t(index)]) picture->SetActive(true);
}

void SpriteChanger::DeactivateTheObjects() {
    for (auto& picture : childObjects)
        if (picture) picture->SetActive(false);
}

void SpriteChanger::StartTheAnim() {
    StartRoutine(SpriteChangeAnim(), kFlashRoutine);
}

// Ends on picture 0 whatever was shown before. With a single picture, index 1 is refused and
// picture 0 is shown after the wait.
Routine SpriteChanger::SpriteChangeAnim() {
    ActivateTheObject(1);
    co_await engine::Seconds(kFlashSeconds);
    ActivateTheObject(0);
}

void LoopedSprite::Update() {
    // The offset comes from the clock rather than a running sum, so strips with equal rates stay
    // in step. At the default 0.01, 50 seconds give an offset of 0.5.
    if (auto* image = GetObject().Get<engine::Image>())
        image->tileOffset = {static_cast<float>(engine::Time::Now()) * framesPerSecond, 0};
}

void LoopedSprite::OnDestroy() {
    if (auto* image = GetObject().Get<engine::Image>()) image->tileOffset = {0, 0};
}

void ChangableImage::ChangeImage(const std::vector<std::string>* spriteList) {
    // A null list or an index outside it keeps the current picture; the pointer is not stored.
    if (!spriteList || remoteIndex < 0 || remoteIndex >= static_cast<int>(spriteList->size())) return;
    const std::string& sprite = (*spriteList)[size_t(remoteIndex)];
    if (sprite.empty()) return;  // a picture that is not loaded yet
    if (auto* image = GetObject().Get<engine::Image>()) image->SetSprite(sprite);
}

}  // namespace shell
