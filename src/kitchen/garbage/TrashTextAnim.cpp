#include "TrashTextAnim.h"

#include "engine/animation/Tweens.h"

namespace kitchen {

ENGINE_TYPE(TrashTextAnim);

void TrashTextAnim::Awake() {
    activeRectTransform = &GetObject();
    activeText = GetObject().FindInChildren<engine::Text>(true);
    if (activeText) {
        shownColor = activeText->color;
        activeText->SetEnabled(false);
    }
    initialLoc = GetObject().GetTransform().position;
}

void TrashTextAnim::StartCloseCallEffect(const std::string& text) {
    if (!activeText || !activeRectTransform) return;
    // A second throw starts the text over.
    engine::Tweens::KillAll(*this);
    activeRectTransform->SetPosition(initialLoc);
    activeText->SetEnabled(true);
    // White unless the scene gave the text a colour of its own.
    activeText->color = shownColor;
    activeText->text = "-" + text;

    tempVector = initialLoc + glm::vec2(0, kRise);
    engine::Ref<engine::Object> rect = activeRectTransform;
    const glm::vec2 from = initialLoc;
    const glm::vec2 to = tempVector;
    engine::Tweens::Add(
        *this,
        [rect, from, to](float eased) {
            if (rect) rect->SetPosition(from + (to - from) * eased);
        },
        kRiseSeconds, engine::Ease::Out);

    const engine::Color shown = activeText->color;
    tempColor = shown.WithAlpha(0);
    engine::Ref<engine::Text> label = activeText;
    engine::Ref<TrashTextAnim> self(this);
    const engine::Color faded = tempColor;
    engine::Tweens::Add(
        *this,
        [label, shown, faded](float eased) {
            if (label) label->color = shown.WithAlpha(shown.a + (faded.a - shown.a) * eased);
        },
        kFadeSeconds, engine::Ease::In)
        .OnComplete([self] {
            if (!self) return;
            if (self->activeRectTransform) self->activeRectTransform->SetPosition(self->initialLoc);
            if (self->activeText) self->activeText->SetEnabled(false);
        });
}

}  // namespace kitchen
