/*
 * Chooses one of three fixed fits from the camera's aspect ratio and sets its scale and position
 * on the object in Start.
 */
#include "InteriorMenuScale.h"

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"

namespace world {

ENGINE_TYPE(InteriorMenuScale);

namespace {

constexpr float kWideRatio = 1.95f;
constexpr float kMiddleRatio = 1.5f;

}  // namespace

InteriorMenuScale::Fit InteriorMenuScale::FitFor(float aspectRatio) {
    // Tested widest first: 16:9, about 1.78, fails here and takes the middle fit.
    if (aspectRatio >= kWideRatio) return {{0.82f, 0.82f, 0.8f}, {0, 15}};
    if (aspectRatio >= kMiddleRatio) return {{0.8f, 0.8f, 0.8f}, {0, 15}};
    return {{0.75f, 0.75f, 0.8f}, {0, 20}};
}

void InteriorMenuScale::Start() {
    const Fit fit = FitFor(engine::Camera::Aspect());
    GetObject().SetScale(fit.scale);
    GetObject().SetPosition(fit.position);
}

}  // namespace world
