#include "SaveProblemWarning.h"

#include "WarningPopupManager.h"
#include "engine/core/Object.h"
#include "engine/storage/Preferences.h"
#include "level/GamePlayController.h"
#include "tutorial/GameTutorialManager.h"

namespace shell {

ENGINE_TYPE(SaveProblemWarning);

namespace {

constexpr const char* kShownWarning = "WarningPopup/Window/SaveFailedPopup";

// A level's lesson switches every button off and puts its cook over the middle of the screen: a
// warning shown then could be neither read nor closed.
bool LessonHoldsTheLevel() {
    const level::GamePlayController* level = level::GamePlayController::Instance.Get();
    const tutorial::GameTutorialManager* lessons = level ? level->TutorialManager() : nullptr;
    return lessons && lessons->HoldsTheLevel();
}

}  // namespace

void SaveProblemWarning::Update() {
    using engine::Preferences;
    const Preferences::SaveState state = Preferences::State();
    if (state != Preferences::SaveState::Failing) {
        if (state == Preferences::SaveState::Saving) warned = false;
        return;
    }
    if (warned || LessonHoldsTheLevel()) return;
    auto* warnings = WarningPopupManager::Instance();
    if (!warnings) return;
    warnings->ShowWarningByName(kWarningName);
    // The menu stack refuses a popup while another change is under way: try again next frame.
    const engine::Object* shown = GetObject().Find(kShownWarning);
    warned = !shown || shown->ActiveInHierarchy();
}

}  // namespace shell
