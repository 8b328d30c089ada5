#pragma once
// The languages of the game and the translation of its terms.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// One language the game is translated into.
struct Language {
    std::string_view code;        // "en"
    std::string_view name;        // "English", as saved settings name it
    std::string_view nativeName;  // "English", in its own script
    bool rightToLeft = false;
};

// A term that lacks a translation.
struct MissingTranslation {
    std::string key;
    std::string language;
    std::string where;  // file and line of the term
};

// Terms live in the text/ files of the assets, each with its eight translations side by side. The
// current language starts as English. Languages are named by code ("de"), by name ("German") or
// by a locale ("de_AT.UTF-8").
class Localization {
public:
    // The term of a localised text that shows its own text untranslated.
    static constexpr std::string_view kNoTerm = "<none>";

    static std::span<const Language> Languages();
    // Null when the name is no language of the game.
    static const Language* Find(std::string_view language);
    static bool IsAvailable(std::string_view language) { return Find(language) != nullptr; }

    // Reads every file under text/; a malformed file, an unknown language or a key given twice
    // throws a LoadError naming file and line. From then on, assets must name known terms.
    static void LoadTerms();
    static void LoadTermFile(std::string_view path);
    static void Clear();
    static bool HasTerm(std::string_view key);
    static size_t TermCount();

    // The term in the current language, else in English; an unknown term logs an error and shows
    // its key.
    static std::string Translate(std::string_view key);
    static std::string Translate(std::string_view key, std::string_view language);

    static const Language& Current();
    static const std::string& CurrentCode();
    // False, changing nothing, for a language the game does not have.
    static bool SetLanguage(std::string_view language);
    static bool IsRightToLeft() { return Current().rightToLeft; }
    static inline Event<> OnLanguageChanged;

    // The device's language code ("de" for "de_DE.UTF-8"), as App reads it; "en" for none or "C".
    static std::string SystemLanguage();

    // Makes a text put together at run time read right to left in a right-to-left language: it
    // starts its paragraphs right to left whatever the first word, and breaks lines of more than
    // `maxCharactersPerLine` characters (0: none) between words. Unchanged in other languages.
    static std::string FixRightToLeft(std::string_view text, int maxCharactersPerLine = 0);

    // Every term that lacks one of the eight translations, in file order.
    static std::vector<MissingTranslation> MissingTranslations();
};

}  // namespace engine
