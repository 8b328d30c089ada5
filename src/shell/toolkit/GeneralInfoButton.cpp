/*
 * Wires an open and a close button to an information panel and keeps the close button sized for
 * the chosen mode. In covering mode the close button is stretched over the canvas and the panel
 * waits for a tap. Otherwise the button keeps its initial size and Open starts a coroutine that
 * hides the panel after kAutoCloseSeconds. Awake has to record that initial size before Start
 * schedules the first sizing.
 */
#include "GeneralInfoButton.h"

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shell/menus/CanvasInfo.h"

namespace shell {

using engine::Routine;

ENGINE_TYPE(GeneralInfoButton);

void GeneralInfoButton::Describe(engine::Fields<GeneralInfoButton>& fields) {
    fields("shouldCloseButtonCoverScreen", &GeneralInfoButton::shouldCloseButtonCoverScreen);
    fields("openButton", &GeneralInfoButton::openButton)("closeButton", &GeneralInfoButton::closeButton);
    fields("infoPanel", &GeneralInfoButton::infoPanel);
    fields.Call("SetCloseButtonSize", &GeneralInfoButton::SetCloseButtonSize);
}

void GeneralInfoButton::Awake() {
    if (closeButton) {
        closeButtonTransform = &closeButton->GetObject();
        // Remembered before any resize, because SetCloseButtonSize restores it when the button
        // should not cover the screen.
        closeButtonInitialSize = closeButtonTransform->GetTransform().size;
        closeButton->onClick.AddListener(this, &GeneralInfoButton::Close);
    }
    if (openButton) openButton->onClick.AddListener(this, &GeneralInfoButton::Open);
    if (infoPanel) infoPanel->SetActive(false);
}

void GeneralInfoButton::Start() {
    StartRoutine(SizeAfterFirstFrame());
}

Routine GeneralInfoButton::SizeAfterFirstFrame() {
    co_await engine::EndOfFrame();  // the canvas has its final size by then
    SetCloseButtonSize();
}

void GeneralInfoButton::OnDisable() {
    // Ends a pending automatic close, and hiding the panel means it is not still open when the
    // component is enabled again.
    StopRoutine(closeCoroutine);
    if (infoPanel) infoPanel->SetActive(false);
}

void GeneralInfoButton::OnDestroy() {
    if (openButton) openButton->onClick.RemoveAllListeners();
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void GeneralInfoButton::Open() {
    if (infoPanel) infoPanel->SetActive(true);
    if (shouldCloseButtonCoverScreen) return;
    // A repeated tap restarts the wait: opened at 0 and again at 2 seconds, the panel closes at 5,
    // not 3.
    StopRoutine(closeCoroutine);
    closeCoroutine = StartRoutine(CloseAfterAwhile());
}

void GeneralInfoButton::Close() {
    if (infoPanel) infoPanel->SetActive(false);
}

void GeneralInfoButton::SetCloseButtonSize() {
    if (shouldCloseButtonCoverScreen) {
        MakeCLoseButtonCoverTheScreen();
        return;
    }
    if (closeButtonTransform) closeButtonTransform->SetSize(closeButtonInitialSize);
}

void GeneralInfoButton::MakeCLoseButtonCoverTheScreen() {
    engine::Canvas* canvas = CanvasInfo::canvas.Get();
    // Without a close button or a canvas to measure, the present size is kept.
    if (!closeButtonTransform || !canvas) return;
    closeButtonTransform->SetSize(canvas->GetObject().LocalRect().Size());
    // Moves the button to the main camera's position so that it lies over the view; with no main
    // camera only its size changes.
    if (engine::Camera* camera = engine::Camera::Main()) closeButtonTransform->SetWorldPosition(camera->Position());
}

Routine GeneralInfoButton::CloseAfterAwhile() {
    co_await engine::Seconds(kAutoCloseSeconds);
    // The panel may have been closed by a tap, or destroyed, during the wait.
    if (infoPanel && infoPanel->ActiveInHierarchy()) infoPanel->SetActive(false);
}

}  // namespace shell
