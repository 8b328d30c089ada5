/*
 * Lists the enabled cameras in the order they were enabled, and Main gives the front one. OnEnable
 * appends and OnDisable removes, so a camera switched off and on again goes to the back.
 */
#include "Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Screen.h"

namespace engine {

ENGINE_TYPE(Camera);

namespace {

// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    auto& cameras = EnabledCameras();
    // References to cameras that are gone must not hide a live one behind them.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    return cameras.empty() ? nullptr : cameras.front().Get();
}

float Camera::Aspect() {
    const glm::vec2 pixels = Screen::PixelSize();
    return pixels.y > 0 ? pixels.x / pixels.y : 0.0f;
}

glm::vec2 Camera::Position() const {
    return GetObject().WorldPosition();
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace engine
