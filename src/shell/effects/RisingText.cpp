/*
 * Runs a floating text through one rise and fade using two tweens owned by the component. Awake
 * records the resting position and colour and hides the text; Rise starts from those recorded
 * values each time, so repeated calls don't drift. The fade is the longer tween, and its
 * completion hides the text and puts it back.
 */
#include "RisingText.h"

#include "engine/animation/Tweens.h"

namespace shell {

namespace {

engine::Color Between(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

void RisingText::Awake() {
    activeRectTransform = &GetObject();
    activeText = GetObject().FindInChildren<engine::Text>(true);
    if (activeText) {
        shownColor = activeText->color;
        activeText->SetEnabled(false);
    }
    initialLoc = GetObject().GetTransform().position;
}

void RisingText::Rise(std::string text, engine::Color fadeTo) {
    if (!activeText || !activeRectTransform) return;
    // Earlier tweens must go first, or two rises would write the same position and colour.
    engine::Tweens::KillAll(*this);
    activeRectTransform->SetPosition(initialLoc);
    activeText->SetEnabled(true);
    activeText->color = shownColor;
    activeText->SetText(std::move(text));

    tempVector = initialLoc + glm::vec2(0, kRise);
    // The tween callbacks hold Refs, not raw pointers, so they can tell when their target is gone.
    engine::Ref<engine::Object> rect = activeRectTransform;
    const glm::vec2 from = initialLoc;
    const glm::vec2 to = tempVector;
    engine::Tweens::Add(
        *this,
        [rect, from, to](float eased) {
            if (rect) rect->SetPosition(from + (to - from) * eased);
        },
        kRiseSeconds, engine::Ease::Out);

    tempColor = fadeTo;
    engine::Ref<engine::Text> label = activeText;
    const engine::Color shown = shownColor;
    // The rise ends at 1.0 seconds and the fade at 1.2, so the text stays at the top for the last
    // 0.2.
    engine::Tweens::Add(
        *this,
        [label, shown, fadeTo](float eased) {
            if (label) label->color = Between(shown, fadeTo, eased);
        },
        kFadeSeconds, engine::Ease::In)
        .OnComplete([self = engine::Ref<RisingText>(this)] {
            if (!self) return;
            if (self->activeRectTransform) self->activeRectTransform->SetPosition(self->initialLoc);
            if (self->activeText) self->activeText->SetEnabled(false);
        });
}

}  // namespace shell
