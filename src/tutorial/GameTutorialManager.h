#pragma once
// The in-level tutorial: the step chain of the level being played, and the switching notice that
// tells kitchen objects which of them may be touched.

#include <optional>
#include <vector>

#include "TutorialEvent.h"
#include "TutorialState.h"
#include "data/tables/FoodTypeData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "kitchen/SlotType.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace tutorial {

class Tutor;

// Lives on the root of the main menu scene, above the level canvas. The level controller starts
// it at the start of a level that has no star yet; stations, items and seats report what the
// player did through UpdateState, and the running step decides when it is done. A level without
// a chain in the table plays as if there were no tutorial. While a tutorial is active the level
// clock, patience and burning stand still and the level cannot end. The first item that ever
// burns starts a side chain that shows the bin.
class GameTutorialManager : public engine::Component {
public:
    // The kind or slot type that may be touched, with condition true; all released with false.
    using Tutorialize = engine::Event<data::FoodTypeData, kitchen::SlotType, bool>;
    static inline Tutorialize OnTutorialize;

    static constexpr float kFirstStepDelaySeconds = 0.01f;
    static constexpr const char* kTutorPath = "MenuCanvas/TutorialPanel";

    static void Describe(engine::Fields<GameTutorialManager>& fields);

    // A fresh list of tutorialized objects, and the chain of the current map and level.
    void Init();
    TutorialState* LoadTutorialStateList() const;
    void StartTutorial(engine::Object* source);
    void UpdateState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination);
    static void ChangeRaycastAll(data::FoodTypeData foodType, kitchen::SlotType slotType, bool condition);
    // The one-step chain that asks for a burnt item to be thrown away, linked back into the
    // running chain where there is one.
    void StartGarbageTutorial(engine::Object* source);
    // Gives every kitchen object back to normal play.
    static void ReleaseAll();
    void EndTheTutorial(bool directly);
    void ActivateTheButtons(bool condition);
    static bool InPauseMenu(const engine::Button& button);
    static std::vector<engine::Ref<engine::Button>> RemoveDeactivesFromList(
        const std::vector<engine::Ref<engine::Button>>& buttons);
    void SendAnalyticsForStartState(const TutorialState& state, engine::Object* source,
                                    engine::Object* destination) const;

    TutorialState* GetCurrentState() const { return currentState; }
    bool IsTutorialActive() const { return isTutorialActive; }
    // From the moment the tutorial switches the level's buttons off, a frame before its first
    // step, until it ends.
    bool HoldsTheLevel() const { return isTutorialActive || buttonsThatNeedsChange.has_value(); }
    Tutor* GetTutor() const { return tutor.Get(); }
    // A quick second tap throws an item away only while no step, or the bin's step, runs: any
    // other step waits for the very item a throw would take.
    bool AllowsDisposal() const;

    // The running step, owned by the step table.
    TutorialState* currentState = nullptr;
    std::vector<engine::Ref<engine::Object>> tutorializedObjects;
    engine::Ref<Tutor> tutor;
    bool isTutorialActive = false;
    // The buttons the tutorial made non-interactable; none while no tutorial runs.
    std::optional<std::vector<engine::Ref<engine::Button>>> buttonsThatNeedsChange;

protected:
    void Awake() override;

private:
    bool switchingSteps = false;

    engine::Routine ActivateFirstTutorialStep(engine::Ref<engine::Object> source);
};

}  // namespace tutorial
