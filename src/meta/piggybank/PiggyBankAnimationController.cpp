/*
 * Plays a short flight of diamonds on an object that is otherwise hidden. FillPiggyAnimation shows
 * the object and starts FillRoutine, which waits for the flight, lingers and hides the object
 * again.
 */
#include "PiggyBankAnimationController.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "shell/effects/ParticleManager.h"

namespace meta {

ENGINE_TYPE(PiggyBankAnimationController);

void PiggyBankAnimationController::Describe(engine::Fields<PiggyBankAnimationController>& fields) {
    fields("moneySpawnT", &PiggyBankAnimationController::moneySpawnT)("moneyFinalT",
                                                                      &PiggyBankAnimationController::moneyFinalT);
}

void PiggyBankAnimationController::Awake() {
    if (auto* scene = GetObject().GetScene())
        particleManager = scene->Root().FindInChildren<shell::ParticleManager>(true);
    GetObject().SetActive(false);
}

void PiggyBankAnimationController::FillPiggyAnimation() {
    // Awake and the end of FillRoutine both leave the object inactive, so each run has to show it
    // again.
    GetObject().SetActive(true);
    StartRoutine(FillRoutine());
}

engine::Routine PiggyBankAnimationController::FillRoutine() {
    // If a reference is missing the flight is skipped, but the linger and the hiding below still
    // run.
    if (particleManager && moneySpawnT && moneyFinalT)
        co_await particleManager->MoveParticleObjectCoroutine(
            particleManager->DaimondCollectParticle(), glm::vec3(moneySpawnT->WorldPosition(), 0),
            glm::vec3(moneyFinalT->WorldPosition(), 0), kFlightSeconds, kFlightGap, kDiamonds);
    co_await engine::Seconds(kLingerSeconds);
    GetObject().SetActive(false);
}

}  // namespace meta
