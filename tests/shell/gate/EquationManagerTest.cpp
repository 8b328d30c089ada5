#include "shell/gate/EquationManager.h"

#include "../ShellFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"

using namespace shell;

namespace {

// The shipped gate template, answered on its own keypad.
class EquationManagerTest : public shell::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The root comes first, since the terms and the template below are loaded from it.
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        engine::SceneFiles::ClearCache();
        engine::Localization::Clear();
        engine::Localization::LoadTerms();
        engine::Object& canvas = Root().AddChild("Canvas");
        canvas.Add<engine::Canvas>();
        behind = &canvas.AddChild("Behind");
        gate = &engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/Menus/SumQuestionGate"),
                                                canvas);
        gate->Get<EquationManager>()->SecondCheckScreen = behind;
        // The gate was created before it knew the window behind. Closing and opening it again runs
        // its opening with that window set, which also hides the window.
        gate->SetActive(false);
        gate->SetActive(true);
    }
    void Press(const std::string& key) { gate->Find("ButtonField/" + key)->Get<engine::Button>()->Press(); }
    // Presses the digits from left to right, so 26 becomes Key 2 and then Key 6.
    void Type(int number) {
        for (char digit : std::to_string(number)) Press(std::string("Key ") + digit);
    }
    std::string Question() { return gate->Find("Equation")->Get<engine::Text>()->GetText(); }
    int Answer() {
        const std::string question = Question();
        // Reading stops at the first character that is not a digit and skips leading spaces: "123
        // + 145 =" gives 123 and 145, so 268.
        return std::stoi(question) + std::stoi(question.substr(question.find('+') + 1));
    }
    std::string Slots() {
        std::string slots;
        // Every slot adds a bar even when empty, so 268 reads "2|6|8|" and three empty slots read
        // "|||".
        for (const char* slot : {"Digit 1", "Digit 2", "Digit 3"})
            slots += gate->Find(std::string("InputField/") + slot + "/Digit")->Get<engine::Text>()->GetText() + "|";
        return slots;
    }
    bool CanFinish() { return gate->Find("ChooseButton")->Get<engine::Button>()->IsInteractable(); }

    engine::Object* gate = nullptr;
    engine::Object* behind = nullptr;
};

TEST_F(EquationManagerTest, TheKeypadIsLabelledAndEachOpeningAsksASumOfTwoNumbersFrom100To199) {
    EXPECT_EQ(gate->Find("ButtonField/Key 7/Label")->Get<engine::Text>()->GetText(), "7");
    for (int opening = 0; opening < 20; ++opening) {
        const std::string question = Question();
        // Stops the test here if the text has another form, before the numbers are parsed out of
        // it.
        ASSERT_TRUE(question.ends_with(" =")) << question;
        const int a = std::stoi(question), b = std::stoi(question.substr(question.find('+') + 1));
        EXPECT_TRUE(a >= 100 && a <= 199 && b >= 100 && b <= 199) << question;
        gate->SetActive(false);
        gate->SetActive(true);
    }
    EXPECT_FALSE(behind->ActiveSelf());
}

TEST_F(EquationManagerTest, TheRightAnswerOpensTheWindowBehindOnlyOnceAllDigitsAreIn) {
    const int answer = Answer();
    const std::string question = Question();
    // For an answer of 268 this types 26. The steps below then go 2, 29, 2, 26 and finally 268.
    Type(answer / 10);
    EXPECT_FALSE(CanFinish());
    Press("Erase");  // the key after the ten digits erases the last one
    EXPECT_FALSE(CanFinish());
    Press("Key 9");  // takes the erased digit's place
    Press("Erase");
    Press(std::string("Key ") + std::to_string(answer / 10 % 10));
    Type(answer % 10);
    EXPECT_EQ(Slots(), std::to_string(answer / 100) + "|" + std::to_string(answer / 10 % 10) + "|" +
                           std::to_string(answer % 10) + "|");
    EXPECT_TRUE(CanFinish());
    Press("Key 5");  // a fourth digit has no place
    EXPECT_EQ(Slots().back(), '|');
    gate->Find("ChooseButton")->Get<engine::Button>()->Press();
    EXPECT_TRUE(behind->ActiveSelf());
    EXPECT_EQ(Question(), question);
}

TEST_F(EquationManagerTest, AWrongAnswerBringsANewQuestionWithEmptySlots) {
    // One more than the sum is wrong but still has three digits. The largest sum, 199 + 199 = 398,
    // takes 397 instead, so the wrong answer stays a possible sum.
    const int wrong = Answer() == 398 ? 397 : Answer() + 1;
    Type(wrong);
    gate->Find("ChooseButton")->Get<engine::Button>()->Press();
    EXPECT_FALSE(behind->ActiveSelf());
    EXPECT_EQ(Slots(), "|||");
    EXPECT_FALSE(CanFinish());
    // Read again here, because the question has changed.
    Type(Answer());
    gate->Find("ChooseButton")->Get<engine::Button>()->Press();
    EXPECT_TRUE(behind->ActiveSelf());
}

}  // namespace
