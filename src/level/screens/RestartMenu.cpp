/*
 * Turns the end of a level into a payment, a result view and timed count-ups. OnEnable subscribes
 * to the end event and clears the view; OnGameEnd then reads the figures held by
 * GamePlayController, pays or charges, fills in the passed or failed view and starts
 * ReleaseButtons. Payment has to precede the view, because PayPassedLevel writes the comboEarnings
 * that ShowPassedView counts up. Coin count-ups wait their turn in actionQueue, while CountGoal
 * and ReleaseButtons run beside it on their own.
 */
#include "RestartMenu.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "DoubleCoinButton.h"
#include "TargetUIManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GamePlayController.h"
#include "level/TopMenuManager.h"
#include "level/screens/MenuManager.h"
#include "meta/energy/EnergyManager.h"
#include "meta/piggybank/PiggyBankManager.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/effects/ParticleManager.h"
#include "shell/sound/SoundManagerWwise.h"
#include "world/rush/LevelRushManager.h"

namespace level {

ENGINE_TYPE(RestartMenu);

namespace {

using data::MoneyType;
using data::SaveManager;

constexpr const char* kFailedReason = "Failed";
constexpr const char* kEarnSource = "End_Game";
constexpr const char* kLevelNumberTerm = "LevelEnd/LevelNumber";
constexpr int kHighestTier = 2;
constexpr const char* kStarSprite = "levelscreens/star-big";
constexpr const char* kEmptyStarSprite = "levelscreens/star-big-empty";

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

int MapID() {
    const auto& common = data::CommonDataManager::Instance;
    return common ? common->MapID() : 0;
}

// The stars the level holds now: the end-of-level records have already counted this play.
int SavedStars(int levelIndex) {
    const auto record = SaveManager::GetLevelUnlockInfo(data::MapId::Text(MapID()));
    // A map without a record, or an index outside its star list, counts as 0 stars.
    if (!record || levelIndex < 0 || levelIndex >= static_cast<int>(record->LevelStars.size())) return 0;
    return record->LevelStars[levelIndex];
}

// Rounded to the nearest whole number, halves to the even one.
int RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void RestartMenu::Describe(engine::Fields<RestartMenu>& fields) {
    fields("secondaryGoalSuccuess", &RestartMenu::secondaryGoalSuccuess)("secondaryGoalFail",
                                                                         &RestartMenu::secondaryGoalFail);
    fields("doubleCoinButton", &RestartMenu::doubleCoinButton)("navigationButtons", &RestartMenu::navigationButtons);
    fields("stars", &RestartMenu::stars);
}

void RestartMenu::Awake() {
    EarnCoins = 0;
    engine::Object& self = GetObject();
    // Parts are looked up by path, so renaming or moving a node in the layout leaves its reference
    // null, and the later null checks then skip that part.
    infoContainer = self.Find("RestartWindow/VerticalContainer/InfoContainer");
    totalEarnedContainer = infoContainer ? infoContainer->Find("TotalEarnedContainer") : nullptr;
    engine::Object* total = totalEarnedContainer.Get();
    totalEarningsText = total ? total->Find<engine::Text>("InfoBoxTotal/ValueText") : nullptr;
    totalComboEarningsText = total ? total->Find<engine::Text>("InfoBoxTotal/ComboBox/ValueText") : nullptr;
    endGameCoinImage = total ? total->Find("InfoBoxTotal/InfoBoxImage") : nullptr;
    if (auto* name = self.Find("RestartWindow/VerticalContainer/LevelName/LevelCompletedText"))
        levelCompletedText = name->FindInChildren<engine::Text>(true);
    targetManager = self.FindInChildren<TargetUIManager>(true);
    failedElements = self.Find("RestartWindow/VerticalContainer/FailedElements");
    successElements = self.Find("RestartWindow/VerticalContainer/SuccessElements");
}

void RestartMenu::OnEnable() {
    // Each opening adds a listener, so the handle is kept for OnDisable to remove it again.
    endListener = GamePlayController::OnEndOfGame.Add([this] { OnGameEnd(); }, LifeFlag());
    ResetView();
}

void RestartMenu::ResetView() {
    for (const auto* text : {&totalEarningsText, &totalComboEarningsText}) {
        if (!*text) continue;
        (*text)->GetObject().SetActive(true);
        (*text)->SetText("0");
    }
    SetText(levelCompletedText, "");
    for (const auto* part :
         {&infoContainer, &failedElements, &successElements, &secondaryGoalSuccuess, &secondaryGoalFail})
        SetShown(*part, false);
    if (doubleCoinButton) doubleCoinButton->GetObject().SetActive(false);
    SetNavigationInteractable(false);
    // AddAction starts a consumer only while actionConsumer is empty, so clearing both the queue
    // and the handle lets the next opening begin with a fresh one.
    actionQueue.clear();
    actionConsumer = {};
    paidThisShowing = false;
}

void RestartMenu::OnDisable() {
    for (const auto* text : {&totalEarningsText, &totalComboEarningsText}) {
        if (!*text) continue;
        (*text)->SetText("0");
        (*text)->GetObject().SetActive(false);
    }
    // Closing the screen in the middle of a count-up would otherwise let its looping sound run on.
    if (auto* bar = TopMenuManager::Instance()) bar->StopSound(shell::SoundManagerWwise::coin_calculation);
    // lastRoutine is ReleaseButtons, so a screen closed before its 2.2 seconds are up neither
    // raises OnLevelFinishForLeaderboard nor unlocks the buttons.
    if (lastRoutine) StopRoutine(lastRoutine);
    GamePlayController::OnEndOfGame.Remove(endListener);
    const auto* controller = GamePlayController::Instance.Get();
    const auto* hud = controller ? controller->MenuManager() : nullptr;
    if (auto* particles = hud ? hud->ParticleManager() : nullptr) particles->StopAllExistingAnimations();
}

void RestartMenu::SetNavigationInteractable(bool interactable) {
    for (const auto& button : navigationButtons)
        if (button) button->SetInteractable(interactable);
}

void RestartMenu::OnGameEnd() {
    auto* controller = GamePlayController::Instance.Get();
    // Pays once per showing, whatever raises the end again.
    if (!controller || paidThisShowing) return;
    // Set before any payment, so an end notice raised again by the work below returns at once.
    paidThisShowing = true;
    LogGameEnd();
    const int levelIndex = controller->lastPlayedLevelID;
    const int stars = SavedStars(levelIndex);
    SetShown(infoContainer, true);
    int tier = stars;
    if (controller->isLevelPassed) {
        PayPassedLevel();
        ShowPassedView(stars);
        AddRushLevel();
        if (auto* piggyBank = meta::PiggyBankManager::Instance())
            piggyBank->CollectDiamonds(controller->gamePlayData.customersServed);
        // The tier counts from 0. A pass shows the tier just earned, so 2 stars give tier 1; a
        // failure keeps the star count itself, which points at the next tier to earn.
        tier = stars - 1;
    } else {
        ChargeFailedLevel();
        ShowFailedView();
    }
    ShowLevelText(levelIndex, tier);
    lastRoutine = StartRoutine(ReleaseButtons());
}

void RestartMenu::AddRushLevel() {
    if (auto* rush = world::LevelRushManager::Instance()) rush->AddRushLevel();
}

void RestartMenu::LogGameEnd() {
    const GamePlayData& figures = GamePlayController::Instance->gamePlayData;
    const int customers = GamePlayController::Instance->totalCustomers;
    engine::Log::Info("RestartMenu: In-Game Earnings: {}", figures.inGameEarnings);
    engine::Log::Info("RestartMenu: Tip Earnings: {}", figures.tipEarnings);
    engine::Log::Info("RestartMenu: Total Earnings: {}", figures.totalEarnings);
    engine::Log::Info("RestartMenu: Served Customer: {}", figures.customersServed);
    engine::Log::Info("RestartMenu: Lost Customer: {}", customers - figures.customersServed);
}

void RestartMenu::PayPassedLevel() {
    auto* controller = GamePlayController::Instance.Get();
    GamePlayData& figures = controller->gamePlayData;
    const int total = figures.totalEarnings;
    auto& common = data::CommonDataManager::Instance;
    // Only totalEarnings goes into this running sum and into the analytics event; the combo bonus
    // is paid further down and is left out of both.
    if (common && common->profileInfo) common->profileInfo->TotalEarnedCoins += total;
    // The level is counted from 1 and padded to two digits, so ID 4 on a map gives that map's text
    // followed by "_Level05".
    const std::string item =
        fmt::format("{}_Level{:02}", data::MapId::Text(MapID()), controller->lastPlayedLevelID + 1);
    Quorvex::Analytics::AnalyticsBroadcaster::LogEarnVirtualCurrency(kEarnSource, item, data::EnumName(MoneyType::Coin),
                                                                     static_cast<float>(total));
    // Saved after the sum above was raised, so the stored profile includes this play.
    if (common) SaveManager::SaveProfileInfo(common->profileInfo);
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, total);
    // Written back to the shared figures for ShowPassedView to read. A totalCombo of 7 gives 70
    // coins.
    figures.comboEarnings = figures.totalCombo * kComboCoins;
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, figures.comboEarnings);
    // The weekly record is kept with the payment, so leaving before the count-up ends loses nothing.
    SaveManager::SetEarnCoins(total);
}

