/*
 * Runs a doner spit as a chain of states: turned off, cooking, ready to turn, turning, ready to
 * cut, and back to cooking. The state objects decide which swipe counts and what follows, while
 * the machine's routines Cook, Turn and Cut do the timed work with animation and sound. Each
 * routine ends in a callback that moves the current state on. Game events turn the machine on,
 * silence it or reset it.
 */
#include "DonerMachine.h"

#include "PlayConditions.h"
#include "SwipeListener.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "shell/sound/SoundEffectHolder.h"

namespace kitchen {

using level::GamePlayController;
using Swipe = DonerMachine::DonerState::Swipe;

ENGINE_TYPE(DonerMachine);

void DonerMachine::DonerState::NextState() {
    DonerMachine* machine = donerMachine;
    // This state is gone once the machine holds the next one.
    machine->SetState(GetNextState());
}

std::unique_ptr<DonerMachine::DonerState> DonerMachine::TurnOffState::GetNextState() {
    return std::make_unique<CookingState>(*donerMachine);
}

void DonerMachine::CookingState::Start() {
    DonerMachine* machine = donerMachine;
    // The callback captures the machine rather than this state and asks for the current state when
    // it runs, so it holds no pointer to a state that may have been replaced.
    machine->StartRoutine(machine->Cook([machine] { machine->CurrentState().NextState(); }));
}

std::unique_ptr<DonerMachine::DonerState> DonerMachine::CookingState::GetNextState() {
    return std::make_unique<ReadyState>(*donerMachine, false);
}

// A left swipe counts only before the turn and a downward one only after it; other swipes are
// ignored.
void DonerMachine::ReadyState::HandleGesture(Swipe swipe) {
    if (swipe == Swipe::LEFT && !isSlice) {
        NextState();
        return;
    }
    // One cut at a time: a second downward swipe while the knife runs would cut twice.
    if (swipe != Swipe::DOWN || !isSlice || cutting) return;
    // Nothing has to clear this flag: when the cut is done, this state is replaced by a cooking
    // state and the flag goes with it.
    cutting = true;
    DonerMachine* machine = donerMachine;
    machine->StartRoutine(machine->Cut([machine] { machine->CurrentState().NextState(); }));
}

// The ready state serves twice in a round: before the turn it leads on to turning, after the cut
// back to cooking.
std::unique_ptr<DonerMachine::DonerState> DonerMachine::ReadyState::GetNextState() {
    if (isSlice) return std::make_unique<CookingState>(*donerMachine);
    return std::make_unique<TurnState>(*donerMachine);
}

void DonerMachine::TurnState::Start() {
    DonerMachine* machine = donerMachine;
    machine->StartRoutine(machine->Turn([machine] { machine->CurrentState().NextState(); }));
}

std::unique_ptr<DonerMachine::DonerState> DonerMachine::TurnState::GetNextState() {
    return std::make_unique<ReadyState>(*donerMachine, true);
}

// The off state is in place from construction, so the swipe handlers can use donerState without a
// null check.
DonerMachine::DonerMachine() : donerState(std::make_unique<TurnOffState>(*this)) {}

DonerMachine::~DonerMachine() = default;

void DonerMachine::Describe(engine::Fields<DonerMachine>& fields) {
    fields.Inherit<OneTapCell>();
    fields("DonerAnimator", &DonerMachine::DonerAnimator)("FireAnimator", &DonerMachine::FireAnimator);
    fields("FireUpgradeSlots", &DonerMachine::FireUpgradeSlots)("CurrentCookSeconds",
                                                                &DonerMachine::CurrentCookSeconds);
    fields.Call("TurnOn", &DonerMachine::TurnOn)
        .Call("Reset", &DonerMachine::Reset)
        .Call("Pause", &DonerMachine::Pause);
    fields.Call("OnSwipeTurn", &DonerMachine::OnSwipeTurn).Call("OnSwipeCut", &DonerMachine::OnSwipeCut);
    fields.Call("OnSwipe", &DonerMachine::OnSwipe);
}

void DonerMachine::Start() {
    OneTapCell::Start();
    SetInitialCookDuration();
    SetFireSlots();
    soundManager = GetObject().FindInChildren<shell::SoundEffectHolder>(true);
    fillAllCells = true;
}

void DonerMachine::OnEnable() {
    OneTapCell::OnEnable();
    GamePlayController::OnGameStart.Add(this, &DonerMachine::TurnOn);
    GamePlayController::OnGamePause.Add(this, &DonerMachine::Pause);
    GamePlayController::OnResetGameMechanics.Add(this, &DonerMachine::Reset);
}

void DonerMachine::OnDisable() {
    OneTapCell::OnDisable();
    GamePlayController::OnGameStart.Remove(this, &DonerMachine::TurnOn);
    GamePlayController::OnGamePause.Remove(this, &DonerMachine::Pause);
    GamePlayController::OnResetGameMechanics.Remove(this, &DonerMachine::Reset);
}

// The new state is stored before its Start runs, so anything Start sets going already finds it as
// the current one. The old state is destroyed by the assignment.
void DonerMachine::SetState(std::unique_ptr<DonerState> state) {
    donerState = std::move(state);
    donerState->Start();
}

// Reset puts the machine into the off state, whose successor is cooking, so the NextState call
// below begins a fresh round whatever was going on before.
void DonerMachine::TurnOn() {
    Reset();
    if (DonerAnimator) DonerAnimator->SetTrigger("Start");
    donerState->NextState();
}

void DonerMachine::Reset() {
    if (soundManager) soundManager->StopSounds();
    // Has to happen before the off state is set for good: a Cook left running would later call
    // NextState on it and start cooking unasked.
    StopAllRoutines();
    if (FireAnimator) {
        FireAnimator->SetBool("isFireOn", false);
        FireAnimator->Play("fire_off");
    }
    if (DonerAnimator) DonerAnimator->Play("turnedoff");
    SetState(std::make_unique<TurnOffState>(*this));
}

// Only the sounds stop here; the state and the routines are left as they are.
void DonerMachine::Pause() {
    if (soundManager) soundManager->StopSounds();
}

void DonerMachine::OnSwipeTurn() {
    donerState->HandleGesture(Swipe::LEFT);
}

void DonerMachine::OnSwipeCut() {
    donerState->HandleGesture(Swipe::DOWN);
}

// Counts as a downward swipe whatever the argument says.
void DonerMachine::OnSwipe(int) {
    donerState->HandleGesture(Swipe::DOWN);
}

void DonerMachine::Upgrade() {
    OneTapCell::Upgrade();
    SetInitialCookDuration();
    SetFireSlots();
}

void DonerMachine::SetInitialCookDuration() {
    const int level = UpgradeLevelOf(data::EnumName(slotType));
    if (level <= 0) return;
    const auto* common = data::CommonDataManager::Instance.Get();
    const auto* map = common ? common->dataManager.get() : nullptr;
    if (!map || !map->SlotInfoList()) {
        engine::Log::Error("DonerMachine: There is a problem with SlotInfoList Data");
        return;
    }
    for (const auto& row : map->SlotInfoList()->SlotInfos) {
        if (row.SlotType != slotType) continue;
        // Levels count from 1 and the list from 0, so level 2 reads SecondDetail[1]. A level
        // beyond the end of the list leaves CurrentCookSeconds as it was, as does level 0 above.
        if (static_cast<size_t>(level) <= row.SecondDetail.size())
            CurrentCookSeconds = static_cast<float>(row.SecondDetail[static_cast<size_t>(level - 1)]);
        return;
    }
}

void DonerMachine::SetFireSlots() {
    const int level = UpgradeLevelOf(data::EnumName(slotType));
    if (level <= 0) return;
    // Fires add up with the level: at level 2 those with index 1 and 2 burn and one with index 3
    // is off.
    for (const auto& fire : FireUpgradeSlots)
        if (fire.Slot) fire.Slot->SetActive(level >= fire.UpgradeIndex);
}

// With a true condition, the machine matching both food and slot listens to swipes and a machine
// that does not match stops listening; with a false one it is the other way round.
void DonerMachine::StartOrEndTutorial(data::FoodTypeData foodType, SlotType noticeSlot, bool condition) {
    auto* listener = GetObject().FindInChildren<SwipeListener>(true);
    if (!listener) return;
    if (foodType == foodTypeID && noticeSlot == slotType) {
        listener->SetEnabled(condition);
        if (condition) PlayConditions::AddTutorialized(&GetObject());
        return;
    }
    listener->SetEnabled(!condition);
}

// Returns at once if the spit is not in the named state, so callers set the trigger and let a
// frame end first, giving the animator time to enter it.
engine::Routine DonerMachine::WaitWhileSpitIn(std::string_view state) {
    while (DonerAnimator && DonerAnimator->GetCurrentStateInfo(0).IsName(state)) co_await engine::EndOfFrame();
}

engine::Routine DonerMachine::Cook(std::function<void()> onComplete) {
    co_await engine::EndOfFrame();
    if (soundManager) soundManager->PlaySound(soundManager->itemPreparationEffect);
    if (FireAnimator) FireAnimator->SetBool("isFireOn", true);
    // The duration is read once as the wait begins, so an upgrade during cooking takes effect from
    // the next round.
    co_await engine::Seconds(PlayConditions::TutorialActive() ? kTutorialCookSeconds : CurrentCookSeconds);
    if (soundManager) {
        soundManager->StopSound(soundManager->itemPreparationEffect);
        soundManager->PlaySound(soundManager->itemPrepared);
    }
    if (FireAnimator) FireAnimator->SetBool("isFireOn", false);
    if (DonerAnimator) DonerAnimator->SetTrigger("Next");
    PlayConditions::Report(tutorial::TutorialEvent::ItemUnlocked, RootTransform(), nullptr);
    // Comes last, so the machine accepts the turning swipe only after the fire is out and the spit
    // has its trigger.
    onComplete();
}

engine::Routine DonerMachine::Turn(std::function<void()> onComplete) {
    if (DonerAnimator) DonerAnimator->SetTrigger("Turn");
    co_await engine::EndOfFrame();
    if (soundManager) soundManager->PlayCustomSound("turn");
    co_await WaitWhileSpitIn("turn");
    // Clears a trigger the animator has not consumed, which could otherwise set off another turn
    // later.
    if (DonerAnimator) DonerAnimator->ResetTrigger("Turn");
    PlayConditions::Report(tutorial::TutorialEvent::Swiped, RootTransform(), nullptr);
    onComplete();
}

engine::Routine DonerMachine::Cut(std::function<void()> onComplete) {
    if (DonerAnimator) DonerAnimator->SetTrigger("Cut");
    co_await engine::EndOfFrame();
    if (soundManager) soundManager->PlayCustomSound("cut");
    co_await WaitWhileSpitIn("cut");
    if (DonerAnimator) DonerAnimator->ResetTrigger("Cut");
    co_await engine::EndOfFrame();
    // The item appears only after the knife has finished, so a Reset during the cut yields none,
    // and it is made before the callback starts the next cooking round.
    CreateTheItemInSuitableCell();
    PlayConditions::Report(tutorial::TutorialEvent::Swiped, RootTransform(), nullptr);
    onComplete();
}

}  // namespace kitchen
