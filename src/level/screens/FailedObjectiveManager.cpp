/*
 * Marks the object that failed a goal and lets the tutor explain it, and switches a touch blocker
 * on and off for callers. Awake looks up the blocker and the tutor; OnEnable hides the marker and
 * the blocker.
 */
#include "FailedObjectiveManager.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "tutorial/tutor/Tutor.h"

namespace level {

ENGINE_TYPE(FailedObjectiveManager);

void FailedObjectiveManager::Describe(engine::Fields<FailedObjectiveManager>& fields) {
    fields("failedObjectiveMidParent", &FailedObjectiveManager::failedObjectiveMidParent)(
        "failedObjectiveObjectFocus", &FailedObjectiveManager::failedObjectiveObjectFocus);
    fields.Call("GarbageRaycastBlockActivation", &FailedObjectiveManager::GarbageRaycastBlockActivation);
}

void FailedObjectiveManager::Awake() {
    // Found by name, so renaming that object in the scene leaves the blocker null and its switch
    // without effect.
    raycastBlocker = GetObject().Find("GarbageRaycastBlocker");
    tutor = GetObject().FindInChildren<tutorial::Tutor>(true);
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
    // With no object to point at, the marker is still shown but stays at its last position.
    if (failedObjectiveObjectFocus && failedObjectTransform)
        failedObjectiveObjectFocus->SetWorldPosition(failedObjectTransform->WorldPosition());
    if (!tutor) return;
    tutor->ActivateTutorPerson(true);
    tutor->SetTutorPositionAccordingToPointer(failedObjectTransform);
    // The explanation is the tail of a translation key, not the text shown: "X" looks up
    // "GoalFail_X".
    tutor->SetText(engine::Localization::Translate(fmt::format(kFailTermFormat, failedExplanation)));
}

}  // namespace level
