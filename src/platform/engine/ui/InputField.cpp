/*
 * Edits a string of UTF-8 through a caret counted in characters, turning that index into a byte
 * offset whenever the string is cut or measured. Taps start an edit and take the input focus;
 * typing and keys then reach Insert, Erase or SetCaretPosition. Every edit of the text ends in
 * Changed, which refreshes the display, moves the caret and only then tells listeners. The code
 * relies on `caret_` staying between 0 and the character count.
 */
#include "InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "Input.h"
#include "Layout.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_TYPE(InputField);

namespace {

constexpr std::string_view kPasswordDot = "\xE2\x80\xA2";  // U+2022
constexpr std::string_view kEmailSymbols = "!#$%&'*+-/=?^_`{|}~.@";
constexpr double kBlinkSeconds = 0.5;  // shown, then hidden, for this long each

// Byte offsets of each character's start in UTF-8 text, plus the end.
std::vector<size_t> CharacterStarts(std::string_view utf8) {
    // Continuation bytes have the form 10xxxxxx and are skipped. "aé" is the bytes 61 C3 A9 and
    // gives {0, 1, 3}; an empty text gives {0}, so the end offset can always be read.
    std::vector<size_t> starts;
    for (size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(utf8.size());
    return starts;
}

int CharacterCount(std::string_view utf8) {
    return static_cast<int>(CharacterStarts(utf8).size()) - 1;
}

// Decodes the character at the start of the text; malformed bytes decode as themselves.
char32_t Decode(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (static_cast<int>(utf8.size()) < length || length == 1) return lead;
    // The mask strips the length bits from the lead byte, and each later byte adds six bits. For
    // E2 80 A2 the length is 3, so the value goes from 2 to 0x80 to 0x2022.
    char32_t value = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return value;
}

bool IsAsciiAlnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>();
    fields("text", &InputField::text)("textComponent", &InputField::textComponent);
    fields("placeholder", &InputField::placeholder)("caret", &InputField::caret);
    fields("characterLimit", &InputField::characterLimit);
    fields("contentType", &InputField::contentType);
    fields("onValueChanged", &InputField::onValueChanged)("onEndEdit", &InputField::onEndEdit);
    fields.Call("SetText", &InputField::SetText).Call("BeginEdit", &InputField::BeginEdit);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Done before anything is placed, so an authored text starts with the caret behind its last
    // character.
    caret_ = CharacterCount(text);
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field that is switched off mid-edit still gives up the focus and reports its text through
    // `onEndEdit`.
    if (editing_) EndEdit();
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0) {
        const auto starts = CharacterStarts(value);
        // `starts[characterLimit]` is where the first surplus character begins, so the cut never
        // splits a character: a limit of 2 cuts "aéb" at byte 3.
        if (static_cast<int>(starts.size()) - 1 > characterLimit) value.resize(starts[characterLimit]);
    }
    // Setting the same text again does not notify, so a listener that writes back an unchanged
    // value does not loop.
    if (value == text) return;
    text = std::move(value);
    // A shorter text may end before the old caret, which would then index past the offsets in
    // PlaceCaret.
    caret_ = std::min(caret_, CharacterCount(text));
    Changed();
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, CharacterCount(text));
    PlaceCaret();
}

// Blinks on real time, so that a paused game's fields blink too; restarts on every edit.
void InputField::Update() {
    if (!caret) return;
    // With a period of 1 second, the caret shows at 0.2 s after the last edit, hides at 0.7 s and
    // shows again at 1.2 s.
    const bool shown = editing_ && std::fmod(Time::RealNow() - editStart_, 2 * kBlinkSeconds) < kBlinkSeconds;
    if (caret->ActiveSelf() != shown) caret->SetActive(shown);
}

void InputField::PlaceCaret() {
    editStart_ = Time::RealNow();
    if (!caret || !textComponent) return;
    const Text& shown = *textComponent;
    const std::string all = Shown();
    // Cuts what is displayed, not `text`: a password's dots take three bytes each, but there is
    // one per character, so the same index fits both.
    const std::string before = all.substr(0, CharacterStarts(all)[caret_]);
    const float whole = Layout::MeasureText(shown, 0).x;
    const float lead = Layout::MeasureText(before, shown, 0).x;
    const Rect box = shown.GetObject().LocalRect();
    const int column = static_cast<int>(shown.align) % 3;  // left, centre or right
    const float start = column == 0 ? box.min.x : column == 1 ? box.Center().x - whole / 2 : box.max.x - whole;
    const glm::vec2 world = shown.GetObject().ToWorld({start + lead, box.Center().y});
    caret->SetWorldPosition(world);
}

