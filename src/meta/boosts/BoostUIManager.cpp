/*
 * Copies the running level's figures from the gameplay controller and switches the boost pictures
 * to match. Each enable goes through ShowUsedBoosts, which can also be called again to refresh the
 * panel.
 */
#include "BoostUIManager.h"

#include "engine/core/Object.h"
#include "level/GamePlayController.h"

namespace meta {

ENGINE_TYPE(BoostUIManager);

namespace {

// References left unset are skipped, so a missing picture does not stop the others.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BoostUIManager::Describe(engine::Fields<BoostUIManager>& fields) {
    fields("mainPanel", &BoostUIManager::mainPanel)("burnProofObject", &BoostUIManager::burnProofObject)(
        "instantCookObject", &BoostUIManager::instantCookObject)("doublePriceObject",
                                                                 &BoostUIManager::doublePriceObject);
    fields.Call("ShowUsedBoosts", &BoostUIManager::ShowUsedBoosts);
}

void BoostUIManager::OnEnable() {
    ShowUsedBoosts();
}

void BoostUIManager::ShowUsedBoosts() {
    // Starts from a known state, so that pictures from an earlier showing do not linger. With no
    // controller it stays at that: panel on, pictures off.
    Show(mainPanel, true);
    Show(burnProofObject, false);
    Show(instantCookObject, false);
    Show(doublePriceObject, false);
    auto* controller = level::GamePlayController::Instance.Get();
    if (!controller) return;
    gameplayData = controller->GamePlayData();
    const level::GamePlayData& figures = gameplayData;
    activatedBoosts = {figures.isBurnProofEnabled, figures.isInstantCookEnabled, figures.isDoublePriceEnabled};
    // With only instant cook in force the panel stays and gets that one picture; with none in
    // force the panel goes too.
    if (!figures.isBurnProofEnabled && !figures.isInstantCookEnabled && !figures.isDoublePriceEnabled) {
        Show(mainPanel, false);
        return;
    }
    Show(burnProofObject, figures.isBurnProofEnabled);
    Show(instantCookObject, figures.isInstantCookEnabled);
    Show(doublePriceObject, figures.isDoublePriceEnabled);
}

}  // namespace meta
