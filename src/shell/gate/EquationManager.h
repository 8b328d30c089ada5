#pragma once
// A gate that asks for the sum of two numbers before it opens the window behind it.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace shell {

// Drives one gate window. Every time the window opens it asks a new sum of two numbers from 100
// to 199; the player types the answer on the keypad, most significant digit first, into as many
// slots as the window has. Only the right answer opens SecondCheckScreen; a wrong one brings a
// new question.
class EquationManager : public engine::Component {
public:
    static constexpr int kKeypadDigits = 10;
    static constexpr int kLowestTerm = 100;
    static constexpr int kTermsBelow = 200;
    static constexpr const char* kEraseLabel = "⌫";

    engine::Ref<engine::Object> SecondCheckScreen;

    static void Describe(engine::Fields<EquationManager>& fields);

    void AddNumericValue(int val);
    void RemoveValue();
    void CheckResult();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FindParts();
    void WireKeypad();
    void SetUpQuestion();
    // The value of a digit entered at that slot: the digit times ten to its place.
    int PlaceValue(int digit, int slot) const;

    std::vector<engine::Ref<engine::Text>> inputFields;
    engine::Ref<engine::Text> equation;
    int result = 0;
    int currentResult = 0;
    int inputIndex = 0;
    engine::Ref<engine::Button> finishButton;
};

// Marks a keypad.
class CalculatorButtons : public engine::Component {
public:
    static void Describe(engine::Fields<CalculatorButtons>&) {}
};

}  // namespace shell