void RestartMenu::ShowPassedView(int starCount) {
    const GamePlayData& figures = GamePlayController::Instance->gamePlayData;
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::ui_applause, &sounds->GetObject());
    if (doubleCoinButton) doubleCoinButton->GetObject().SetActive(true);
    SetShown(totalEarnedContainer, true);
    if (targetManager) targetManager->GetObject().SetActive(false);
    SetShown(failedElements, false);
    SetShown(successElements, true);
    const auto* hud = GamePlayController::Instance->MenuManager();
    if (auto* particles = hud ? hud->ParticleManager() : nullptr) {
        const glm::vec2 at = GetObject().WorldPosition();
        particles->CreateTheAnimation(particles->ConfettiParticle(), glm::vec3(at, 0), 0, false);
    }
    // With a starCount of 2, images 0 and 1 get the full star and image 2 the empty one.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetSprite(static_cast<int>(i) < starCount ? kStarSprite : kEmptyStarSprite);
    // Queued first, so the combo count finishes before the total starts. Only the total passes
    // true, which makes it update EarnCoins and send off the flying coins.
    AddAction(CountText(totalComboEarningsText, figures.comboEarnings, false));
    AddAction(CountText(totalEarningsText, figures.totalEarnings, true));
}

void RestartMenu::ChargeFailedLevel() {
    // With unlimited energy a failure costs nothing.
    if (meta::EnergyManager::HasUnlimitedEnergy()) return;
    if (auto* energy = meta::EnergyManager::Instance()) energy->DecreaseTheEnergy(1, kFailedReason);
}

