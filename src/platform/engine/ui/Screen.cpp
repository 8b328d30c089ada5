/*
 * Converts between window pixels, y down from the top-left, and canvas units.
 */
#include "Screen.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

void Screen::SetPixelSize(glm::vec2 pixels) {
    // At least one pixel a side keeps the scale above zero, since ToCanvas divides by it.
    pixels_ = glm::max(pixels, glm::vec2(1));
    // The tighter axis decides: 2560 by 1080 gives 1, not 1.33.
    scale_ = std::min(pixels_.x / kDesignSize.x, pixels_.y / kDesignSize.y);
}

glm::vec2 Screen::ToCanvas(glm::vec2 pixel) {
    glm::vec2 centred = pixel - pixels_ * 0.5f;
    return glm::vec2(centred.x, -centred.y) / scale_;
}

glm::vec2 Screen::ToPixels(glm::vec2 canvasPoint) {
    glm::vec2 scaled = canvasPoint * scale_;
    return glm::vec2(scaled.x, -scaled.y) + pixels_ * 0.5f;
}

}  // namespace engine
