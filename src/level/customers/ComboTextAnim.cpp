/*
 * Lifts a text by 50 units over 1.5 seconds while it and its image fade out, then gives the parent
 * object back. Awake records the position and colours, OnEnable restores them for each reuse, and
 * StartCloseCallEffect runs the tweens that lead to Finish.
 */
#include "ComboTextAnim.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/scene/Pools.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace level {

ENGINE_TYPE(ComboTextAnim);

void ComboTextAnim::Describe(engine::Fields<ComboTextAnim>& fields) {
    fields.Call("StartCloseCallEffect", &ComboTextAnim::StartCloseCallEffect);
}

void ComboTextAnim::Awake() {
    activeRectTransform = &GetObject();
    activeText = GetObject().FindInChildren<engine::Text>(true);
    if (activeText) {
        image = activeText->GetObject().FindInChildren<engine::Image>(true);
        textColor = activeText->color;
    }
    if (image) imageColor = image->color;
    initialLoc = GetObject().GetTransform().position;
}

void ComboTextAnim::OnEnable() {
    // A pooled text comes back as it was first made.
    GetObject().SetPosition(initialLoc);
    if (activeText) activeText->color = textColor;
    if (image) image->color = imageColor;
}

void ComboTextAnim::StartCloseCallEffect(std::string text) {
    if (!activeText) return;
    activeText->SetText(std::move(text));
    tempVector = initialLoc + glm::vec2(0, kRise);
    engine::TweenPosition(GetObject(), tempVector, kSeconds, engine::Ease::Out);
    tempColor = activeText->color.WithAlpha(0);
    // Finish hangs on this tween alone, as the image may be missing. The handler tests its Ref
    // because the component can be gone by then.
    engine::TweenColor(*activeText, tempColor, kSeconds, engine::Ease::In)
        .OnComplete([self = engine::Ref<ComboTextAnim>(this)] {
            if (self) self->Finish();
        });
    if (image) engine::TweenColor(*image, image->color.WithAlpha(0), kSeconds, engine::Ease::In);
}

void ComboTextAnim::Finish() {
    GetObject().SetPosition(initialLoc);
    // The combo object goes back to the level's pool for the next combo.
    engine::Object* combo = GetObject().Parent();
    if (!combo) return;
    // It is the parent that goes, with this text under it; an object Despawn does not accept is
    // destroyed.
    if (!engine::Pools::Despawn(*combo)) engine::Destroy(*combo);
}

}  // namespace level
