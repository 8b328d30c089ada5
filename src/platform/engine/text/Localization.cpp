/*
 * Loads terms from XML files into one list, with an index by key, and looks up their text in the
 * current or a named language. A language is handled as its position in the language table, which
 * also selects the slot in each term's translations. Loading adds to what is already there until
 * Clear empties it. A lookup goes from the wanted language to English and then to the key itself,
 * so it always has something to return. For right-to-left languages, run-time text is also split
 * into lines that each carry a direction mark.
 */
#include "Localization.h"

#include "engine/core/App.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

constexpr size_t kLanguageCount = 8;
// The position here is the index into Term::translations, and kEnglish must point at the English
// entry. Codes have to be lower case, because IndexOf compares them as they stand with lowered
// input.
constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"en", "English", "English", false},
    {"tr", "Turkish", "Türkçe", false},
    {"ru", "Russian", "Русский", false},
    {"ar", "Arabic", "العربية", true},
    {"de", "German", "Deutsch", false},
    {"fr", "French", "Français", false},
    {"ko", "Korean", "한국어", false},
    {"ja", "Japanese", "日本語", false},
}};
constexpr size_t kEnglish = 0;
constexpr std::string_view kTermsFolder = "text";
constexpr std::string_view kRightToLeftMark = "\u200F";

struct Term {
    std::string key;
    // Empty when the term has no attribute for that language; an attribute with empty text counts
    // as untranslated as well.
    std::array<std::optional<std::string>, kLanguageCount> translations;
    std::string where;
};

std::vector<Term> terms;
// Holds positions, not pointers, because `terms` moves its elements when it grows.
std::map<std::string, size_t, std::less<>> termIndex;
size_t current = kEnglish;
// A string of its own because CurrentCode returns a reference to a std::string, while the table
// holds views.
std::string currentCode(kLanguages[kEnglish].code);
std::set<std::string, std::less<>> fallbackWarned;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change; the bytes of other UTF-8 characters pass through untouched,
    // whatever the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "de" from "de_AT.UTF-8", "de-AT" or "de@euro".
std::string PrimaryTag(std::string_view locale) {
    return Lower(locale.substr(0, locale.find_first_of("_-.@")));
}

std::optional<size_t> IndexOf(std::string_view language) {
    const std::string lower = Lower(language);
    const std::string primary = PrimaryTag(language);
    // The full text is tried as a code or an English name ("German"), its primary tag as a code:
    // "de_AT.UTF-8" gives "de", position 4.
    for (size_t i = 0; i < kLanguageCount; ++i)
        if (lower == kLanguages[i].code || lower == Lower(kLanguages[i].name) || primary == kLanguages[i].code)
            return i;
    return std::nullopt;
}

const Term* FindTerm(std::string_view key) {
    auto it = termIndex.find(key);
    // The pointer holds only until the next term is added or Clear is called.
    return it == termIndex.end() ? nullptr : &terms[it->second];
}

bool Translated(const Term& term, size_t language) {
    return term.translations[language] && !term.translations[language]->empty();
}

