/*
 * Turns a press on the waiting area into normal game speed, a ContinueClick for the level's
 * tutorial and a click sound.
 */
#include "TapToContinue.h"

#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "shell/sound/SoundManagerWwise.h"
#include "tutorial/GameTutorialManager.h"

namespace tutorial {

ENGINE_TYPE(TapToContinue);

void TapToContinue::OnPointerDown(const engine::PointerEvent&) {
    // Comes first, so a time scale set while the tutorial handles the click is not overwritten.
    engine::Time::SetScale(1);
    if (level::GamePlayController* level = level::GamePlayController::Instance.Get())
        if (GameTutorialManager* manager = level->TutorialManager())
            manager->UpdateState(TutorialEvent::ContinueClick, nullptr, nullptr);
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::ui_transition_button);
}

}  // namespace tutorial
