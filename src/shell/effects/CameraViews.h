#pragma once
// What the camera shows: a view size fitted to the screen's shape, and layers that move with it.

#include <glm/vec2.hpp>

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Camera;
}

namespace shell {

// Picks the camera's view size for the two tall screen shapes the layouts were made for.
class CameraFixAspectRatio : public engine::Component {
public:
    static void Describe(engine::Fields<CameraFixAspectRatio>&) {}

    // The view size for a width-over-height ratio, or none for shapes that keep the scene's size.
    static std::optional<float> SizeFor(float aspect);

protected:
    void Start() override;
};

// Lets two fingers zoom a large view, such as a map, within fixed limits: spreading them zooms in,
// pinching zooms out. One finger or three never zoom.
class CameraPinchToZoom : public engine::Component {
public:
    static constexpr float kSmallestView = 100;
    static constexpr float kLargestView = 156.0849f;

    static void Describe(engine::Fields<CameraPinchToZoom>& fields) {
        fields("orthoZoomSpeed", &CameraPinchToZoom::orthoZoomSpeed);
    }

protected:
    void Update() override;

private:
    float orthoZoomSpeed = 0.5f;  // view-size units per pixel of pinch
};

// Moves a background layer by a fraction of the main camera's sideways movement, so that it
// seems farther away.
class ParallaxScrolling : public engine::Component {
public:
    static void Describe(engine::Fields<ParallaxScrolling>& fields) {
        fields("parallaxFactor", &ParallaxScrolling::parallaxFactor);
    }

protected:
    void Start() override;
    void Update() override;

private:
    float parallaxFactor = 1;
    glm::vec2 previousCameraTransform{0};
    engine::Ref<engine::Camera> camera;
};

// Marks a camera that scenes move by their own animations.
class CameraMove : public engine::Component {
public:
    static void Describe(engine::Fields<CameraMove>&) {}
};

}  // namespace shell
