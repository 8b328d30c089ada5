/*
 * Starts the kick from normal size, so that a second press midway doesn't build on a swollen
 * button, and leaves the follow-up to the tween's completion.
 */
#include "Kick.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace online {

void AnimateKick(engine::Button& button, std::function<void()> afterKick) {
    button.GetObject().SetScale(glm::vec3(1.0f));
    engine::TweenScale(button, glm::vec3(kKickScale), kKickSeconds, engine::Ease::Kick)
        .OnComplete(std::move(afterKick));
}

}  // namespace online
