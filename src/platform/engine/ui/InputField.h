#pragma once
// A box the player types into: a name, a number, an address or a password.

#include <string>

#include "engine/text/Text.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

// Takes the focus when tapped and edits `text` at its caret from typing and keys; Enter or a tap
// elsewhere ends the edit. `characterLimit` counts characters, not bytes; 0 means none. The
// placeholder shows while the text is empty; a password shows as dots. While editing, `caret`
// blinks at the caret, placed along one line of the text component.
class InputField : public Selectable, public ClickHandler, public TextReceiver {
public:
    enum class ContentType { Standard, Integer, Email, Password };

    std::string text;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Ref<Object> caret;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    ValueEvent<std::string> onValueChanged;
    ValueEvent<std::string> onEndEdit;

    static void Describe(Fields<InputField>& fields);

    void SetText(std::string value);
    // The caret as a character index from the start.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    bool Editing() const { return editing_; }
    void BeginEdit();
    void EndEdit();
    // What the text component shows: the text, or dots for a password.
    std::string Shown() const;

    void OnClick(const PointerEvent& event) override;
    void OnTypeText(std::string_view utf8) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

protected:
    void OnEnable() override;
    void Start() override { ShowText(); }
    void Update() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t character, int at) const;
    void Insert(std::string_view utf8);
    void Erase(int from);
    void ShowText();
    void Changed();
    void PlaceCaret();

    int caret_ = 0;
    bool editing_ = false;
    double editStart_ = 0;
};

}  // namespace engine

ENGINE_ENUM(engine::InputField::ContentType, "standard", "integer", "email", "password");
