/*
 * Watches the running level for a tip, points the tutor at it and finishes once it is taken.
 * StartState locks the kitchen and hands the search to a routine on the level's tutorial manager.
 * That routine only shows things; EndState judges the reports without it.
 */
#include "TipState.h"

#include "GameTutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "level/customers/TipCell.h"

namespace tutorial {

namespace {

constexpr const char* kTipTerm = "Tutorial_Tip";

// Inactive tips are passed over, and the first active one wins.
level::TipCell* ShowingTip() {
    auto* level = level::GamePlayController::Instance.Get();
    if (!level) return nullptr;
    for (auto* tip : level->GetObject().FindAllInChildren<level::TipCell>())
        if (tip->IsActive()) return tip;
    return nullptr;
}

}  // namespace

void TipState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: TipState - StartState");
    ChangeRaycast(NoKind(), kitchen::SlotType::None, true);
    if (auto* manager = Manager()) manager->StartRoutine(PointAtTip(this));
}

engine::Routine TipState::PointAtTip(const TipState* step) {
    // Two waits put the first look about 0.2 seconds after the start; later looks come 0.1 apart.
    // The step pointer is only compared with the current state, never followed.
    co_await engine::Seconds(kSearchSeconds);
    co_await engine::Seconds(kSearchSeconds);
    for (;;) {
        // A step that has ended meanwhile points at nothing.
        if (auto* manager = Manager(); !manager || manager->GetCurrentState() != step) co_return;
        if (auto* tip = ShowingTip()) {
            PointAt(tip->GetObject());
            Say(Translate(kTipTerm));
            co_return;
        }
        co_await engine::Seconds(kSearchSeconds);
    }
}

bool TipState::EndState(TutorialEvent tutorialEvent, engine::Object*, engine::Object*) {
    if (tutorialEvent != TutorialEvent::TipTaken) return false;
    if (auto* level = level::GamePlayController::Instance.Get()) level->CallNewCustomer();
    return true;
}

}  // namespace tutorial
