/*
 * Locks on the first drag event after a press, so the rest of that drag is ignored until the next
 * press unlocks it.
 */
#include "SwipeListener.h"

#include <cmath>

namespace kitchen {

ENGINE_TYPE(SwipeListener);

void SwipeListener::Describe(engine::Fields<SwipeListener>& fields) {
    fields("OnSwipeUp", &SwipeListener::OnSwipeUp)("OnSwipeDown", &SwipeListener::OnSwipeDown);
    fields("OnSwipeLeft", &SwipeListener::OnSwipeLeft)("OnSwipeRight", &SwipeListener::OnSwipeRight);
}

void SwipeListener::OnPointerDown(const engine::PointerEvent&) {
    locked = false;
}

void SwipeListener::OnDrag(const engine::PointerEvent& eventData) {
    if (locked || !Enabled()) return;
    locked = true;
    const glm::vec2 move = eventData.delta;
    // Only a strictly wider move is sideways, so a tie goes to the vertical test: (5, 5) is up,
    // (-3, 2) is left.
    if (std::abs(move.x) > std::abs(move.y)) {
        if (move.x > 0)
            OnSwipeRight.Invoke();
        else
            OnSwipeLeft.Invoke();
        return;
    }
    if (move.y > 0)
        OnSwipeUp.Invoke();
    else
        OnSwipeDown.Invoke();
}

}  // namespace kitchen
