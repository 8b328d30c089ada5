/*
 * Measures how far a button stands above the centre marker and shifts the whole panel by the same
 * amount the other way, in one step or a little each frame. Both moves rely on that one
 * measurement and do nothing when there is none. The panel is the button manager's own object,
 * taken at wake, so a manager assigned afterwards leaves nothing to move.
 */
#include "ScrollRectSnap.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "shell/buttons/ButtonType.h"
#include "shell/toolkit/ButtonListManager.h"

namespace shell {

using engine::Time;

ENGINE_TYPE(ScrollRectSnap);

void ScrollRectSnap::Awake() {
    if (bttnManager) panel = &bttnManager->GetObject();
}

std::optional<float> ScrollRectSnap::Offset(int index) const {
    if (!bttnManager || !centerPoint || !panel) return std::nullopt;
    const auto& buttons = bttnManager->ButtonTypeArray();
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[size_t(index)]) return std::nullopt;
    return buttons[size_t(index)]->GetObject().WorldPosition().y - centerPoint->WorldPosition().y;
}

void ScrollRectSnap::PlacePanel(float y) {
    panel->SetWorldPosition({panel->WorldPosition().x, y});
    panel->Edit().z = 0;
}

void ScrollRectSnap::GoToButtonVertical(int index) {
    const auto offset = Offset(index);
    if (!offset) return;
    PlacePanel(panel->WorldPosition().y - *offset);
}

engine::Routine ScrollRectSnap::GoToButtonVerticalWithLerp(int index) {
    const auto offset = Offset(index);
    if (!offset) co_return;
    float timerCount = 0;
    const float startPos = panel->WorldPosition().y;
    const float endPos = startPos - *offset;
    while (timerCount <= kMoveTime && panel) {
        // Doubling the seconds brings the fraction to 1 at 0.5 s, so the factor has to change
        // together with kMoveTime. At 0.25 s the panel is half way.
        const float fraction = std::clamp(2.0f * timerCount, 0.0f, 1.0f);
        PlacePanel(startPos + (endPos - startPos) * fraction);
        timerCount += Time::Delta();
        co_await engine::NextFrame();
    }
}

}  // namespace shell
