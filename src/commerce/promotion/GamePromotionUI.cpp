/*
 * Keeps the promotion button and its panel in step with the promotion manager. Until a manager is
 * known, Update searches the active scene for one and subscribes to its install event; after that
 * it shows the button while a game is pending. A press stores the pending game in promotedGame and
 * fills the panel from it, OnClickInstall opens that game's page, and an install notice hides
 * both.
 */
#include "GamePromotionUI.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/LocalizedText.h"
#include "services/WebService.h"

namespace commerce {

ENGINE_TYPE(GamePromotionUI);

void GamePromotionUI::Describe(engine::Fields<GamePromotionUI>& fields) {
    fields("promotionButton", &GamePromotionUI::promotionButton)("gameImage", &GamePromotionUI::gameImage)(
        "gameMessage", &GamePromotionUI::gameMessage)("gameInfoPanel", &GamePromotionUI::gameInfoPanel)(
        "manager", &GamePromotionUI::manager);
    fields.Call("ShowInfo", &GamePromotionUI::ShowInfo)
        .Call("ShowButton", &GamePromotionUI::ShowButton)
        .Call("OnClickInstall", &GamePromotionUI::OnClickInstall);
}

void GamePromotionUI::Start() {
    ShowInfo(false);
    ShowButton(false);
    if (!promotionButton) return;
    promotionButton->onClick.AddListener(this, &GamePromotionUI::OnPromotionPressed);
    if (auto* label = promotionButton->GetObject().FindInChildren<engine::LocalizedText>(true))
        label->SetTerm(kButtonTerm);
}

void GamePromotionUI::Update() {
    if (manager) {
        ShowButton(manager->GetPendingGame() != nullptr);
        return;
    }
    // Reached only while no manager is known, so the install handler is added once for the manager
    // found here.
    engine::Scene* scene = engine::Scenes::Active();
    auto* found = scene ? scene->Root().FindInChildren<GamePromotionManager>() : nullptr;
    if (!found) return;
    manager = found;
    manager->OnGameInstallNotifier.Add([this](const data::PromotedGame& game) { OnGameInstalled(game); }, LifeFlag());
}

void GamePromotionUI::OnPromotionPressed() {
    // Keeps the game the panel shows. OnClickInstall uses this one, so the page opened matches the
    // panel even if the pending game has changed since.
    promotedGame = manager ? manager->GetPendingGame() : nullptr;
    if (!promotedGame) return;
    if (gameMessage) gameMessage->SetText(promotedGame->message);
    if (gameImage) {
        // Without a picture the image is cleared and hidden, so the last game's picture can't
        // remain beside the new message.
        gameImage->SetTexture(promotedGame->imageSprite ? promotedGame->imageSprite->texture : 0);
        gameImage->GetObject().SetActive(promotedGame->imageSprite != nullptr);
    }
}

// The button comes back through Update once another game is pending.
void GamePromotionUI::OnGameInstalled(const data::PromotedGame&) {
    ShowInfo(false);
    ShowButton(false);
}

void GamePromotionUI::ShowInfo(bool isShown) {
    if (gameInfoPanel) gameInfoPanel->SetActive(isShown);
}

void GamePromotionUI::ShowButton(bool isShown) {
    // Update calls this on each run, so SetActive is kept for real changes of state.
    if (promotionButton && promotionButton->GetObject().ActiveSelf() != isShown)
        promotionButton->GetObject().SetActive(isShown);
}

void GamePromotionUI::OnClickInstall() {
    if (!promotedGame) return;
    const std::string& link = promotedGame->GetStoreLink();
    if (!services::WebService::IsWebAddress(link)) {
        engine::Log::Warning("GamePromotionUI: {} has no web address for its store page", promotedGame->package);
        return;
    }
    engine::App::OpenUrl(link);
}

}  // namespace commerce
