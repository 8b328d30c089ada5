/*
 * Adjusts orthographic view sizes and shifts background layers with the main camera. The aspect
 * fit runs once at start, while pinch zoom and parallax work from the change since the previous
 * frame.
 */
#include "CameraViews.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Touches.h"

namespace shell {

ENGINE_TYPE(CameraFixAspectRatio);
ENGINE_TYPE(CameraPinchToZoom);
ENGINE_TYPE(ParallaxScrolling);
ENGINE_TYPE(CameraMove);

namespace {

constexpr long kNineByFifteen = 60;  // hundredths of width over height
constexpr long kNineBySixteen = 56;
constexpr float kNineByFifteenSize = 5;
constexpr float kNineBySixteenSize = 4.6f;

}  // namespace

// The ratio is compared in whole hundredths, so near misses still match: 9/16 is 0.5625, rounds to
// 56 and gives 4.6, while 9/15 gives 60 and a size of 5.
std::optional<float> CameraFixAspectRatio::SizeFor(float aspect) {
    // Halves go to the even neighbour, as the layouts were measured.
    const int mode = std::fegetround();
    // lrint follows the current rounding mode, so it is set for this one call and then put back
    // for the rest of the thread.
    std::fesetround(FE_TONEAREST);
    const long hundredths = std::lrint(aspect * 100);
    std::fesetround(mode);
    if (hundredths == kNineByFifteen) return kNineByFifteenSize;
    if (hundredths == kNineBySixteen) return kNineBySixteenSize;
    return std::nullopt;
}

void CameraFixAspectRatio::Start() {
    auto* camera = GetObject().Get<engine::Camera>();
    if (!camera) return;
    if (const auto size = SizeFor(engine::Camera::Aspect())) camera->orthographicSize = *size;
}

void CameraPinchToZoom::Update() {
    auto* camera = GetObject().Get<engine::Camera>();
    const auto& touches = engine::Touches::All();
    if (!camera || touches.size() != 2) return;
    const engine::Touch& zero = touches[0];
    const engine::Touch& one = touches[1];
    // Taking away each finger's last movement gives the previous distance. If it grows from 200 to
    // 240 at speed 0.5, the view size changes by -20, say from 140 to 120, which zooms in.
    const float before = glm::distance(zero.position - zero.deltaPosition, one.position - one.deltaPosition);
    const float now = glm::distance(zero.position, one.position);
    camera->orthographicSize =
        std::clamp(camera->orthographicSize + (before - now) * orthoZoomSpeed, kSmallestView, kLargestView);
}

void ParallaxScrolling::Start() {
    camera = engine::Camera::Main();
    // Without this baseline the first Update would count the camera's whole offset from zero as
    // movement.
    if (camera) previousCameraTransform = camera->Position();
}

void ParallaxScrolling::Update() {
    if (!camera) return;
    const glm::vec2 now = camera->Position();
    // Only x counts. With a factor of 4, a camera step of 2 moves the layer 0.5; a factor of 1
    // keeps pace with the camera.
    const float dx = now.x - previousCameraTransform.x;
    GetObject().SetWorldPosition(GetObject().WorldPosition() + glm::vec2(dx / parallaxFactor, 0));
    previousCameraTransform = now;
}

}  // namespace shell
