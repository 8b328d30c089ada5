#pragma once
// The step that waits while a station cooks or pours.

#include <optional>

#include "TutorialState.h"

namespace tutorial {

// Waits until an item of a kind, or a station of a slot type, is ready; meanwhile only that kind
// (and that station) may be touched, and the tutor stands clear of the station at work.
class WaitPrepareState : public TutorialState {
public:
    enum class Message { DEFAULT, PRODUCT };

    WaitPrepareState(data::FoodTypeData foodType, Message message);
    WaitPrepareState(data::FoodTypeData foodType, kitchen::SlotType slotType, Message message);

    void StartState(engine::Object* source, engine::Object* destination) override;
    bool EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) override;

    Message message = Message::DEFAULT;
    std::optional<data::FoodTypeData> foodType;
    std::optional<kitchen::SlotType> slotType;
};

}  // namespace tutorial
