#include "FailedObjectiveManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace level {

ENGINE_TYPE(FailedObjectiveManager);

namespace {

// How far the bubble stands from the ringed object's centre, in canvas units.
constexpr float kBubbleGap = 190;
constexpr float kScreenMargin = 24;

}  // namespace

void FailedObjectiveManager::Describe(engine::Fields<FailedObjectiveManager>& fields) {
    fields("failedObjectiveMidParent", &FailedObjectiveManager::failedObjectiveMidParent)(
        "failedObjectiveObjectFocus", &FailedObjectiveManager::failedObjectiveObjectFocus)(
        "bubble", &FailedObjectiveManager::bubble)("explanationText", &FailedObjectiveManager::explanationText);
    fields.Call("GarbageRaycastBlockActivation", &FailedObjectiveManager::GarbageRaycastBlockActivation);
}

void FailedObjectiveManager::Awake() {
    raycastBlocker = GetObject().Find("GarbageRaycastBlocker");
}

void FailedObjectiveManager::OnEnable() {
    if (failedObjectiveMidParent) failedObjectiveMidParent->SetActive(false);
    if (raycastBlocker) raycastBlocker->SetActive(false);
}

void FailedObjectiveManager::GarbageRaycastBlockActivation(bool boolToSet) {
    if (raycastBlocker) raycastBlocker->SetActive(boolToSet);
}

void FailedObjectiveManager::FocusOnFailedObjectiveObject(engine::Object* failedObjectTransform,
                                                          std::string failedExplanation) {
    if (failedObjectiveMidParent) failedObjectiveMidParent->SetActive(true);
    const glm::vec2 target = failedObjectTransform ? failedObjectTransform->WorldPosition() : glm::vec2(0);
    if (failedObjectiveObjectFocus) failedObjectiveObjectFocus->SetWorldPosition(target);
    if (explanationText)
        explanationText->SetText(engine::Localization::Translate(fmt::format(kFailTermFormat, failedExplanation)));
    PlaceBubbleBeside(target);
}

// Above an object in the lower half of the screen, below one in the upper half, and pushed in
// from the sides, so that the bubble never leaves the screen.
void FailedObjectiveManager::PlaceBubbleBeside(glm::vec2 target) {
    if (!bubble) return;
    const engine::Object* parent = bubble->Parent();
    const glm::vec2 centre = parent ? parent->WorldPosition() : glm::vec2(0);
    const float side = target.y < centre.y ? 1.0f : -1.0f;
    float x = target.x;
    if (parent) {
        const float room = (parent->LocalRect().Size().x - bubble->LocalRect().Size().x) / 2 - kScreenMargin;
        if (room > 0) x = std::clamp(x, centre.x - room, centre.x + room);
    }
    bubble->SetWorldPosition({x, target.y + side * kBubbleGap});
}

}  // namespace level