void ReadTerm(const Node& element) {
    if (element.tag != "Term")
        throw LoadError(element, fmt::format("unknown element <{}>; expected <Term>", element.tag));
    Term term;
    term.where = element.Where();
    for (const auto& [name, value] : element.attributes) {
        if (name == "key") {
            term.key = value;
            continue;
        }
        // Attribute names must equal a code exactly; names and locales, which IndexOf accepts, are
        // refused here.
        const auto language = std::ranges::find(kLanguages, name, &Language::code);
        if (language == kLanguages.end()) throw LoadError(element, fmt::format("unknown language \"{}\"", name));
        term.translations[static_cast<size_t>(language - kLanguages.begin())] = value;
    }
    if (term.key.empty()) throw LoadError(element, "a term needs a key");
    // The check covers all files loaded so far, so loading one file twice without Clear throws. It
    // comes before anything is stored, so a refused term leaves no trace.
    if (const Term* earlier = FindTerm(term.key))
        throw LoadError(element, fmt::format("term \"{}\" is already defined at {}", term.key, earlier->where));
    // Indexed before the push: the current size is the position the term is about to take, and its
    // key has not been moved away yet.
    termIndex.emplace(term.key, terms.size());
    terms.push_back(std::move(term));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const size_t end = text.find('\n');
        // There is always at least one line: empty text gives one empty line, and "a\n" gives "a"
        // and an empty one. The lines are views into the text, which must outlive them.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

// Breaks a paragraph between words so that no line holds more than `limit` characters.
std::string BreakLines(std::string_view paragraph, size_t limit) {
    auto characters = [](std::string_view text) {
        // Counts UTF-8 characters by leaving out continuation bytes, those whose top bits are 10,
        // so a two-byte Arabic letter counts once.
        return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::string result;
    size_t lineLength = 0;
    while (!paragraph.empty()) {
        const size_t space = paragraph.find(' ');
        const std::string_view word = paragraph.substr(0, space);
        const size_t length = characters(word);
        // The 1 is the space before the word. With a limit of 10, "hello big world" fits "hello
        // big" (5 + 1 + 3 = 9) and breaks before "world" (9 + 1 + 5 = 15). A word longer than the
        // limit is not split and gets a line to itself.
        if (lineLength > 0 && lineLength + 1 + length > limit) {
            result += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            result += ' ';
            ++lineLength;
        }
        result += word;
        lineLength += length;
        if (space == std::string_view::npos) break;
        paragraph.remove_prefix(space + 1);
    }
    return result;
}

}  // namespace

std::span<const Language> Localization::Languages() {
    return kLanguages;
}

const Language* Localization::Find(std::string_view language) {
    auto index = IndexOf(language);
    return index ? &kLanguages[*index] : nullptr;
}

void Localization::LoadTerms() {
    std::vector<std::string> files = Assets::List(kTermsFolder);
    // Sorting fixes the load order, which decides the order of MissingTranslations and which of
    // two equal keys is reported as the duplicate.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (file.ends_with(".xml")) LoadTermFile(file);
}

void Localization::LoadTermFile(std::string_view path) {
    auto bytes = Assets::Read(path);
    if (!bytes) throw LoadError(fmt::format("{}: cannot be read", path));
    const Node root = ParseXml(*bytes, Assets::Describe(path));
    if (root.tag != "Terms") throw LoadError(root, "a term file's root element must be <Terms>");
    for (const auto& element : root.children) ReadTerm(element);
    // The checker looks at the terms when it is called, so it also knows those of files loaded
    // later.
    AssetNames::SetChecker(TermTag::kKind, [](std::string_view key) { return key == kNoTerm || HasTerm(key); });
}

void Localization::Clear() {
    terms.clear();
    termIndex.clear();
    fallbackWarned.clear();
    AssetNames::SetChecker(TermTag::kKind, nullptr);
    // Goes back to English without raising OnLanguageChanged.
    current = kEnglish;
    currentCode = kLanguages[kEnglish].code;

    OnLanguageChanged.RemoveAll();
}

bool Localization::HasTerm(std::string_view key) {
    return FindTerm(key) != nullptr;
}

size_t Localization::TermCount() {
    return terms.size();
}

std::string Localization::Translate(std::string_view key) {
    return Translate(key, kLanguages[current].code);
}

std::string Localization::Translate(std::string_view key, std::string_view language) {
    const Term* term = FindTerm(key);
    if (!term) {
        Log::Error("Localization: no term \"{}\"", key);
        return std::string(key);
    }
    // A language the game does not have is treated as English.
    const size_t index = IndexOf(language).value_or(kEnglish);
    if (Translated(*term, index)) return *term->translations[index];
    const std::string warning = fmt::format("{}/{}", key, kLanguages[index].code);
    // The insertion succeeds only the first time, so each pair of key and language warns once
    // until Clear, even if the text is asked for every frame.
    if (fallbackWarned.insert(warning).second)
        Log::Warning("Localization: term \"{}\" has no {} translation ({}); showing English", key,
                     kLanguages[index].name, term->where);
    if (Translated(*term, kEnglish)) return *term->translations[kEnglish];
    return std::string(key);
}

const Language& Localization::Current() {
    return kLanguages[current];
}

const std::string& Localization::CurrentCode() {
    return currentCode;
}

bool Localization::SetLanguage(std::string_view language) {
    auto index = IndexOf(language);
    if (!index) {
        Log::Warning("Localization: no language \"{}\"", language);
        return false;
    }
    // Choosing the current language again counts as success but raises no event.
    if (*index == current) return true;
    current = *index;
    currentCode = kLanguages[current].code;
    // Raised last, so that listeners already find the new language in Current and CurrentCode.
    OnLanguageChanged.Raise();
    return true;
}

std::string Localization::SystemLanguage() {
    return App::LanguageCode();
}

std::string Localization::FixRightToLeft(std::string_view text, int maxCharactersPerLine) {
    if (!IsRightToLeft()) return std::string(text);
    // Each line is a paragraph of its own to the shaper, so each starts with the mark.
    std::string result;
    for (std::string_view line : SplitLines(text)) {
        // A mark already there is removed before breaking, so that it neither counts towards the
        // line length nor ends up doubled when a fixed text is passed in again.
        if (line.starts_with(kRightToLeftMark)) line.remove_prefix(kRightToLeftMark.size());
        const std::string broken =
            maxCharactersPerLine > 0 ? BreakLines(line, static_cast<size_t>(maxCharactersPerLine)) : std::string(line);
        for (std::string_view part : SplitLines(broken)) {
            // Every part adds at least its mark, so the result is empty only before the first one,
            // and blank lines are kept.
            if (!result.empty()) result += '\n';
            result.append(kRightToLeftMark).append(part);
        }
    }
    return result;
}

std::vector<MissingTranslation> Localization::MissingTranslations() {
    std::vector<MissingTranslation> missing;
    for (const auto& term : terms)
        for (size_t i = 0; i < kLanguageCount; ++i)
            if (!Translated(term, i)) missing.push_back({term.key, std::string(kLanguages[i].code), term.where});
    return missing;
}

}  // namespace engine
