#pragma once
// One instruction of an in-level tutorial chain.

#include <string>

#include "TutorialEvent.h"
#include "data/tables/FoodTypeData.h"
#include "kitchen/SlotType.h"

namespace engine {
class Object;
}

namespace tutorial {

class GameTutorialManager;
class Tutor;

// A step decides which kitchen objects may be touched while it runs, shows its instruction, and
// judges each reported fact to say whether it is done. Steps belong to the step table and live
// for the whole run, across scenes: they keep no scene object beyond the call that handed it
// over, and reach the running level's tutor afresh every time.
class TutorialState {
public:
    virtual ~TutorialState() = default;

    // Shows and arms the step. Source and destination are those of the report that ended the
    // previous step, or none for the first step of a chain; the bin's step gets the burnt item.
    virtual void StartState(engine::Object* source, engine::Object* destination) = 0;
    // True when the report completes the step. Changes nothing.
    virtual bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) = 0;
    // Lets only the objects of one kind or one slot type be touched.
    virtual void ChangeRaycast(data::FoodTypeData foodType, kitchen::SlotType slotType, bool condition);

    // The last step reached by following NextState.
    TutorialState* GetLast();
    // The nearest earlier step of kind T, or none.
    template <class T>
    T* GetPrevious() const {
        for (TutorialState* at = PreviousState; at; at = at->PreviousState)
            if (auto* found = dynamic_cast<T*>(at)) return found;
        return nullptr;
    }

    // Links within a chain, set by the table at every lookup.
    TutorialState* NextState = nullptr;
    TutorialState* PreviousState = nullptr;

protected:
    // "Garbage_9" stands for no kind: nothing in a kitchen is of it.
    static data::FoodTypeData NoKind();

    // The running level's tutorial and its tutor, or none.
    static GameTutorialManager* Manager();
    static Tutor* GetTutor();
    // The translated name of an item kind or of a station, from the current map's data.
    static std::string ItemName(data::FoodTypeData foodType);
    static std::string SlotName(kitchen::SlotType slotType);
    // The dish as the guest sees it: the item's own name, with what lies on it when it is a
    // plate ("Sesame ring with Halloumi").
    static std::string DishName(const engine::Object& dish, data::FoodTypeData foodType);
    // A term's translation with {0}, {1} filled in.
    static std::string Translate(const std::string& term);
    static std::string Translate(const std::string& term, const std::string& first);
    static std::string Translate(const std::string& term, const std::string& first, const std::string& second);
    // Shows the person with a text.
    static void Say(const std::string& text);
    // The pointer clicks on the target, and the person stands clear of it.
    static void PointAt(engine::Object& target);
};

}  // namespace tutorial
