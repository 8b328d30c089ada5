#pragma once
// Turns a press and drag on its object into one of four direction events.

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace kitchen {

// Reports one swipe per press, by the first movement of the drag: sideways when it is wider than
// tall, else up or down (a drag that has not moved counts as down).
class SwipeListener : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
public:
    engine::SceneEvent OnSwipeUp;
    engine::SceneEvent OnSwipeDown;
    engine::SceneEvent OnSwipeLeft;
    engine::SceneEvent OnSwipeRight;

    static void Describe(engine::Fields<SwipeListener>& fields);

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    bool Locked() const { return locked; }

private:
    bool locked = false;
};

}  // namespace kitchen
