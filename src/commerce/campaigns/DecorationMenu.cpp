/*
 * Shows the decoration and gives its images the campaign's pictures when a game starts while that
 * campaign is active.
 */
#include "DecorationMenu.h"

#include "CampaignManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "level/GamePlayController.h"
#include "shell/effects/SpriteSwapping.h"

namespace commerce {

ENGINE_TYPE(DecorationMenu);

void DecorationMenu::Describe(engine::Fields<DecorationMenu>& fields) {
    fields.Call("CheckDecoration", &DecorationMenu::CheckDecoration);
}

void DecorationMenu::Awake() {
    decorationsHolder = GetObject().Find(kDecorationHolder);
    for (auto* image : GetObject().FindAllInChildren<shell::ChangableImage>(true)) changableImages.emplace_back(image);
    if (decorationsHolder) decorationsHolder->SetActive(false);
    // Paired with the Remove in OnDestroy, so that the event does not call a destroyed menu.
    level::GamePlayController::OnGameStart.Add(this, &DecorationMenu::CheckDecoration);
}

void DecorationMenu::OnDestroy() {
    level::GamePlayController::OnGameStart.Remove(this, &DecorationMenu::CheckDecoration);
}

void DecorationMenu::CheckDecoration() {
    // Held as a member so that the picture list, passed on by address below, outlives this call.
    decoration = CampaignManager::GetCampaign(kCampaignID);
    // GetCampaign also returns campaigns that are not active, hence the second test.
    if (!decoration || !decoration->IsActive(engine::Clock::Now())) return;
    if (decorationsHolder) decorationsHolder->SetActive(true);
    for (auto& image : changableImages)
        if (image) image->ChangeImage(&decoration->spriteList);
}

}  // namespace commerce
