/*
 * Runs a sum question from keypad to verdict. Awake finds the parts and wires the keys; each
 * enabling then sets a new question. Digits add to a running total, erasing subtracts them again,
 * and the finish button compares that total with the expected sum. The total, the slot texts and
 * inputIndex must change together, since erasing reads the digit back from its slot.
 */
#include "EquationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace shell {

ENGINE_TYPE(EquationManager);
ENGINE_TYPE(CalculatorButtons);

namespace {

constexpr const char* kInputFieldPath = "InputField";
constexpr const char* kEquationPath = "Equation";
constexpr const char* kFinishButtonPath = "ChooseButton";
constexpr const char* kKeypadPath = "ButtonField";

void SetLabel(engine::Object& key, const std::string& label) {
    if (auto* text = key.FindInChildren<engine::Text>(true)) text->SetText(label);
}

}  // namespace

void EquationManager::Describe(engine::Fields<EquationManager>& fields) {
    fields("SecondCheckScreen", &EquationManager::SecondCheckScreen);
    fields.Call("AddNumericValue", &EquationManager::AddNumericValue);
    fields.Call("RemoveValue", &EquationManager::RemoveValue);
    fields.Call("CheckResult", &EquationManager::CheckResult);
}

// Listeners are added here and not in OnEnable, which would add another set at each opening.
// FindParts goes first because it supplies finishButton.
void EquationManager::Awake() {
    FindParts();
    WireKeypad();
    if (finishButton) finishButton->onClick.AddListener(this, &EquationManager::CheckResult);
}

// Waking is always followed by enabling, which asks the first question.
void EquationManager::OnEnable() {
    SetUpQuestion();
}

void EquationManager::FindParts() {
    engine::Object& self = GetObject();
    // The order found here is the order of entry: the first slot holds the most significant digit.
    if (auto* slots = self.Find(kInputFieldPath))
        for (auto* slot : slots->FindAllInChildren<engine::Text>(true)) inputFields.emplace_back(slot);
    if (auto* shown = self.Find(kEquationPath)) equation = shown->FindInChildren<engine::Text>(true);
    if (auto* finish = self.Find(kFinishButtonPath)) finishButton = finish->FindInChildren<engine::Button>(true);
    if (!equation || !finishButton || inputFields.empty())
        engine::Log::Error("EquationManager: the gate needs {}, {} and {}", kInputFieldPath, kEquationPath,
                           kFinishButtonPath);
}

// Keys get their meaning from their order among the keypad's buttons: the first ten become 0 to 9,
// and any after them erase.
void EquationManager::WireKeypad() {
    engine::Object* keypad = GetObject().Find(kKeypadPath);
    if (!keypad) return;
    std::vector<engine::Button*> keys = keypad->FindAllInChildren<engine::Button>(true);
    for (size_t i = 0; i < keys.size(); ++i) {
        engine::Button& key = *keys[i];
        const int digit = static_cast<int>(i);
        if (digit < kKeypadDigits) {
            SetLabel(key.GetObject(), std::to_string(digit));
            // The digit is captured by value, so each key keeps its own number.
            key.onClick.AddListener([this, digit] { AddNumericValue(digit); }, LifeFlag());
        } else {
            SetLabel(key.GetObject(), kEraseLabel);
            key.onClick.AddListener([this] { RemoveValue(); }, LifeFlag());
        }
    }
}

void EquationManager::SetUpQuestion() {
    for (auto& slot : inputFields)
        if (slot) slot->SetText("");
    engine::Random& random = engine::Random::Shared();
    const int a = random.Range(kLowestTerm, kTermsBelow);
    const int b = random.Range(kLowestTerm, kTermsBelow);
    if (equation) equation->SetText(fmt::format("{0}+{1} =", a, b));
    // Terms from 100 to 199 give sums from 200 to 398, always three digits, so three slots fit
    // every answer.
    result = a + b;
    currentResult = 0;
    inputIndex = 0;
    if (finishButton) finishButton->SetInteractable(false);
    if (SecondCheckScreen) SecondCheckScreen->SetActive(false);
}

// With three slots, a 3 at slot 0 is multiplied by ten twice and gives 300, while a 2 at slot 2
// stays 2.
int EquationManager::PlaceValue(int digit, int slot) const {
    int value = digit;
    for (int place = static_cast<int>(inputFields.size()) - 1 - slot; place > 0; --place) value *= 10;
    return value;
}

void EquationManager::AddNumericValue(int val) {
    const int slots = static_cast<int>(inputFields.size());
    // Once the slots are full, further digits are dropped; this also keeps the index below within
    // range.
    if (inputIndex >= slots) return;
    const int amount = PlaceValue(val, inputIndex);
    engine::Log::Info("Current Result: " + std::to_string(currentResult) + " + " + std::to_string(amount));
    // Typing 3, 2, 2 into three slots takes the total through 300, 320 and 322.
    currentResult += amount;
    if (inputFields[inputIndex]) inputFields[inputIndex]->SetText(std::to_string(val));
    ++inputIndex;
    if (inputIndex == slots && finishButton) finishButton->SetInteractable(true);
}

void EquationManager::RemoveValue() {
    if (inputIndex < 1) return;
    // inputIndex points at the next free slot, so it steps back first to reach the last digit
    // entered.
    --inputIndex;
    engine::Text* slot = inputFields[inputIndex].Get();
    int digit = 0;
    // The slot's text is the only record of the digit: '5' - '0' gives 5. An empty slot counts as
    // 0 and leaves the total as it is.
    if (slot && !slot->GetText().empty()) digit = slot->GetText().front() - '0';
    const int amount = PlaceValue(digit, inputIndex);
    engine::Log::Info("Current Result: " + std::to_string(currentResult) + " - " + std::to_string(amount));
    currentResult -= amount;
    if (slot) slot->SetText("");
    // A slot is now empty, so the answer cannot be submitted until it is filled again.
    if (finishButton) finishButton->SetInteractable(false);
}

void EquationManager::CheckResult() {
    engine::Log::Info(std::to_string(currentResult) + " - " + std::to_string(result));
    if (currentResult == result) {
        if (SecondCheckScreen) SecondCheckScreen->SetActive(true);
        return;
    }
    // A wrong answer also clears the slots and locks the finish button.
    SetUpQuestion();
}

}  // namespace shell
