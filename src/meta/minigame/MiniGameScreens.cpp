/*
 * Handles the screens around a running game: pausing, showing the result and returning to the
 * lobby. ScreenManager polls the game state and opens the end screen, whose OnEnable picks the
 * headline from the manager's score. The pause menu and the end screen both leave through
 * LeaveThrough, which runs the loading bar's routine on the screen being left. When the bar is
 * full, the menu system goes back and CloseBehind switches off that screen, the canvas and the
 * bar.
 */
#include "MiniGameScreens.h"

#include <algorithm>
#include <string>

#include "MiniGameManager.h"
#include "commerce/ads/AdsManager.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"

namespace meta {

ENGINE_TYPE(LoadingScreenMiniGame);
ENGINE_TYPE(MiniGamePauseButton);
ENGINE_TYPE(MiniGamePauseMenu);
ENGINE_TYPE(MinigameEndScreen);
ENGINE_TYPE(ScreenManager);

using commerce::AdsManager;

namespace {

// Shows the loading bar and runs it on the owner, replacing a fill the owner already runs.
void LeaveThrough(engine::Component& owner, LoadingScreenMiniGame* loading, float seconds, MiniGameLoadingType type) {
    // Without a loading screen the player stays where they are, since only the filled bar leads
    // out.
    if (!loading) return;
    // Activated before the fill starts, so that the OnEnable which empties the bar does not wipe
    // progress already made.
    loading->GetObject().SetActive(true);
    owner.StopRoutine(LoadingScreenMiniGame::kRoutineName);
    owner.StartRoutine(loading->FillTheBar(seconds, type), LoadingScreenMiniGame::kRoutineName);
}

}  // namespace

void LoadingScreenMiniGame::Describe(engine::Fields<LoadingScreenMiniGame>& fields) {
    fields("loadingBar", &LoadingScreenMiniGame::loadingBar)("startFirstTime", &LoadingScreenMiniGame::startFirstTime)(
        "menuSystem", &LoadingScreenMiniGame::menuSystem);
}

void LoadingScreenMiniGame::Awake() {
    startFirstTime = false;
    // The end screen and the pause menu are looked up under the shared parent, and the canvas is
    // the object that carries the MiniGameManager. CloseBehind skips whichever of them was not
    // found.
    if (auto* parent = GetObject().Parent()) {
        endScreen = parent->FindInChildren<MinigameEndScreen>(true);
        pauseMenu = parent->FindInChildren<MiniGamePauseMenu>(true);
    }
    if (auto* manager = GetObject().FindInParents<MiniGameManager>()) minigameCanvas = manager->GetObject();
}

void LoadingScreenMiniGame::OnEnable() {
    // Empties the bar at each showing; otherwise a second departure would begin with the full bar
    // of the first.
    if (loadingBar) loadingBar->SetFillAmount(0);
}

void LoadingScreenMiniGame::OnDisable() {
    AdsManager::HideBannerAd(AdsManager::ShowAdSourceType::LoadingBanner, true);
    StopRoutine(kRoutineName);
}

// Fills the bar over the given seconds, then leads back. A time of zero skips the loop, so the
// division by overTime is never reached with zero.
engine::Routine LoadingScreenMiniGame::FillTheBar(float overTime, MiniGameLoadingType type) {
    const double start = engine::Time::Now();
    while (engine::Time::Now() < start + overTime) {
        if (loadingBar) {
            const float elapsed = static_cast<float>(engine::Time::Now() - start);
            const float fill = loadingBar->fillAmount;
            // Closes a share of the remaining gap, not of the whole bar, so it runs ahead of
            // linear. With 3 seconds in total, 1.5 elapsed and the bar at 0.5, the next value is
            // 0.5 + 0.5 * 0.5 = 0.75.
            loadingBar->SetFillAmount(fill + (1 - fill) * std::min(1.0f, elapsed / overTime));
        }
        co_await engine::NextFrame();
    }
    // The loop ends by the clock, and its last frame may fall short of full, so the end value is
    // set outright.
    if (loadingBar) loadingBar->SetFillAmount(1);
    if (!menuSystem) {
        CloseBehind(type);
        co_return;
    }
    // The closing is left to GoBack's callback, which may come after this component is destroyed.
    // The captured life flag is tested before the callback touches any member.
    menuSystem->GoBack(kBackFade, [this, type, life = LifeFlag()] {
        if (life->alive) CloseBehind(type);
    });
}

// The inner screen is switched off on its own as well as the canvas. Left active, it would still
// be open when the canvas is next shown.
void LoadingScreenMiniGame::CloseBehind(MiniGameLoadingType type) {
    if (type == MiniGameLoadingType::Pause && pauseMenu) pauseMenu->GetObject().SetActive(false);
    if (type == MiniGameLoadingType::GameEnd && endScreen) endScreen->GetObject().SetActive(false);
    if (minigameCanvas) minigameCanvas->SetActive(false);
    GetObject().SetActive(false);
}

void MiniGamePauseButton::Describe(engine::Fields<MiniGamePauseButton>& fields) {
    fields("MiniGamePauseMenu", &MiniGamePauseButton::MiniGamePauseMenu);
    fields.Call("ShowMinigamePauseMenu", &MiniGamePauseButton::ShowMinigamePauseMenu);
}

void MiniGamePauseButton::ShowMinigamePauseMenu() {
    // Freezes the game while the menu is open. Activating the menu also sets its isPaused, which
    // the slingshot reads to ignore the pointer; Resume undoes both.
    engine::Time::SetScale(0);
    if (MiniGamePauseMenu) MiniGamePauseMenu->SetActive(true);
}

void MiniGamePauseMenu::Describe(engine::Fields<MiniGamePauseMenu>& fields) {
    fields("homeButton", &MiniGamePauseMenu::homeButton)("miniLoadingScreen", &MiniGamePauseMenu::miniLoadingScreen)(
        "isPaused", &MiniGamePauseMenu::isPaused);
    fields.Call("Resume", &MiniGamePauseMenu::Resume);
    fields.Call("GoMainMenu", &MiniGamePauseMenu::GoMainMenu);
}

void MiniGamePauseMenu::Awake() {
    if (homeButton) homeButton->onClick.AddListener(this, &MiniGamePauseMenu::GoMainMenu);
}

void MiniGamePauseMenu::Resume() {
    engine::Time::SetScale(1);
    GetObject().SetActive(false);
}

void MiniGamePauseMenu::GoMainMenu() {
    // Time must run again before leaving, or the zero scale set by the pause button would outlast
    // the mini-game.
    engine::Time::SetScale(1);
    LeaveThrough(*this, miniLoadingScreen.Get(), kLeaveSeconds, MiniGameLoadingType::Pause);
}

void MinigameEndScreen::Describe(engine::Fields<MinigameEndScreen>& fields) {
    fields("continueButton", &MinigameEndScreen::continueButton)("sugarScore", &MinigameEndScreen::sugarScore)(
        "successfulHeadLine", &MinigameEndScreen::successfulHeadLine)(
        "unSuccessfulHeadLine", &MinigameEndScreen::unSuccessfulHeadLine)("miniLoadingScreen",
                                                                          &MinigameEndScreen::miniLoadingScreen);
    fields.Call("ContinueButton", &MinigameEndScreen::ContinueButton);
}

void MinigameEndScreen::Awake() {
    if (continueButton) continueButton->onClick.AddListener(this, &MinigameEndScreen::ContinueButton);
}

// Runs each time the end screen is enabled. The score is copied from the manager, and without a
// manager it counts as 0, so any sugar above zero shows the success headline and plays the
// applause.
void MinigameEndScreen::SetSuccessfulStatus() {
    const auto* manager = GetObject().FindInParents<MiniGameManager>();
    sugarScore = manager ? manager->sugarScore : 0;
    const bool success = sugarScore > 0;
    if (successfulHeadLine) successfulHeadLine->SetActive(success);
    if (unSuccessfulHeadLine) unSuccessfulHeadLine->SetActive(!success);
    if (!success) return;
    PlayMiniGameSound(shell::SoundManagerWwise::MG_Applause);
}

void MinigameEndScreen::ContinueButton() {
    LeaveThrough(*this, miniLoadingScreen.Get(), kLeaveSeconds, MiniGameLoadingType::GameEnd);
}

void ScreenManager::Describe(engine::Fields<ScreenManager>& fields) {
    fields("endScreen", &ScreenManager::endScreen)("endGameSugarText", &ScreenManager::endGameSugarText);
    fields.Call("FinishTheGame", &ScreenManager::FinishTheGame);
}

void ScreenManager::Awake() {
    gm = GetObject().FindInParents<MiniGameManager>();
}

void ScreenManager::Update() {
    if (!gm) return;
    // Polled every frame, yet it fires once per game because FinishTheGame moves the state on to
    // EndScreen.
    if (gm->CurrentGameState == MiniGameState::Won || gm->CurrentGameState == MiniGameState::Lost) FinishTheGame();
    if (gm->CurrentGameState == MiniGameState::Start && endScreen) endScreen->SetActive(false);
}

// Writes the score before the screen is activated, then tries an interstitial. The ad comes last,
// so returning early when none is ready leaves the end screen fully set up.
void ScreenManager::FinishTheGame() {
    if (gm) gm->CurrentGameState = MiniGameState::EndScreen;
    if (endGameSugarText && gm) endGameSugarText->SetText(std::to_string(gm->sugarScore));
    if (endScreen) endScreen->SetActive(true);
    if (!AdsManager::IsReady(AdsManager::ShowAdSourceType::Interstitial)) return;
    // Both limits stay 0 when the remote config or its ad section is absent, and the ad call is
    // still made with them.
    float ratio = 0;
    float timeCap = 0;
    const auto general = data::RemoteConfigContainer::GetConfig<data::GeneralConfig>(kGeneralSection);
    if (general && general->AdConfig) {
        ratio = general->AdConfig->interstitialRatio;
        timeCap = general->AdConfig->interstitialTimeCap;
    }
    AdsManager::ShowInterstitialAd(AdsManager::ShowAdSourceType::Interstitial, ratio, timeCap);
}

}  // namespace meta