void RestartMenu::ShowFailedView() {
    const auto* controller = GamePlayController::Instance.Get();
    SetShown(totalEarnedContainer, false);
    if (targetManager) {
        targetManager->GetObject().SetActive(true);
        targetManager->SetTargetUI(controller->target);
    }
    SetShown(failedElements, true);
    SetShown(successElements, false);
    // This has to come after SetTargetUI, which writes the bare target value into the same text
    // that CountGoal fills with reached and target.
    StartRoutine(CountGoal(controller->targetCurrentReachedValue, controller->target.targetValue));
    // One mark replaces the other, so a level lost on its main goal alone still shows the
    // secondary goal as met.
    const bool failedSecondary = controller->hasSecondaryTargetFailed;
    SetShown(secondaryGoalFail, failedSecondary);
    SetShown(secondaryGoalSuccuess, !failedSecondary);
}

void RestartMenu::ShowLevelText(int levelIndex, int tier) {
    // Turns the tier into a number from 1 and stops at 3. A pass with 2 stars arrives as 1 and
    // shows 2; a failure with 1 star arrives as 1 and also shows 2; a failure with 3 stars arrives
    // as 3 and stays 3.
    const int shownTier = tier <= kHighestTier ? tier + 1 : tier;
    // The translated pattern can use two integers: the level counted from 1, then the tier.
    const std::string format = engine::Localization::Translate(kLevelNumberTerm);
    SetText(levelCompletedText,
            engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), levelIndex + 1, shownTier)));
}

