/*
 * Keeps one shared picture in step with the cooking cells found under a slot group. Awake collects
 * the cells and hooks their OnPrepare, which switches the picture to working; game start and
 * restart send the number of active cells to the animator and add the listeners that switch it
 * back. Both directions end in AnimationSetter, which drives either the animator's bools or the
 * rotation animator. The cell list and the list of listener ids run in parallel, by index.
 */
#include "SlotAmountBasedAnimPlayer.h"

#include "ActiveBelow.h"
#include "PreparedItemCell.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "shell/effects/RotationLoops.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen {

using level::GamePlayController;

ENGINE_TYPE(SlotAmountBasedAnimPlayer);

void SlotAmountBasedAnimPlayer::Describe(engine::Fields<SlotAmountBasedAnimPlayer>& fields) {
    fields("anim", &SlotAmountBasedAnimPlayer::anim)("rotationAnimator", &SlotAmountBasedAnimPlayer::rotationAnimator);
    fields.Call("ArrangeForSlotNumber", &SlotAmountBasedAnimPlayer::ArrangeForSlotNumber);
    fields.Call("AnimationSetter", &SlotAmountBasedAnimPlayer::AnimationSetter);
}

void SlotAmountBasedAnimPlayer::Awake() {
    slotUpgrader = GetObject().Get<world::SlotUpgrader>();
    preparedItemCells.clear();
    if (slotUpgrader)
        for (auto* cell : ActiveBelow<PreparedItemCell>(slotUpgrader->GetObject()))
            preparedItemCells.emplace_back(cell);
    // When both are wired the rotation animator wins: AnimationSetter looks at anim first and
    // would otherwise never reach it.
    if (anim && rotationAnimator) anim.Reset();
    SubscribeToOnPrepare();
}

void SlotAmountBasedAnimPlayer::OnEnable() {
    GamePlayController::OnGameStart.Add(this, &SlotAmountBasedAnimPlayer::ArrangeForSlotNumber);
    GamePlayController::OnGameRestart.Add(this, &SlotAmountBasedAnimPlayer::ArrangeForSlotNumber);
    GamePlayController::OnGameStart.Add(this, &SlotAmountBasedAnimPlayer::MakeCellsWork);
    GamePlayController::OnGameRestart.Add(this, &SlotAmountBasedAnimPlayer::MakeCellsWork);
}

void SlotAmountBasedAnimPlayer::OnDisable() {
    RemoveStopListeners();
    GamePlayController::OnGameStart.Remove(this, &SlotAmountBasedAnimPlayer::ArrangeForSlotNumber);
    GamePlayController::OnGameRestart.Remove(this, &SlotAmountBasedAnimPlayer::ArrangeForSlotNumber);
    GamePlayController::OnGameStart.Remove(this, &SlotAmountBasedAnimPlayer::MakeCellsWork);
    GamePlayController::OnGameRestart.Remove(this, &SlotAmountBasedAnimPlayer::MakeCellsWork);
}

void SlotAmountBasedAnimPlayer::SubscribeToOnPrepare() {
    for (const auto& cell : preparedItemCells)
        if (cell) cell->OnPrepare.AddListener([this] { AnimationSetter(true); }, LifeFlag());
}

// Cells that are gone, inactive or disabled at this moment don't count. slotNumber is only scratch
// space and goes back to 0.
void SlotAmountBasedAnimPlayer::ArrangeForSlotNumber() {
    slotNumber = 0;
    for (const auto& cell : preparedItemCells)
        if (cell && cell->ActiveAndEnabled()) ++slotNumber;
    if (anim) anim->SetInteger("SlotNumber", slotNumber);
    slotNumber = 0;
}

void SlotAmountBasedAnimPlayer::MakeCellsWork() {
    // Every start would add the same pair again; one pair per cell does the work.
    if (!stopListeners.empty()) return;
    for (const auto& cell : preparedItemCells) {
        if (!cell) {
            // A placeholder keeps stopListeners aligned with preparedItemCells, so that
            // RemoveStopListeners pairs each id with its own cell.
            stopListeners.emplace_back(0, 0);
            continue;
        }
        const int reset = cell->OnInitialized.AddListener([this] { AnimationSetter(false); }, LifeFlag());
        const int done = cell->OnEndOfPrepared.AddListener(
            [this] {
                // One finished cell is not enough: with one at 0 and another at 2.4 seconds left,
                // the picture keeps working.
                if (CheckStatusOfAllCells()) AnimationSetter(false);
            },
            LifeFlag());
        stopListeners.emplace_back(reset, done);
    }
}

void SlotAmountBasedAnimPlayer::RemoveStopListeners() {
    for (size_t i = 0; i < stopListeners.size() && i < preparedItemCells.size(); ++i) {
        const auto& cell = preparedItemCells[i];
        if (!cell) continue;
        cell->OnInitialized.RemoveListener(stopListeners[i].first);
        cell->OnEndOfPrepared.RemoveListener(stopListeners[i].second);
    }
    // The empty list is also what lets MakeCellsWork add its listeners again at the next start.
    stopListeners.clear();
}

void SlotAmountBasedAnimPlayer::AnimationSetter(bool boolToSet) {
    if (anim) {
        anim->SetBool("Start", boolToSet);
        anim->SetBool("End", !boolToSet);
        return;
    }
    if (rotationAnimator) {
        rotationAnimator->ChangeWorkStatus(!boolToSet);
        return;
    }
    engine::Log::Info("No Animation is being used");
}

// An idle cell at -1 and one with no more than a 0.1 second step left both count as done; a cell
// at 0.3 does not.
bool SlotAmountBasedAnimPlayer::CheckStatusOfAllCells() const {
    for (const auto& cell : preparedItemCells)
        if (cell && cell->waitingTimeLeft > kCookingThreshold) return false;
    return true;
}

}  // namespace kitchen
