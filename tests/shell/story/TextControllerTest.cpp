/*
 * Checks how a caption is typed letter by letter, where it pauses, and how the language alters
 * both. Typewriter sets up an inactive caption; the test may change its fields or tune its pauses,
 * and switching the object on starts the typing. Shown and TypeUntil then follow the progress in
 * characters, not bytes. The pause tuning is also tested alone, on controllers that belong to no
 * object.
 */
#include "shell/story/TextController.h"

#include "../SavedGameFixture.h"
#include "engine/text/Text.h"

using namespace shell;

namespace {

class TextControllerTest : public shell::testing::SavedGameTest {
protected:
    // A typewriter for a term, switched on once its fields are set.
    TextController& Typewriter(const char* term, bool canStop, bool canStopAnother) {
        // Object and text are stored in the fixture so that the test itself can switch the caption
        // on later.
        object = &Root().AddChild("Caption");
        object->SetActive(false);
        text = &object->Add<engine::Text>();
        auto& typewriter = object->Add<TextController>();
        typewriter.localizedString.value = term;
        typewriter.CanStop = canStop;
        typewriter.CanStopAnother = canStopAnother;
        return typewriter;
    }
    // Runs frames until that many characters show; false if it takes more than 5 s.
    bool TypeUntil(size_t characters) {
        // 300 frames at 60 a second make the 5 s.
        for (int frame = 0; frame < 300; ++frame) {
            // The count must match exactly: a text that jumped past the number between two frames
            // would run into the limit and fail.
            if (Shown() == characters) return true;
            Frame();
        }
        return false;
    }
    // The number of characters shown, counted as the player sees them.
    size_t Shown() const {
        size_t characters = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 and
        // they are skipped. A Korean syllable of the three bytes ED 95 9C counts as 1.
        for (unsigned char byte : text->text) characters += (byte & 0xC0) != 0x80;
        return characters;
    }

    engine::Object* object = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TextControllerTest, EnglishPausesAfterItsSeventeenthAndTwentiethCharacters) {
    auto& typewriter = Typewriter("Story/Arrival", true, true);
    typewriter.TextDelayPartOne();
    typewriter.TextDelayPartTwo();
    // Each pause falls after the character whose index counts from zero, so 19 means after the
    // 20th and 16 after the 17th. The second stop therefore comes first in the text.
    EXPECT_EQ(typewriter.firstStopAt, 19);
    EXPECT_EQ(typewriter.secondStopAt, 16);
    object->SetActive(true);
    // Each pause holds the text still for 2.3 s once the character after which it falls is shown.
    for (size_t pauseAfter : {17u, 20u}) {
        EXPECT_TRUE(TypeUntil(pauseAfter));
        // 2.25 s ends just inside the pause of 2.3 s, and the further 0.2 s goes past it, with
        // 0.15 s left for the next letter to appear.
        Seconds(2.25);
        EXPECT_EQ(Shown(), pauseAfter);
        Seconds(0.2);
        EXPECT_GT(Shown(), pauseAfter);
    }
    Seconds(6);
    EXPECT_EQ(text->text, typewriter.StoryString());
}

TEST_F(TextControllerTest, KoreanIsTypedOneWholeCharacterAtATime) {
    engine::Localization::SetLanguage("Korean");
    auto& typewriter = Typewriter("Story/Cart", false, false);
    object->SetActive(true);
    const std::string& whole = typewriter.StoryString();
    size_t lastShown = 0;
    for (int frame = 0; frame < 60 * 10 && text->text != whole; ++frame) {
        Frame();
        // Every step shows whole characters of the story, one more at a time.
        ASSERT_EQ(whole.compare(0, text->text.size(), text->text), 0);
        // The next byte of the story must start a character; a continuation byte there would mean
        // the shown text was cut inside one. The size is compared first because the finished text
        // has no next byte.
        ASSERT_TRUE(text->text.size() == whole.size() || (whole[text->text.size()] & 0xC0) != 0x80);
        EXPECT_LE(Shown(), lastShown + 1);
        lastShown = Shown();
    }
    EXPECT_EQ(text->text, whole);
}

TEST_F(TextControllerTest, ArabicIsShownWholeAtTheUpperRightAndNotTyped) {
    engine::Localization::SetLanguage("Arabic");
    Typewriter("Story/Repair", false, false);
    // A marker text set before the start: if anything were typed, it would be replaced.
    text->text = "shown by its term";
    object->SetActive(true);
    Seconds(1);
    EXPECT_EQ(text->align, engine::TextAlign::TopRight);
    EXPECT_EQ(text->text, "shown by its term");
}

TEST_F(TextControllerTest, EachLanguageTunesItsPausesAndTheShorteningAddsUpAtEveryCall) {
    struct Case {
        const char* language;
        bool canStop, canStopAnother;
        int first, second;
        float multiplier, wait;
    };
    // Language, both stop flags after tuning, both stop positions, then letter speed multiplier
    // and wait in seconds. Japanese and Arabic switch both flags off and leave the positions at 0.
    const Case cases[] = {
        {"English", true, true, 19, 16, 1.3f, 2.3f},  {"Turkish", true, true, 28, 36, 1.3f, 1.55f},
        {"German", true, true, 20, 16, 1.3f, 2.3f},   {"French", true, true, 20, 23, 1.3f, 2.3f},
        {"Russian", true, true, 23, 30, 1.3f, 1.8f},  {"Korean", true, true, 18, 13, 1.0f, 2.3f},
        {"Japanese", false, false, 0, 0, 1.3f, 2.3f}, {"Arabic", false, false, 0, 0, 1.3f, 2.3f},
    };
    for (const auto& c : cases) {
        engine::Localization::SetLanguage(c.language);
        // A new controller for each language, because the tuning changes its fields and would
        // carry over.
        TextController typewriter;
        typewriter.CanStop = typewriter.CanStopAnother = true;
        typewriter.TextDelayPartOne();
        typewriter.TextDelayPartTwo();
        EXPECT_EQ(typewriter.CanStop, c.canStop) << c.language;
        EXPECT_EQ(typewriter.CanStopAnother, c.canStopAnother) << c.language;
        EXPECT_EQ(typewriter.firstStopAt, c.first) << c.language;
        EXPECT_EQ(typewriter.secondStopAt, c.second) << c.language;
        EXPECT_FLOAT_EQ(typewriter.letterSpeedMultiplier, c.multiplier) << c.language;
        EXPECT_FLOAT_EQ(typewriter.additionalWaitTime, c.wait) << c.language;
    }
    engine::Localization::SetLanguage("Turkish");
    TextController twice;
    twice.CanStopAnother = true;
    twice.TextDelayPartTwo();
    // Turkish takes 0.75 s off the wait at each call: 2.3 becomes 1.55 and then 0.8. Calling the
    // method more often than intended therefore shortens the pause further.
    twice.TextDelayPartTwo();
    EXPECT_FLOAT_EQ(twice.additionalWaitTime, 0.8f);
}

TEST_F(TextControllerTest, AMissingTermTypesNothing) {
    Typewriter("", true, true);
    object->SetActive(true);
    Seconds(1);
    EXPECT_EQ(text->text, "");
}

}  // namespace
