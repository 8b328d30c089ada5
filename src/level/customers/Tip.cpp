/*
 * Times how long the shown tip waits and hands the actual payment to the TipCell found among its
 * parents.
 */
#include "Tip.h"

#include "TipCell.h"
#include "engine/core/Object.h"

namespace level {

ENGINE_TYPE(Tip);

void Tip::Describe(engine::Fields<Tip>& fields) {
    fields("tipAutomatickPickUpIn", &Tip::tipAutomatickPickUpIn);
}

void Tip::Awake() {
    tipCell = GetObject().FindInParents<TipCell>();
}

void Tip::OnEnable() {
    // Ends an earlier wait first, so one timer at most is running.
    StopRoutine(pickUp);
    pickUp = StartRoutine(TakeAfterAWhile());
}

void Tip::OnDisable() {
    StopRoutine(pickUp);
}

engine::Routine Tip::TakeAfterAWhile() {
    co_await engine::Seconds(tipAutomatickPickUpIn);
    if (tipCell) tipCell->TakeTheTip();
}

}  // namespace level
