/*
 * Fetches translations by key and writes them into the Text on the same object. The setters, the
 * enable hook and the language-change event all end in Refresh, which sets the font first, then
 * the language and the string. Text is only given new field values here; it lays itself out later,
 * when measured or drawn.
 */
#include "LocalizedText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace engine {

ENGINE_TYPE(LocalizedText);

namespace {

std::string Format(const std::string& pattern, const std::vector<std::string>& arguments, std::string_view key) {
    // Without arguments the pattern is not parsed, so braces in it show as they are: "{0} left"
    // stays "{0} left", while the argument "3" makes it "3 left".
    if (arguments.empty()) return pattern;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments) store.push_back(argument);
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        // A pattern asking for "{1}" when one argument was given ends here, and the player sees
        // the raw pattern.
        Log::Error("LocalizedText: term \"{}\" in {} does not take its {} arguments: {}", key,
                   Localization::Current().name, arguments.size(), error.what());
        return pattern;
    }
}

}  // namespace

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields("term", &LocalizedText::term)("secondaryTerm", &LocalizedText::secondaryTerm);
    fields("arguments", &LocalizedText::arguments)("language", &LocalizedText::language);
    fields.Call("SetTerm", &LocalizedText::SetTerm).Call("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::SetTerm(std::string key) {
    term.value = std::move(key);
    Refresh();
}

void LocalizedText::SetSecondaryTerm(std::string key) {
    secondaryTerm.value = std::move(key);
    Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> values) {
    arguments = std::move(values);
    Refresh();
}

std::string LocalizedText::TranslationOf(const TermName& key) const {
    return language.empty() ? Localization::Translate(key.value) : Localization::Translate(key.value, language);
}

void LocalizedText::Refresh() {
    // A font term alone still passes, so a text without a translated term can change its font with
    // the language.
    if (!Translates() && secondaryTerm.Empty()) return;
    Text* text = GetObject().Get<Text>();
    if (!text) {
        Log::Error("LocalizedText on {}: the object has no Text", GetObject().Path());
        return;
    }
    // Without the font term (texts not loaded yet) the text keeps the language's own font.
    if (!secondaryTerm.Empty())
        text->font = Localization::HasTerm(secondaryTerm.value) ? TranslationOf(secondaryTerm) : std::string();
    if (!Translates()) return;
    // Text compares its language at the next layout, so a change takes effect even when SetText
    // finds the same string and returns early.
    text->language = language;
    text->SetText(Format(TranslationOf(term), arguments, term.value));
}

void LocalizedText::OnEnable() {
    Localization::OnLanguageChanged.Add(this, &LocalizedText::Refresh);
    // Catches up with a language change that came while the component was not listening.
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::OnLanguageChanged.Remove(this, &LocalizedText::Refresh);
}

}  // namespace engine
