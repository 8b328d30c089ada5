/*
 * Drives buttons, toggles, sliders, input fields and dropdowns with simulated pointer, text and
 * key input, then checks their state, their looks and the events they send. Widgets are built
 * first and a frame runs before the first input reaches them; listeners collect the events for
 * comparison. Positions count from the middle of the canvas with y upwards, so a box of 200 by 110
 * at the origin reaches from -100 to 100 and from -55 to 55. The expected numbers follow from that
 * geometry.
 */
#include <filesystem>
#include <fstream>
#include "UiFixture.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::testing;

namespace {

class WidgetsTest : public UiTest {};

void ExpectNear(const Rect& rect, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
    EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
    EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
    EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

TEST_F(WidgetsTest, ButtonClicksTintsAndStaysQuietWhenSwitchedOff) {
    Object& object = Box(*canvas, "Play", {0, 0}, {200, 110});
    auto& button = object.Add<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    Down({0, 0});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(object.Get<HitArea>()->color, button.pressedColor);
    // The release makes the click and brings back the normal tint although the pointer is still
    // over the button; the highlight comes from a move, as below.
    Up({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.Get<HitArea>()->color, button.normalColor);

    MoveTo({300, 300});
    MoveTo({10, 0});  // a mouse over it, without a press
    EXPECT_EQ(button.CurrentState(), Selectable::State::Highlighted);
    MoveTo({300, 300});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(object.Get<HitArea>()->color, button.disabledColor);
    button.SetInteractable(true);
    // The button's own switch is on again, so only the group can hold the click back. A count
    // still at 1 covers this tap and the one before.
    object.Add<CanvasGroup>().interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
}

TEST_F(WidgetsTest, TogglesInAGroupExcludeEachOther) {
    Object& groupObject = canvas->AddChild("Tabs");
    auto& group = groupObject.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Object& object = Box(groupObject, "Tab" + std::to_string(i), {i * 200.0f, 0}, {150, 110});
        Object& mark = object.AddChild("Mark");
        auto& toggle = object.Add<Toggle>();
        toggle.graphic = mark;
        toggle.group = group;
        // Set before the listener is added; the changes expected after the first tap also show
        // that the first frame does not report this start value.
        toggle.isOn = i == 0;
        toggle.onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    Frame();
    EXPECT_FALSE(toggles[1]->GetObject().Find("Mark")->ActiveSelf());

    Tap({200, 0});
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));  // the old one goes off first
    EXPECT_TRUE(toggles[1]->isOn);
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->GetObject().Find("Mark")->ActiveSelf());
    EXPECT_FALSE(toggles[0]->GetObject().Find("Mark")->ActiveSelf());

    Tap({200, 0});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn);
    // Without this flag the group keeps its last toggle on; with it the same tap switches that
    // toggle off and leaves none on.
    group.allowSwitchOff = true;
    Tap({200, 0});
    EXPECT_FALSE(group.AnyOn());
    EXPECT_EQ(changes.back(), "1-");
}

TEST_F(WidgetsTest, SliderMapsThePointerOntoItsRange) {
    struct Case {
        Slider::Direction direction;
        float min, max;
        bool whole;
        glm::vec2 point;
        float expected;
    };
    // The pointer's share of the 200 by 100 box, counted from the side where the direction starts,
    // is scaled onto min to max. At x = -30 it is 70 / 200 = 0.35, which on 10 to 20 gives 13.5
    // and rounds to 14. At y = 25 it is 0.75 from the bottom, 0.5 on a range of -1 to 1, but 0.25
    // from the top.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 0, 1, false, {50, 0}, 0.75f},
        {Slider::Direction::RightToLeft, 0, 1, false, {50, 0}, 0.25f},
        {Slider::Direction::LeftToRight, 10, 20, true, {-30, 0}, 14},
        {Slider::Direction::LeftToRight, 0, 1, false, {100, 0}, 1},
        {Slider::Direction::BottomToTop, -1, 1, false, {0, 25}, 0.5f},
        {Slider::Direction::TopToBottom, 0, 100, true, {0, 25}, 25},
    };
    for (const Case& c : cases) {
        Object& object = Box(*canvas, "Slider", {0, 0}, {200, 100});
        Object& fill = object.AddChild("Fill");
        auto& slider = object.Add<Slider>();
        slider.direction = c.direction;
        slider.min = c.min;
        slider.max = c.max;
        slider.wholeNumbers = c.whole;
        slider.fillRect = fill;
        std::vector<float> values;
        slider.onValueChanged.AddListener([&values](float value) { values.push_back(value); });
        Frame();
        Tap(c.point);
        EXPECT_FLOAT_EQ(slider.value, c.expected) << static_cast<int>(c.direction);
        // Just one entry: neither the first frame nor the release at the point of the press may
        // report a value of its own.
        EXPECT_EQ(values, std::vector<float>{c.expected});
        const bool vertical =
            c.direction == Slider::Direction::BottomToTop || c.direction == Slider::Direction::TopToBottom;
        const int axis = vertical ? 1 : 0;
        const float span = fill.GetTransform().anchorMax[axis] - fill.GetTransform().anchorMin[axis];
        EXPECT_FLOAT_EQ(span, slider.Normalized());
        // The next case puts its slider in the same place, so this one has to go before the next
        // tap.
        Destroy(object);
        Frame();
    }
}

