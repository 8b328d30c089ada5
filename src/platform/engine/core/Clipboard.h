#pragma once
// The system clipboard, for texts the player copies out of the game.

#include <string>
#include <string_view>

namespace engine {

// Copied text is handed to the desktop while a window exists; the last copy is kept either way,
// so that a game without a display (the driver, the tests) can read it back.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static const std::string& Text();
};

}  // namespace engine
