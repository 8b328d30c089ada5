/*
 * Reaches the tutorial through the current level controller on every call and keeps no pointer of
 * its own, so a changed level needs no update here.
 */
#include "TutorialLink.h"

#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "tutorial/GameTutorialManager.h"

namespace kitchen {

tutorial::GameTutorialManager* TutorialLink::Manager() {
    auto* controller = level::GamePlayController::Instance.Get();
    return controller ? controller->TutorialManager() : nullptr;
}

bool TutorialLink::IsActive() {
    auto* manager = Manager();
    return manager && manager->isTutorialActive;
}

void TutorialLink::Report(tutorial::TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) {
    // Reports go through even while isTutorialActive is false.
    if (auto* manager = Manager()) manager->UpdateState(tutorialEvent, source, destination);
}

void TutorialLink::AddTutorialized(engine::Object* object) {
    auto* manager = Manager();
    // Duplicates are not checked: adding an object twice lists it twice.
    if (manager && object) manager->tutorializedObjects.emplace_back(object);
}

}  // namespace kitchen
