#pragma once
// What the desktop tells the game: pointer, keys, typed text, focus and closing.

#include <glm/vec2.hpp>

#include <string>

namespace engine {

// One event from the window, with positions in window pixels (as the renderer draws them).
struct WindowEvent {
    enum class Kind { Quit, PointerDown, PointerMove, PointerUp, Back, Text, Backspace, Enter, FocusLost, FocusGained };
    Kind kind = Kind::Quit;
    glm::vec2 pixel{0};
    std::string text;
};

}  // namespace engine
