#pragma once
// The orthographic view of a scene: where it looks and how much of the world it shows.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// A camera looks from its object's position. `orthographicSize` is half the height of its view in
// world units of 108 canvas units, so the default of 5 shows the 1080 units of the design's
// height. The first enabled camera is the main one. Components that fit, zoom or follow the view
// read and set it; the canvases are drawn at the design's scale whatever it holds.
class Camera : public Component {
public:
    static constexpr float kCanvasPerUnit = 108.0f;

    float orthographicSize = 5;

    static void Describe(Fields<Camera>& fields) { fields("orthographicSize", &Camera::orthographicSize); }

    // The first enabled camera, or null when none is.
    static Camera* Main();
    // The window's width over its height.
    static float Aspect();
    glm::vec2 Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
