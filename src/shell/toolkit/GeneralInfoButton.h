#pragma once
// A small "i" button that opens an information panel.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
}

namespace shell {

// Tapping the open button shows the panel. The close button hides it: either it covers the whole
// screen, so that any tap closes the panel, or the panel closes by itself after a while.
class GeneralInfoButton : public engine::Component {
public:
    static constexpr float kAutoCloseSeconds = 3;

    static void Describe(engine::Fields<GeneralInfoButton>& fields);

    void SetCloseButtonSize();
    void MakeCLoseButtonCoverTheScreen();
    engine::Routine CloseAfterAwhile();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Open();
    void Close();
    engine::Routine SizeAfterFirstFrame();

    bool shouldCloseButtonCoverScreen = true;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Object> closeButtonTransform;
    engine::Ref<engine::Object> infoPanel;
    glm::vec2 closeButtonInitialSize{0};
    engine::RoutineHandle closeCoroutine;
};

}  // namespace shell
