/*
 * Lets the level details supply the press action and the face of the start button. The click event
 * belongs to the button held by the base class, whose Awake runs before this class looks for its
 * image.
 */
#include "LevelStartButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace world {

ENGINE_TYPE(LevelStartButton);

void LevelStartButton::Describe(engine::Fields<LevelStartButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("buttonImage", &LevelStartButton::buttonImage);
}

void LevelStartButton::Awake() {
    ButtonType::Awake();
    if (!buttonImage) buttonImage = GetObject().Get<engine::Image>();
}

void LevelStartButton::OnDestroy() {
    if (button) button->onClick.RemoveAllListeners();
}

void LevelStartButton::AddActionToOnclick(std::function<void()> action) {
    // Actions add up: adding one twice runs it twice per press.
    if (button) button->onClick.AddListener(std::move(action), LifeFlag());
}

void LevelStartButton::ChangePlayButtonSprite(const engine::SpriteName& sprite) {
    // An empty sprite name keeps the current face.
    if (buttonImage && !sprite.Empty()) buttonImage->SetSprite(sprite.value);
}

}  // namespace world