TEST_F(WidgetsTest, SliderFollowsADrag) {
    Object& object = Box(*canvas, "Slider", {0, 0}, {200, 100});
    auto& slider = object.Add<Slider>();
    Frame();
    // The drag ends at (60 + 100) / 200 = 0.8 of the width; a slider that read only the press
    // would stay at the left end.
    Swipe({-100, 0}, {60, 0}, 4);
    EXPECT_FLOAT_EQ(slider.value, 0.8f);
}

// Holds one input field with its text, placeholder and caret, and a second box to press when an
// edit should end. Both events are recorded in the order they come.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Object& object = Box(*canvas, "Name", {0, 0}, {400, 110});
        field = &object.Add<InputField>();
        Object& shown = object.AddChild("Text");
        field->textComponent = &shown.Add<Text>();
        Object& hint = object.AddChild("Placeholder");
        field->placeholder = &hint.Add<Text>();
        field->caret = &object.AddChild("Caret");
        field->onValueChanged.AddListener([this](std::string value) { changes.push_back(std::move(value)); });
        field->onEndEdit.AddListener([this](std::string value) { ended.push_back(std::move(value)); });
        Box(*canvas, "Elsewhere", {0, 300}, {100, 100});
        Frame();
    }
    // The frame hands the text to the field, so one call stands for one delivery by the keyboard
    // and gives one change event if it alters the text.
    void Type(std::string_view text) {
        Input::TypeText(text);
        Frame();
    }
    void Press(Key key) {
        Input::KeyPress(key);
        Frame();
    }

    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileEditingAndEnterEnds) {
    Type("ignored");
    EXPECT_EQ(field->text, "");
    Tap({0, 0});
    EXPECT_TRUE(field->Editing());
    Type("Chef");
    Type(" Äiko");
    EXPECT_EQ(field->text, "Chef Äiko");
    EXPECT_EQ(field->textComponent->GetText(), "Chef Äiko");
    EXPECT_FALSE(field->placeholder->GetObject().ActiveSelf());
    // Three steps pass o, k and i and leave the caret right behind Ä. The backspace has to take
    // both its bytes, or the text would no longer be valid UTF-8.
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);  // removes the two-byte Ä
    EXPECT_EQ(field->text, "Chef iko");
    EXPECT_EQ(field->CaretPosition(), 5);
    Press(Key::Enter);
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(ended, std::vector<std::string>{"Chef iko"});
    // Two pieces of text and the backspace make three; the ignored text, the arrow keys and Enter
    // add nothing.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(InputFieldTest, CaretBlinksAtTheCaretWhileEditing) {
    Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");  // the fonts that place it
    field->textComponent->align = TextAlign::Left;
    // A width of 300 around the middle with text aligned left starts the text at x = -150, where
    // the caret of an empty field belongs.
    field->textComponent->GetObject().SetSize({300, 100});
    Object& caret = *field->caret;
    auto caretX = [&caret] { return caret.WorldPosition().x; };
    Tap({0, 0});
    EXPECT_TRUE(caret.ActiveSelf());
    EXPECT_FLOAT_EQ(caretX(), -150);
    Type("Chef");
    const float afterWord = caretX();
    EXPECT_GT(afterWord, -150 + 4 * 15);
    Press(Key::Home);
    EXPECT_FLOAT_EQ(caretX(), -150);
    Press(Key::End);
    EXPECT_FLOAT_EQ(caretX(), afterWord);
    // Thirty frames reach the hidden part of the blink and thirty more the visible one. The last
    // check needs that: Enter then hides a caret that was showing.
    Frame(30);
    EXPECT_FALSE(caret.ActiveSelf());  // blinking
    Frame(30);
    EXPECT_TRUE(caret.ActiveSelf());
    Press(Key::Enter);
    EXPECT_FALSE(caret.ActiveSelf());
}

TEST_F(InputFieldTest, LimitsAndContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string expected;
        std::string shown;
    };
    // A limit of 0 means none, and limits count characters, not bytes: the three Japanese ones let
    // through are nine bytes. An integer takes a minus only in front, an email drops the space and
    // the line break, and a password keeps its plain text while showing dots.
    const Case cases[] = {
        {InputField::ContentType::Standard, 5, "Grillmont", "Grill", "Grill"},
        {InputField::ContentType::Standard, 3, "日本語です", "日本語", "日本語"},
        {InputField::ContentType::Integer, 0, "-12a3-4", "-1234", "-1234"},
        {InputField::ContentType::Email, 0, "me @a.b\n", "me@a.b", "me@a.b"},
        {InputField::ContentType::Password, 4, "secret", "secr", "••••"},
    };
    for (const Case& c : cases) {
        field->SetText("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        Tap({0, 0});
        for (size_t i = 0; i < c.typed.size();) {  // a few bytes at a time, as keyboards send them
            // Grillmont arrives as Gri, llm and ont: with a limit of 5 the second piece goes in
            // only up to its two l's and the third not at all.
            const size_t take = std::min<size_t>(3, c.typed.size() - i);
            Type(std::string_view(c.typed).substr(i, take));
            i += take;
        }
        EXPECT_EQ(field->text, c.expected);
        EXPECT_EQ(field->textComponent->GetText(), c.shown);
        Tap({0, 300});  // a press elsewhere ends the edit
        EXPECT_FALSE(field->Editing());
        EXPECT_EQ(ended.back(), c.expected);
    }
}

