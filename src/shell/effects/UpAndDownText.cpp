/*
 * Bobs a label with a per-frame routine and plays a rise-and-fade with two tweens. Awake records
 * the rest position that both effects start from and return to, so it has to run before either.
 * The routine lives from enabling to disabling; the tweens end in a callback that puts the label
 * back and switches its text off.
 */
#include "UpAndDownText.h"

#include <algorithm>

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"

namespace shell {

using engine::Object;
using engine::Routine;
using engine::Time;

ENGINE_TYPE(UpAndDownText);

namespace {

constexpr float kSettleRate = 0.5f;  // of the elapsed time, toward the rest
constexpr float kRiseRate = 1 / 6.0f;
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 1.2f;

glm::vec2 Toward(glm::vec2 from, glm::vec2 to, float factor) {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace

void UpAndDownText::Awake() {
    activeRectTransform = &GetObject();
    activeText = GetObject().FindInChildren<engine::Text>();
    // Read once: if the object is moved elsewhere later, both effects still bring it back to this
    // point.
    initialLoc = GetObject().GetTransform().position;
    targetLoc = initialLoc + glm::vec2(0, kBobHeight);
}

void UpAndDownText::OnEnable() {
    GetObject().SetWorldPosition(initialLoc);
    GetObject().Edit().z = 0;
    StopRoutine(swing);
    swing = StartRoutine(ObjectSwinger(activeRectTransform, kBobCycle));
}

void UpAndDownText::OnDisable() {
    StopRoutine(swing);
}

// Each frame closes a share of the gap that is left, so the label nears its goal without a fixed
// speed. In a 2-second cycle the first second settles toward the rest and the second one rises: at
// 1.2 seconds the share is 1.2 / 6 = 0.2, which moves a label 140 units away by 28.
Routine UpAndDownText::ObjectSwinger(engine::Ref<Object> myObject, float actionTime) {
    float elapsed = 0;
    if (myObject) myObject->SetPosition(initialLoc);
    while (myObject) {
        if (elapsed >= actionTime) elapsed = 0;
        const glm::vec2 now = myObject->GetTransform().position;
        if (elapsed < actionTime / 2)
            myObject->SetPosition(Toward(now, initialLoc, elapsed * kSettleRate));
        else
            myObject->SetPosition(Toward(now, targetLoc, elapsed * kRiseRate));
        elapsed += Time::Delta();
        co_await engine::NextFrame();
    }
}

void UpAndDownText::StartCloseCallEffect(const std::string& text) {
    if (!activeText || !activeRectTransform) return;
    activeText->SetEnabled(true);
    // Restores full opacity, which the previous fade took down to zero.
    activeText->color = engine::Color{1, 1, 1, 1};
    activeText->SetText("-" + text);
    tempVector = initialLoc + glm::vec2(0, kLossRise);
    engine::TweenPosition(*activeRectTransform, tempVector, kRiseSeconds, engine::Ease::Out);
    tempColor = activeText->color.WithAlpha(0);
    // The fade belongs to the text, which may outlive this label.
    engine::TweenColor(*activeText, tempColor, kFadeSeconds, engine::Ease::In)
        .OnComplete([self = engine::Ref<UpAndDownText>(this)] {
            if (!self) return;
            self->GetObject().SetPosition(self->initialLoc);
            if (self->activeText) self->activeText->SetEnabled(false);
        });
}

}  // namespace shell