void InputField::BeginEdit() {
    if (!IsInteractable() || !ActiveAndEnabled()) return;
    editing_ = true;
    caret_ = CharacterCount(text);
    PlaceCaret();
    Input::SetFocus(this);
}

void InputField::EndEdit() {
    if (!editing_) return;
    // Cleared before the focus is released, because losing the focus calls back into EndEdit; that
    // inner call then returns at once and `onEndEdit` fires once.
    editing_ = false;
    if (Input::Focus() == this) Input::SetFocus(nullptr);
    onEndEdit.Invoke(text);
}

void InputField::OnClick(const PointerEvent&) {
    if (!editing_) BeginEdit();
}

void InputField::OnFocusLost() {
    EndEdit();
}

// `at` is the index the character would take, which Insert advances as it accepts. Control
// characters are refused for all content types.
bool InputField::Accepts(char32_t c, int at) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case ContentType::Integer:
            // Typing "-5-" into an empty field keeps "-5": the second minus would stand at index
            // 2.
            if (c == '-') return at == 0 && (text.empty() || text[0] != '-');
            return c >= '0' && c <= '9';
        case ContentType::Email:
            return IsAsciiAlnum(c) || kEmailSymbols.find(static_cast<char>(c)) != std::string_view::npos;
        case ContentType::Standard:
        case ContentType::Password: return true;
    }
    return true;
}

void InputField::Insert(std::string_view utf8) {
    const auto characters = CharacterStarts(utf8);
    std::string added;
    int count = CharacterCount(text);
    int at = caret_;
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        if (characterLimit > 0 && count >= characterLimit) break;
        std::string_view character = utf8.substr(characters[i], characters[i + 1] - characters[i]);
        // A refused character is dropped without ending the insertion or using up the limit, so
        // "1a2" becomes "12" in an integer field.
        if (!Accepts(Decode(character), at)) continue;
        added += character;
        ++count;
        ++at;
    }
    if (added.empty()) return;
    // The offset is looked up in the text as it was before the insertion, so `caret_` must not
    // move until afterwards.
    text.insert(CharacterStarts(text)[caret_], added);
    caret_ = at;
    Changed();
}

void InputField::Erase(int from) {
    const int count = CharacterCount(text);
    // Makes Backspace at the start (-1) and Delete at the end (the character count) do nothing,
    // without notifying.
    if (from < 0 || from >= count) return;
    const auto starts = CharacterStarts(text);
    text.erase(starts[from], starts[from + 1] - starts[from]);
    // Removing a character before the caret pulls it back by one; removing the one after it leaves
    // it in place.
    caret_ = std::min(caret_, from < caret_ ? caret_ - 1 : caret_);
    Changed();
}

void InputField::OnTypeText(std::string_view utf8) {
    if (editing_ && IsInteractable()) Insert(utf8);
}

void InputField::OnKey(Key key) {
    if (!editing_) return;
    switch (key) {
        case Key::Backspace: Erase(caret_ - 1); break;
        case Key::Delete: Erase(caret_); break;
        case Key::Enter: EndEdit(); break;
        case Key::Left: SetCaretPosition(caret_ - 1); break;
        case Key::Right: SetCaretPosition(caret_ + 1); break;
        case Key::Home: SetCaretPosition(0); break;
        case Key::End: SetCaretPosition(CharacterCount(text)); break;
    }
}

std::string InputField::Shown() const {
    if (contentType != ContentType::Password) return text;
    std::string dots;
    for (int i = CharacterCount(text); i > 0; --i) dots += kPasswordDot;
    return dots;
}

void InputField::ShowText() {
    if (textComponent) textComponent->SetText(Shown());
    if (placeholder) placeholder->GetObject().SetActive(text.empty());
}

void InputField::Changed() {
    // The text component is updated first because PlaceCaret measures the whole line from that
    // component's own text.
    ShowText();
    PlaceCaret();
    onValueChanged.Invoke(text);
}

}  // namespace engine
