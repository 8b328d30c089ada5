#pragma once
// Setting texts that are put together at run time.

#include <string>

namespace engine {
class Text;
}

namespace shell {

// Writes run-time texts so that they read right in every language. The engine gives each script
// its own font, so a text needs no further set-up to follow the language.
class TextUtil {
public:
    // Lines of a right-to-left text break after this many characters.
    static constexpr int kRightToLeftLineLength = 20;

    static void SetText(engine::Text& textComponent, const std::string& text);
};

}  // namespace shell
