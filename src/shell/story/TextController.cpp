/*
 * Reveals a translated text character by character, with optional pauses. Awake finds the text
 * component and the translation, and OnEnable then starts Type, or only aligns the text for
 * right-to-left languages. Type reads the speed and pause fields anew at each step, so the
 * TextDelay methods can still change them while it is typing, as long as the pause's place has not
 * been passed.
 */
#include "TextController.h"

#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace shell {

namespace {

// The byte length of the UTF-8 character that starts with this byte.
size_t CharacterLength(unsigned char lead) {
    // The tests must run from the highest bound down, since 0xE5 also passes the test for 0xC0. A
    // Turkish "ş" starts with 0xC5 and gives 2. A stray continuation byte gives 1, so the typing
    // loop still advances.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string_view Language() {
    return engine::Localization::Current().name;
}

}  // namespace

ENGINE_TYPE(TextController);

void TextController::Describe(engine::Fields<TextController>& fields) {
    fields("storyText", &TextController::storyText)("localizedString", &TextController::localizedString)(
        "letterWaitingTime", &TextController::letterWaitingTime)(
        "letterSpeedMultiplier", &TextController::letterSpeedMultiplier)("CanStop", &TextController::CanStop)(
        "CanStopAnother", &TextController::CanStopAnother)("firstStopAt", &TextController::firstStopAt)(
        "secondStopAt", &TextController::secondStopAt)("additionalWaitTime", &TextController::additionalWaitTime);
    fields.Call("TextDelayPartOne", &TextController::TextDelayPartOne);
    fields.Call("TextDelayPartTwo", &TextController::TextDelayPartTwo);
}

void TextController::Awake() {
    if (!storyText) storyText = GetObject().Get<engine::Text>();
    if (!localizedString.Empty()) storyString = engine::Localization::Translate(localizedString.value);
}

void TextController::OnEnable() {
    if (!storyText) return;
    if (engine::Localization::IsRightToLeft()) {
        storyText->align = engine::TextAlign::TopRight;
        return;
    }
    storyText->SetText("");
    StartRoutine(Type());
}

engine::Routine TextController::Type() {
    std::string shown;
    int index = 0;
    // Here at counts bytes and index counts characters: after "aş" at is 3 and index is 2. The
    // stops are compared with index, so they are places in characters.
    for (size_t at = 0; at < storyString.size(); ++index) {
        const size_t length = CharacterLength(static_cast<unsigned char>(storyString[at]));
        shown.append(storyString, at, length);
        at += length;
        storyText->SetText(shown);
        // With the default values this is 0.05 / 1.3, about 0.038 seconds a character. The
        // multiplier must not be zero.
        co_await engine::Seconds(letterWaitingTime / letterSpeedMultiplier);
        // The character is already on screen when the pause begins, and index starts at 0, so a
        // stop at 19 falls after the twentieth character.
        if (CanStop && index == firstStopAt) co_await engine::Seconds(additionalWaitTime);
        if (CanStopAnother && index == secondStopAt) co_await engine::Seconds(additionalWaitTime);
    }
}

void TextController::TextDelayPartOne() {
    if (!CanStop) return;
    const auto language = Language();
    if (language == "English") {
        firstStopAt = 19;
    } else if (language == "Turkish") {
        firstStopAt = 28;
    } else if (language == "German" || language == "French") {
        firstStopAt = 20;
    } else if (language == "Russian") {
        firstStopAt = 23;
    } else if (language == "Korean") {
        firstStopAt = 18;
        letterSpeedMultiplier = 1;
    } else {
        // A language with no tuned place loses the pause altogether, rather than stopping at
        // whatever index the scene had set.
        CanStop = false;
    }
}

void TextController::TextDelayPartTwo() {
    if (!CanStopAnother) return;
    const auto language = Language();
    constexpr float kTurkishShortening = 0.75f;
    constexpr float kRussianShortening = 0.5f;
    if (language == "English" || language == "German") {
        secondStopAt = 16;
    } else if (language == "Turkish") {
        secondStopAt = 36;
        // Both pauses share this field: the default 2.3 becomes 1.55, which also shortens a first
        // pause that has not begun yet.
        additionalWaitTime -= kTurkishShortening;
    } else if (language == "French") {
        secondStopAt = 23;
    } else if (language == "Russian") {
        secondStopAt = 30;
        additionalWaitTime -= kRussianShortening;
    } else if (language == "Korean") {
        secondStopAt = 13;
        letterSpeedMultiplier = 1;
    } else {
        CanStopAnother = false;
    }
}

}  // namespace shell
