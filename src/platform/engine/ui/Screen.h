#pragma once
// The window as the game sees it: its size in pixels and the mapping to canvas units.

#include <glm/vec2.hpp>

namespace engine {

// Canvas space has its origin at the window's centre, y up, and 1080 units across the height of a
// 16:9 window; narrower windows keep the full 1920 width and show more height, wider ones more width.
class Screen {
public:
    static constexpr glm::vec2 kDesignSize{1920, 1080};

    static void SetPixelSize(glm::vec2 pixels);
    static glm::vec2 PixelSize() { return pixels_; }
    // Window pixels per canvas unit.
    static float Scale() { return scale_; }
    // The window's extent in canvas units.
    static glm::vec2 CanvasSize() { return pixels_ / scale_; }
    static glm::vec2 ToCanvas(glm::vec2 pixel);
    static glm::vec2 ToPixels(glm::vec2 canvasPoint);

private:
    static inline glm::vec2 pixels_{1920, 1080};
    static inline float scale_ = 1;
};

}  // namespace engine
