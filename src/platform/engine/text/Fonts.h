#pragma once
// The game's own fonts: which family draws which language, and where the files are.

#include <string>
#include <string_view>

namespace engine {

// The shipped families. Text never uses a system font: the files are loaded privately, from the
// assets folder's fonts/ unless told otherwise.
class Fonts {
public:
    static constexpr std::string_view kLatin = "M PLUS 1";  // Latin and Japanese
    static constexpr std::string_view kCyrillic = "Comfortaa";
    static constexpr std::string_view kKorean = "NanumSquareRound";
    static constexpr std::string_view kArabic = "Lemonada";

    // Takes effect for texts laid out after it.
    static void SetFolder(std::string folder);
    static std::string Folder();
    // Which family draws text of no script of its own (digits, punctuation, Latin) in a language.
    static std::string_view ForLanguage(std::string_view language);
    // Whether a family is one of the shipped ones.
    static bool Ships(std::string_view family);
    // A family first, then every other shipped one, as a fallback list.
    static std::string WithFallbacks(std::string_view family);
    // Bumped when the folder changes, so that cached layouts know to redo.
    static int Generation();
};

}  // namespace engine
