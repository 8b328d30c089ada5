#pragma once
// The rotisserie dispenser: it cooks on its own, turns on a swipe and cuts slices on another.

#include <functional>
#include <memory>
#include <vector>

#include "OneTapCell.h"

namespace engine {
class Animator;
}
namespace shell {
class SoundEffectHolder;
}

namespace kitchen {

// A fire picture of the machine, shown from its slot level on.
struct FireSlot {
    int UpgradeIndex = 0;
    engine::Ref<engine::Object> Slot;

    static void Describe(engine::Fields<FireSlot>& fields) {
        fields("UpgradeIndex", &FireSlot::UpgradeIndex)("Slot", &FireSlot::Slot);
    }
};

// Off between levels. From the level start it cooks its meat for `CurrentCookSeconds`, waits for
// a LEFT swipe that turns the spit, then a DOWN swipe that cuts slices into every empty cell of
// its group, and cooks again. Swipes reach it only through the scene's wiring of a SwipeListener;
// a tap does nothing.
class DonerMachine : public OneTapCell {
public:
    static constexpr float kDefaultCookSeconds = 12;
    static constexpr float kTutorialCookSeconds = 4;

    // One phase of the machine.
    class DonerState {
    public:
        enum class Swipe { DOWN, LEFT };

        explicit DonerState(DonerMachine& machine) : donerMachine(&machine) {}
        virtual ~DonerState() = default;

        virtual void Start() {}
        virtual void HandleGesture(Swipe) {}
        virtual std::unique_ptr<DonerState> GetNextState() = 0;
        void NextState();

    protected:
        DonerMachine* donerMachine;
    };
    class TurnOffState;
    class CookingState;
    class ReadyState;
    class TurnState;

    engine::Ref<engine::Animator> DonerAnimator;
    engine::Ref<engine::Animator> FireAnimator;
    std::vector<FireSlot> FireUpgradeSlots;
    float CurrentCookSeconds = kDefaultCookSeconds;

    DonerMachine();
    ~DonerMachine() override;

    static void Describe(engine::Fields<DonerMachine>& fields);

    void TurnOn();
    void Reset();
    void Pause();
    void OnSwipeTurn();
    void OnSwipeCut();
    void OnSwipe(int touch);
    void OnTap() override {}
    void Upgrade() override;
    void SetInitialCookDuration();
    void SetFireSlots();
    void StartOrEndTutorial(data::FoodTypeData foodType, SlotType noticeSlot, bool condition) override;

    engine::Routine Cook(std::function<void()> onComplete);
    engine::Routine Turn(std::function<void()> onComplete);
    engine::Routine Cut(std::function<void()> onComplete);

    DonerState& CurrentState() const { return *donerState; }
    void SetState(std::unique_ptr<DonerState> state);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitWhileSpitIn(std::string_view state);

    std::unique_ptr<DonerState> donerState;
    engine::Ref<shell::SoundEffectHolder> soundManager;
};

class DonerMachine::TurnOffState : public DonerState {
public:
    using DonerState::DonerState;
    std::unique_ptr<DonerState> GetNextState() override;
};

class DonerMachine::CookingState : public DonerState {
public:
    using DonerState::DonerState;
    void Start() override;
    std::unique_ptr<DonerState> GetNextState() override;
};

// Waits for the turn (isSlice false) or for the cut (isSlice true).
class DonerMachine::ReadyState : public DonerState {
public:
    ReadyState(DonerMachine& machine, bool isSlice) : DonerState(machine), isSlice(isSlice) {}
    void HandleGesture(Swipe swipe) override;
    std::unique_ptr<DonerState> GetNextState() override;
    bool IsSlice() const { return isSlice; }

private:
    bool isSlice;
    bool cutting = false;
};

class DonerMachine::TurnState : public DonerState {
public:
    using DonerState::DonerState;
    void Start() override;
    std::unique_ptr<DonerState> GetNextState() override;
};

}  // namespace kitchen
