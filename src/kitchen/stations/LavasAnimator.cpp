/*
 * Plays a list of sprites in a loop on the image of its own object. StartSpriteAnimation shows the
 * image and launches the Roll routine, StopSpriteAnimation ends the routine and hides the image,
 * and SetToInitial shows the first frame as a still.
 */
#include "LavasAnimator.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace kitchen {

ENGINE_TYPE(LavasAnimator);

void LavasAnimator::Describe(engine::Fields<LavasAnimator>& fields) {
    fields("rollFrames", &LavasAnimator::rollFrames)("frameRate", &LavasAnimator::frameRate);
    fields.Call("StartSpriteAnimation", &LavasAnimator::StartSpriteAnimation);
    fields.Call("StopSpriteAnimation", &LavasAnimator::StopSpriteAnimation);
    fields.Call("SetToInitial", &LavasAnimator::SetToInitial);
}

void LavasAnimator::Awake() {
    image = GetObject().Get<engine::Image>();
}

void LavasAnimator::StartSpriteAnimation() {
    // Ends an earlier roll, so that two never write to the image at once. It also hides the image,
    // hence the enabling below.
    StopSpriteAnimation();
    if (!image) return;
    image->SetEnabled(true);
    roll = StartRoutine(Roll());
}

void LavasAnimator::StopSpriteAnimation() {
    StopRoutine(roll);
    if (image) image->SetEnabled(false);
}

// Leaves a running roll alone, which would replace the still at its next frame.
void LavasAnimator::SetToInitial() {
    if (!image) return;
    if (!rollFrames.empty()) image->SetSprite(rollFrames.front().value);
    image->SetEnabled(true);
}

engine::Routine LavasAnimator::Roll() {
    // Without frames or a positive rate there is nothing to wait for between frames.
    if (rollFrames.empty() || frameRate <= 0) co_return;
    const float frameSeconds = 1 / frameRate;
    for (;;) {
        for (const auto& frame : rollFrames) {
            if (image) image->SetSprite(frame.value);
            co_await engine::RealSeconds(frameSeconds);
        }
    }
}

}  // namespace kitchen
