/*
 * Lets the tutor speak and waits for a ContinueClick event, whatever its source. WelcomeState also
 * sets the time scale to 0 and points at the continue button, while TapContinueState leaves the
 * time scale alone and builds its text from the dish and its sides.
 */
#include "TalkStates.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

namespace {

constexpr const char* kContinueButtonPath = "Tutor/Button";
constexpr const char* kClosingTerm = "Tutorial_End";
constexpr const char* kDishTerm = "Tutorial_LetsPrepare1";
constexpr const char* kSidesTerm = "Tutorial_LetsPrepare2";

// The continue button under the tutor; a tutor laid out without the usual path points at its
// first toggle, which it shows as the continue button.
engine::Object* ContinueButton(const Tutor& tutor) {
    // The fixed path wins; the toggle is searched for only when the path leads nowhere, and null
    // comes back when there is neither.
    if (auto* button = tutor.GetObject().Find(kContinueButtonPath)) return button;
    auto* toggle = tutor.GetObject().FindInChildren<engine::Toggle>(true);
    return toggle ? &toggle->GetObject() : nullptr;
}

}  // namespace

WelcomeState::WelcomeState(std::string i2key) : mainFoodType(NoKind()), i2key(std::move(i2key)) {}

void WelcomeState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: TapContinueState - StartState");
    engine::Time::SetScale(0);
    auto* tutor = GetTutor();
    if (!tutor) return;
    Say(Translate(i2key));
    tutor->ActivateTutorPointer(true, false);
    // When no button is found the pointer is still shown, but its position is not changed.
    if (auto* button = ContinueButton(*tutor)) tutor->ChangeTutorPointerPosition(button->WorldPosition());
    tutor->ActivateTheTapToContinueObj(true);
}

bool WelcomeState::EndState(TutorialEvent tutorialEvent, engine::Object*, engine::Object*) {
    return tutorialEvent == TutorialEvent::ContinueClick;
}

// NoKind together with an empty side list is what selects the closing words in GetTutorText.
TapContinueState::TapContinueState() : mainFoodType(NoKind()) {}

TapContinueState::TapContinueState(data::FoodTypeData foodType) : mainFoodType(foodType) {}

TapContinueState::TapContinueState(data::FoodTypeData mainFoodType, std::vector<data::FoodTypeData> sideFoodTypes)
    : mainFoodType(mainFoodType), sideFoodTypes(std::move(sideFoodTypes)) {}

void TapContinueState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: TapContinueState - StartState");
    auto* tutor = GetTutor();
    if (!tutor) return;
    Say(GetTutorText());
    tutor->ActivateTheTapToContinueObj(true);
}

bool TapContinueState::EndState(TutorialEvent tutorialEvent, engine::Object*, engine::Object*) {
    return tutorialEvent == TutorialEvent::ContinueClick;
}

// Three cases: no kind and no sides gives the closing words, a kind alone gives the dish sentence,
// and sides add a second sentence after it.
std::string TapContinueState::GetTutorText() const {
    if (sideFoodTypes.empty())
        return mainFoodType == NoKind() ? Translate(kClosingTerm) : Translate(kDishTerm, ItemName(mainFoodType));
    std::string sides;
    for (const auto& side : sideFoodTypes) {
        // The separator goes in before each side but the first, so two sides read as "a, b" and
        // one side stands alone.
        if (!sides.empty()) sides += ", ";
        sides += ItemName(side);
    }
    return Translate(kDishTerm, ItemName(mainFoodType)) + Translate(kSidesTerm, sides);
}

}  // namespace tutorial