engine::Routine RestartMenu::CountText(engine::Ref<engine::Text> text, int to, bool storeEarnings) {
    co_await engine::Seconds(kCountDelaySeconds);
    auto* bar = TopMenuManager::Instance();
    // An amount of 0 stays silent, though the routine still takes its full time.
    if (bar && to > 0) bar->PlaySoundInLoop(std::string(shell::SoundManagerWwise::coin_calculation), kCountSeconds);
    const double start = engine::Time::Now();
    for (double now = start;; now = engine::Time::Now()) {
        // Capping t at 1 makes the last text exactly the full amount however late the frame comes.
        // For 120 coins, 0.375 seconds in gives t = 0.5 and shows 60.
        const float t = std::min(1.0f, static_cast<float>((now - start) / kCountSeconds));
        const int shown = RoundHalfEven(to * t);
        if (text) text->SetText(fmt::format("{}", shown));
        // EarnCoins follows the number on screen, so it holds the full amount only once the count
        // has ended.
        if (storeEarnings) EarnCoins = shown;
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    if (storeEarnings && to > 0) FlyCoins();
}

void RestartMenu::FlyCoins() {
    auto* flights = shell::GameCurrencyGoalAnimManager::Instance();
    if (!flights || !endGameCoinImage) return;
    // The coins in flight are for show here: PayPassedLevel has already raised the balance.
    flights->CreateNonGameCurrencyAnimation(MoneyType::Coin, glm::vec3(endGameCoinImage->WorldPosition(), 0),
                                            kCoinFlightSeconds, kCoinFlightGap, kFlyingCoins);
}

engine::Routine RestartMenu::CountGoal(int reached, int target) {
    const double start = engine::Time::Now();
    for (double now = start;; now = engine::Time::Now()) {
        // The text below drops fractions, so a reached value of 7 shows 3 at half a second and
        // gets to 7 when t is 1.
        const float t = std::min(1.0f, static_cast<float>((now - start) / kGoalCountSeconds));
        if (targetManager)
            targetManager->SetTargetValueText(fmt::format("{}/{}", static_cast<int>(reached * t), target));
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

engine::Routine RestartMenu::ReleaseButtons() {
    // The two count-ups of a passed level add up to about 1.7 seconds, so they normally end before
    // this lock does.
    co_await engine::Seconds(kButtonLockSeconds);
    // Raised before the unlock, so listeners hear of the finished level before the navigation
    // buttons accept a press.
    if (OnLevelFinishForLeaderboard.HasListeners()) OnLevelFinishForLeaderboard.Raise();
    SetNavigationInteractable(true);
}

void RestartMenu::AddAction(engine::Routine action) {
    // The action goes in before the consumer starts, because ConsumeAction ends as soon as it
    // finds the queue empty.
    actionQueue.push_back(std::move(action));
    if (!actionConsumer) actionConsumer = StartRoutine(ConsumeAction());
}

engine::Routine RestartMenu::ConsumeAction() {
    while (!actionQueue.empty()) {
        // Taken out of the queue before the wait, so actions added while it runs join the back and
        // the loop picks them up afterwards.
        engine::Routine next = std::move(actionQueue.front());
        actionQueue.pop_front();
        co_await std::move(next);
    }
    // The empty handle tells AddAction that the next action needs a new consumer.
    actionConsumer = {};
}

}  // namespace level
