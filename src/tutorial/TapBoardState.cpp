/*
 * Points at a tap board and keeps the number of taps still needed on show until the board's item
 * is unlocked. StartState picks the board and starts CountTaps on the manager, which rewrites the
 * text at intervals. The routine does not end by itself while the board exists, so EndState stops
 * it when it accepts the event.
 */
#include "TapBoardState.h"

#include <algorithm>

#include "GameTutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/stations/TapBoardCell.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

namespace {

constexpr const char* kTapTerm = "Tutorial_Tap";

kitchen::TapBoardCell* BoardOf(engine::Object* object, bool firstSlotOnly) {
    if (!object) return nullptr;
    auto* board = object->FindInChildren<kitchen::TapBoardCell>();
    if (board && firstSlotOnly && board->slotType != kitchen::SlotType::TapBoard_0) return nullptr;
    return board;
}

}  // namespace

void TapBoardState::StartState(engine::Object*, engine::Object* destination) {
    engine::Log::Info("Tutorial: TapBoardState - StartState");
    ChangeRaycast(NoKind(), kitchen::SlotType::TapBoard_0, true);
    auto* manager = Manager();
    if (!manager) return;
    const auto& allowed = manager->tutorializedObjects;
    // The destination is preferred, but only if it is among the objects this step allowed.
    const bool listed = std::any_of(allowed.begin(), allowed.end(), [&](const auto& at) { return at == destination; });
    kitchen::TapBoardCell* board = listed ? BoardOf(destination, true) : nullptr;
    // Skipped when the destination gave a board; otherwise the first board in the list is taken,
    // whatever its slot.
    for (auto it = allowed.begin(); !board && it != allowed.end(); ++it) board = BoardOf(it->Get(), false);
    if (!board) {
        engine::Log::Error("Tutorial: TapBoardState - TapBoard could NOT be found!");
        return;
    }
    Say("");
    PointAt(board->GetObject());
    // Stops a count left from an earlier start of this step, so that two routines do not write the
    // text.
    textUpdateRoutine.Stop();
    textUpdateRoutine = manager->StartRoutine(CountTaps(board));
}

engine::Routine TapBoardState::CountTaps(engine::Ref<kitchen::TapBoardCell> board) {
    co_await engine::EndOfFrame();
    if (!board) co_return;
    const int needed = board->TapAmount();
    const auto* item = kitchen::DragAndDropItem::GetMainItem(board->RootTransform());
    const std::string name = item ? ItemName(item->CurrentTypeID()) : "";
    for (;;) {
        // Tested on each pass, since the board may go away during the wait.
        if (!board) co_return;
        if (auto* tutor = GetTutor())
            tutor->SetText(Translate(kTapTerm, std::to_string(needed - board->TapCounter()), name));
        co_await engine::Seconds(kCountSeconds);
    }
}

bool TapBoardState::EndState(TutorialEvent tutorialEvent, engine::Object*, engine::Object* destination) {
    if (tutorialEvent != TutorialEvent::ItemUnlocked || !BoardOf(destination, false)) return false;
    textUpdateRoutine.Stop();
    return true;
}

}  // namespace tutorial