TEST_F(WidgetsTest, DropdownOpensAListOverEverythingAndPicks) {
    Object& object = Box(*canvas, "Language", {0, 0}, {300, 110});
    auto& dropdown = object.Add<Dropdown>();
    dropdown.options = {"English", "日本語", "Русский"};
    Object& captionObject = object.AddChild("Caption");
    dropdown.caption = &captionObject.Add<Text>();
    std::vector<int> picked;
    dropdown.onValueChanged.AddListener([&picked](int value) { picked.push_back(value); });
    Frame();
    EXPECT_EQ(dropdown.caption->GetText(), "English");

    Tap({0, 0});
    ASSERT_TRUE(dropdown.Shown());
    ASSERT_EQ(dropdown.Items().size(), 3u);
    EXPECT_EQ(dropdown.Items()[1]->FindInChildren<Text>()->GetText(), "日本語");
    // The list hangs below the control, above everything, items downwards.
    const glm::vec2 second = dropdown.Items()[1]->WorldPosition();
    EXPECT_LT(second.y, -55);
    // The tap lands 20 below the row's middle and must still pick this row, not the next.
    Tap({second.x, second.y - 20});
    EXPECT_FALSE(dropdown.Shown());
    EXPECT_EQ(dropdown.value, 1);
    EXPECT_EQ(dropdown.caption->GetText(), "日本語");
    EXPECT_EQ(picked, std::vector<int>{1});

    Tap({0, 0});
    Tap({700, 400});  // outside the list: closes without picking
    EXPECT_FALSE(dropdown.Shown());
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(Scenes::Active()->Find("Language List"), nullptr);

    // The back key closes the list and goes no further.
    Tap({0, 0});
    Input::Back();
    Frame();
    EXPECT_FALSE(dropdown.Shown());
    EXPECT_FALSE(Input::BackPressed());
    // The open list used up the first key press; with no list open the same key stays visible to
    // the rest of the game.
    Input::Back();
    Frame();
    EXPECT_TRUE(Input::BackPressed());
}

TEST_F(WidgetsTest, DropdownBuildsItsListFromTemplates) {
    const auto root = std::filesystem::temp_directory_path() / ("dropdown-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    Assets::SetRoot(root.string());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the dropdown loads it. The list's own width of 0 gives way to the control's 300, as
    // the rectangle below shows.
    std::ofstream(root / "Prefabs/DropList.xml") << R"(<Object name="DropList" size="0 360"><HitArea/>
  <Object name="Content" anchor="stretch"><VerticalLayout spacing="10" expandChildWidth="true"/></Object>
</Object>)";
    std::ofstream(root / "Prefabs/Option.xml")
        << R"(<Object name="Option"><HitArea/><LayoutElement preferredSize="-1 110"/>
  <Toggle/><Object name="Label" anchor="stretch"><Text/></Object>
</Object>)";
    Object& object = Box(*canvas, "Speed", {0, 300}, {300, 110});
    auto& dropdown = object.Add<Dropdown>();
    dropdown.options = {"Slow", "Normal", "Fast"};
    dropdown.value = 1;
    dropdown.list.value = "Prefabs/DropList";
    dropdown.item.value = "Prefabs/Option";
    Frame();
    Tap({0, 300});
    ASSERT_EQ(dropdown.Items().size(), 3u);
    // The third row begins 2 * (110 + 10) = 240 below the top and ends at 350, which the rectangle
    // below checks.
    Object& fast = *dropdown.Items()[2];
    EXPECT_TRUE(dropdown.Items()[1]->Get<Toggle>()->isOn);
    EXPECT_FALSE(fast.Get<Toggle>()->isOn);
    EXPECT_EQ(fast.FindInChildren<Text>()->GetText(), "Fast");
    // The list's own layout stacks the items below the control.
    ExpectNear(FromTopLeft(fast), {0, 240}, {300, 350});
    Tap(fast.WorldPosition());
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_FALSE(dropdown.Shown());

    // Near the bottom of the window the list stands on the control instead.
    object.Edit().position = {0, -400};
    Frame();
    Tap({0, -400});
    ASSERT_TRUE(dropdown.Shown());
    const Object& list = *dropdown.Items()[0]->Parent()->Parent();
    // The control now covers -455 to -345, which leaves too little room below for a list 360 high.
    // It stands on the upper edge instead, from -345 to -345 + 360 = 15.
    EXPECT_NEAR(list.WorldCorners()[0].y, -345, 0.5f);
    EXPECT_NEAR(list.WorldCorners()[1].y, 15, 0.5f);
    std::filesystem::remove_all(root);
}

}  // namespace
