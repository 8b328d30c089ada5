/*
 * Scrolls a view to a chosen item in two ways: by moving the content panel to a target object, or
 * by setting a scrollbar value computed from an item's index. On the scrollbar 1 stands for the
 * first item and 0 for the last. Each way has an immediate form and an animated one, whose
 * coroutine steps at the end of each frame for kActionTime. Awake finds the panel and the
 * scrollbar, and a snap whose part was not found does nothing.
 */
#include "ScrollRectController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "shell/menus/CanvasInfo.h"

namespace shell {

using engine::Object;
using engine::Routine;
using engine::Time;

ENGINE_TYPE(ScrollRectController);

namespace {

constexpr const char* kScrollbar = "Scrollbar";

float Toward(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

void ScrollRectController::Awake() {
    scrollRect = GetObject().Get<engine::ScrollView>();
    auto* panel = GetObject().FindInChildren<ContentPanel>(true);
    contentPanel = panel ? &panel->GetObject() : nullptr;
    Object* bar = GetObject().Find(kScrollbar);
    scrollBar = bar ? bar->FindInChildren<engine::Slider>(true) : nullptr;
}

glm::vec2 ScrollRectController::TargetPosition(Object& target) const {
    // Layout has to run before the positions and width below are read, or they could be out of
    // date.
    engine::Layout::Run();
    const float contentX = GetObject().ToLocal(contentPanel->WorldPosition()).x;
    const float targetX = GetObject().ToLocal(target.WorldPosition()).x;
    const float width = target.LocalRect().Size().x;
    // Both x values are in this object's local space. Content at -100 and a target at 200 with
    // width 80 give -100 - 200 - 40 = -340; y is kept, so the panel moves only sideways.
    return {contentX - targetX - 0.5f * width, contentPanel->GetTransform().position.y};
}

void ScrollRectController::SnapTo(Object& target) {
    if (!contentPanel) return;
    glm::vec2 position = TargetPosition(target);
    // Drops the fraction toward zero, so -340.7 becomes -340 and the panel rests on a whole unit.
    position.x = std::trunc(position.x);
    contentPanel->SetPosition(position);
}

Routine ScrollRectController::SnapToAnim(engine::Ref<Object> target) {
    if (!contentPanel || !target) co_return;
    // Worked out once before moving, so the target may disappear during the animation.
    const glm::vec2 targetVector = TargetPosition(*target);
    float elapsedTime = 0;
    const float actionTime = kActionTime;
    do {
        const glm::vec2 now = contentPanel->GetTransform().position;
        const float fraction = std::clamp(elapsedTime / actionTime, 0.0f, 1.0f);
        // Blends from the present position, not the starting one: a fraction of 0.5 halves the gap
        // still left, so the steps build on each other.
        contentPanel->SetPosition(now + (targetVector - now) * fraction);
        elapsedTime += Time::Delta();
        co_await engine::EndOfFrame();
    } while (elapsedTime < actionTime && contentPanel);
}

float ScrollRectController::ListIndexValue(int index, int childCount, int divisor) {
    // Also protects the clamp, whose upper bound would fall below its lower one for an empty list.
    if (childCount <= 0) return 1;
    index = std::clamp(index, 0, childCount - 1);
    // Tested before the last index, so a single child gives 1 and never reaches the division,
    // where childCount - 1 would be zero.
    if (index == 0) return 1;
    if (index == childCount - 1) return 0;
    // Index 2 of 5 children with a divisor of 4 gives 1 - 2/4 = 0.5.
    return 1.0f - static_cast<float>(index) / static_cast<float>(divisor);
}

float ScrollRectController::GridIndexValue(int index, int childCount, int columnCount) {
    // columnCount must not be zero. Items of one row share a value: with 12 children in 3 columns,
    // index 7 is in row 2 of 0..3 and gives 1 - 2/(4 - 1), about 0.33.
    const int row = index / columnCount;
    const int lastRow = (childCount - 1) / columnCount;
    if (row == 0) return 1;
    if (row == lastRow) return 0;
    return 1.0f - static_cast<float>(row) / (static_cast<float>(childCount) / static_cast<float>(columnCount) - 1.0f);
}

void ScrollRectController::SnapToIndex(int index, int childCount) {
    if (scrollBar) scrollBar->SetValue(ListIndexValue(index, childCount, childCount));
}

Routine ScrollRectController::SnapToIndexAnim(int index, int childCount) {
    if (!scrollBar) co_return;
    // Jumps to the first item so that the animation runs through the list from its start; the grid
    // overload moves on from the present value.
    scrollBar->SetValue(1);
    co_await MoveScrollBar(ListIndexValue(index, childCount, childCount - 1));
}

Routine ScrollRectController::SnapToIndexAnim(int index, int childCount, int columnCount) {
    if (!scrollBar) co_return;
    co_await MoveScrollBar(GridIndexValue(index, childCount, columnCount));
}

Routine ScrollRectController::MoveScrollBar(float tempScrollBarValue) {
    float elapsedTime = 0;
    const float actionTime = kActionTime;
    // The scrollbar is checked on every lap because it may be destroyed while the coroutine waits
    // for the frame.
    while (elapsedTime < actionTime && scrollBar) {
        scrollBar->SetValue(Toward(scrollBar->value, tempScrollBarValue, elapsedTime / actionTime));
        elapsedTime += Time::Delta();
        co_await engine::EndOfFrame();
    }
}

}  // namespace shell
