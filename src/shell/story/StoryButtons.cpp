#include "StoryButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace shell {

ENGINE_TYPE(SkipButtonHandler);
ENGINE_TYPE(NextButtonHandler);

void SkipButtonHandler::Awake() {
    button = GetObject().Get<engine::Button>();
}

void SkipButtonHandler::AddActionToButton(std::function<void()> call) {
    // The story wakes before its buttons, so the button may not be taken yet.
    if (!button) button = GetObject().Get<engine::Button>();
    if (button) button->onClick.AddListener(std::move(call), LifeFlag());
}

void SkipButtonHandler::OnDestroy() {
    if (button) button->onClick.RemoveAllListeners();
}

void NextButtonHandler::Awake() {
    button = GetObject().Get<engine::Button>();
}

void NextButtonHandler::Start() {
    GetObject().SetActive(false);
}

}  // namespace shell
