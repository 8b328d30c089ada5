/*
 * Loads a map's level canvas, starts levels on it, and keeps the in-level HUD in step with the
 * level controller. Awake collects the HUD parts, then Start subscribes to the controller's static
 * events and may send a new player directly into the first level. Loading runs as a routine that
 * ends by handing the level to the controller, whose start notice comes back to reset the HUD for
 * the new play. Experience gains are saved at once while tweens catch the display up, and a
 * level-up also pays its reward and leaves the amounts on the controller for the level-up popup.
 */
#include "MenuManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "FailedObjectiveManager.h"
#include "GoalWindowManager.h"
#include "TargetUIManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/bundles/GameCanvasInitializer.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "level/GamePlayController.h"
#include "level/TopMenuManager.h"
#include "shell/buttons/PauseButton.h"
#include "shell/developer/Cheater.h"
#include "shell/effects/ParticleManager.h"
#include "shell/menus/MenuSystem.h"
#include "shell/startup/Fader.h"

namespace level {

ENGINE_TYPE(MenuManager);

namespace {

using data::MoneyType;
using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr int kFirstMapIndex = 1;
constexpr int kFirstLevel = 0;
constexpr const char* kLevelUpCategory = "Level_Up";
constexpr const char* kLevelUpItemFormat = "ExpLevel_{:02}";
constexpr const char* kLevelUpToFormat = "Level_Up_To_{:02}";
constexpr const char* kExperienceProperty = "Experience_Level";

// The topmost object above this one: the scene file's own root, under which map canvases go.
engine::Object& SceneTop(engine::Object& object) {
    // Stops one step below the parentless root: for an object Canvas in Root/Scene/Canvas it
    // returns Scene. An object with no grandparent is returned itself.
    engine::Object* top = &object;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return *top;
}

// Checks direct children by substring, so a canvas whose name carries something besides the map
// name is still found.
bool HasChildNamed(const engine::Object& parent, const std::string& part) {
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name().find(part) != std::string::npos) return true;
    return false;
}

// A zero whole gives an empty bar instead of a division by zero, which covers a missing controller
// or missing experience data.
float Fraction(float part, float whole) {
    return whole != 0 ? part / whole : 0;
}

// Returns 0 when the common data is not there, which Fraction then turns into an empty bar.
int ExperienceGoal(int experienceLevel) {
    const auto& common = data::CommonDataManager::Instance;
    return common ? common->GetExperienceValue(experienceLevel) : 0;
}

bool FirstOpenSkippedByDeveloper() {
    using shell::Cheater;
    return Cheater::IsActive && Cheater::Instance && !Cheater::Instance->CheaterOptions.EnableTutorial;
}

// The scene's opening cover, which holds the loading picture while the first level is built.
shell::Fader* SceneCover() {
    auto* scene = engine::Scenes::Active();
    return scene ? scene->Root().FindInChildren<shell::Fader>(true) : nullptr;
}

// Lifts the opening cover however the level start ends, once the loading screen stands under it.
struct UncoverOnExit {
    UncoverOnExit() = default;
    UncoverOnExit(const UncoverOnExit&) = delete;
    UncoverOnExit& operator=(const UncoverOnExit&) = delete;
    // The object lives in the loading routine's frame, so this runs at each co_return, at the
    // normal end, and also if the routine is destroyed while it waits. The cover is looked up
    // here, not stored, because the scene may have changed during those waits.
    ~UncoverOnExit() {
        if (auto* cover = SceneCover()) cover->Uncover();
    }
};

}  // namespace

void MenuManager::Describe(engine::Fields<MenuManager>& fields) {
    fields("timeBarFillAmount", &MenuManager::timeBarFillAmount);
    fields.Call("GameStartMenu", &MenuManager::GameStartMenu);
    fields.Call("PauseMenu", &MenuManager::PauseMenu);
    fields.Call("ResumeMenu", &MenuManager::ResumeMenu);
    fields.Call("GameMenu", &MenuManager::GameMenu);
    fields.Call("StopMoneyCountaingCoroutine", &MenuManager::StopMoneyCountaingCoroutine);
}

void MenuManager::Awake() {
    engine::Object& self = GetObject();
    topMenu = self.Find("TopMenuMainMenu");
    topMenuGame = self.Find(kGameMenu);
    engine::Object* hud = topMenuGame.Get();
    // With no game menu these references stay empty; the code below tests each one before using
    // it.
    if (hud) {
        inGameTotalCoinText = hud->Find<engine::Text>("ButtonHolder/CoinContainer/InGameTotalCoinText");
        remainingTimeBar = hud->Find<engine::Image>("ButtonHolder/RemainingCustomerAndTimeIndicator/RemainingTime");
        coinBar = hud->Find<engine::Image>("ButtonHolder/CoinContainer/SuccessBarGreen");
        customerNumberText =
            hud->Find<engine::Text>("ButtonHolder/RemainingCustomerAndTimeIndicator/CustomerNumberText");
        experienceBar = hud->Find<engine::Image>("ButtonHolder/ExperienceContainer/ExperienceBarBlue");
        experienceNumberText = hud->Find<engine::Text>("ButtonHolder/ExperienceContainer/ExperienceText");
        experienceLevelText = hud->Find<engine::Text>("ButtonHolder/ExperienceContainer/ExperienceLevelText");
        goalWindowManager = hud->Find<GoalWindowManager>("GoalWindow");
        failedObjectiveManager = hud->Find<FailedObjectiveManager>("FailedObject");
        levelGoalReachedAnim = hud->FindInChildren<engine::Animator>(true);
        pauseButton = hud->FindInChildren<shell::PauseButton>(true);
        // Searched under the button bar alone, because the goal window holds a TargetUIManager too
        // and a search of the whole game menu could return that one.
        if (auto* bar = hud->Find("ButtonHolder")) targetUIManager = bar->FindInChildren<TargetUIManager>(true);
    }
    // Since disabling the object does not reset the animator, GameStartMenu has to clear the
    // goal-reached parameter itself.
    if (levelGoalReachedAnim) levelGoalReachedAnim->keepStateOnDisable = true;
    particleManager = self.FindInChildren<shell::ParticleManager>(true);
}

void MenuManager::Start() {
    // The handlers go in before FirstOpenCheck, which can begin a level load whose start notice
    // GameStartMenu must receive.
    GamePlayController::OnGamePause.Add(this, &MenuManager::PauseMenu);
    GamePlayController::OnGameResume.Add(this, &MenuManager::ResumeMenu);
    GamePlayController::OnGameStart.Add(this, &MenuManager::GameStartMenu);
    GamePlayController::OnGameQuit.Add(this, &MenuManager::GameQuitMenu);
    GamePlayController::OnEndOfGame.Add(this, &MenuManager::EndGameMenu);
    subscribed = true;
    FirstOpenCheck();
}

void MenuManager::OnDestroy() {
    // The events are static and outlive this object, so the handlers must come off here. The flag
    // skips that when Start never ran and nothing was added.
    if (!subscribed) return;
    GamePlayController::OnGamePause.Remove(this, &MenuManager::PauseMenu);
    GamePlayController::OnGameResume.Remove(this, &MenuManager::ResumeMenu);
    GamePlayController::OnGameStart.Remove(this, &MenuManager::GameStartMenu);
    GamePlayController::OnGameQuit.Remove(this, &MenuManager::GameQuitMenu);
    GamePlayController::OnEndOfGame.Remove(this, &MenuManager::EndGameMenu);
}

shell::MenuSystem* MenuManager::Menus() const {
    return GetObject().FindInParents<shell::MenuSystem>();
}

void MenuManager::SetRemainingTimeBar(engine::Image* bar) {
    remainingTimeBar = bar;
}

void MenuManager::SetCustomerNumberText(engine::Text* text) {
    customerNumberText = text;
}

glm::vec2 MenuManager::GetCoinBarPos() const {
    // Falls back to the origin when the HUD has no coin bar.
    return coinBar ? coinBar->GetObject().WorldPosition() : glm::vec2(0);
}

// Level loading.

void MenuManager::FirstOpenCheck() {
    if (FirstOpenSkippedByDeveloper()) return;
    auto& common = data::CommonDataManager::Instance;
    // Goes on just for a player whose first-open flag is unset and who has completed no level of
    // the first map; without the common data that cannot be known, so nothing starts.
    if (SaveManager::GetFirstOpen() || !common || common->GetCompletedLevelCount(kFirstMapIndex) > 0) return;
    const auto* maps = data::MapRequirementsInfo::Instance();
    const int mapID = maps ? maps->GetMapIDByMapIndex(kFirstMapIndex) : kFirstMapIndex;
    SaveManager::SetTutorialDone(false);
    // Set before the load begins, so the next start of this scene returns at the check above and
    // stays on the menu.
    SaveManager::SetFirstOpen(true);
    // Selects the map first, because the level list checked below is read through the data manager
    // it sets up.
    common->SetDataManager(mapID);
    const auto& dataManager = common->dataManager;
    if (!dataManager || !dataManager->LevelInfoList()) {
        engine::Log::Info("MenuManager: the first map's level list is missing, so no first level starts");
        return;
    }
    // The story ends on the loading picture; keep it up, not the black cover, while the main
    // menu's first fade and the level's canvas run.
    if (auto* cover = SceneCover()) cover->HoldOnLoadingLook();
    LoadGameCanvasAndStartTheGame(mapID, kFirstLevel);
}

void MenuManager::LoadGameCanvasAndStartTheGame(int mapID, int levelID) {
    StartRoutine(LoadGameCanvasAndStartTheGameEnum(mapID, levelID));
}

// Takes the player from the menu into a level in stages: check energy, wait for the menu stack,
// show the loading screen, build the map's canvas if it is not there yet, let it settle, then hand
// over to the controller. The waits matter, since each stage relies on what the one before has put
// in place. Failures after the loading screen is up close it again before leaving.
engine::Routine MenuManager::LoadGameCanvasAndStartTheGameEnum(int mapID, int levelID) {
    UncoverOnExit uncover;
    shell::MenuSystem* menus = Menus();
    if (!menus) co_return;
    // Checks that one unit of energy is there without spending it; this routine takes nothing from
    // the balance.
    if (!SaveManager::HasSufficientMoney(MoneyType::Health, 1)) {
        menus->ShowScreen(kNotEnoughEnergyPopUp, kFade, nullptr);
        co_return;
    }
    // The stack drops a show asked for during another change, such as the menu's own first fade.
    auto locked = [menus] { return menus->MenuChangeLock(); };
    if (locked()) co_await engine::While(locked);
    menus->ShowScreen(shell::MenuSystem::kLoadingScreenName, 0, nullptr);
    // Gives the loading screen a frame before the canvas is instantiated, which happens in one go
    // without yielding.
    co_await engine::NextFrame();
    engine::Object& top = SceneTop(GetObject());
    // A canvas left from an earlier play of the map is reused. Map 3, for example, is looked for
    // as "Map03" among the children of the scene's top object, the same parent a new canvas is
    // given below.
    if (!HasChildNamed(top, fmt::format(kMapNameFormat, mapID))) {
        const engine::Template* canvas = data::GameCanvasInitializer::LoadCanvas(mapID);
        if (!canvas) {
            engine::Log::Error("MenuManager: there is no level canvas for map {}", mapID);
            menus->CloseAllPopups(0, nullptr);
            co_return;
        }
        engine::Object& kitchen = engine::SceneFiles::Instantiate(*canvas, top);
        kitchen.SetSiblingIndex(0);
        // What the kitchen shows rasterises on the workers while the loading screen is up.
        engine::Image::PrepareShowing(kitchen);
    }
    co_await engine::Seconds(kCanvasSettleSeconds);
    // Looked up again because the plain pointer taken before the wait may no longer be valid.
    menus = Menus();
    if (!menus) co_return;
    // The controller is expected to come with the canvas, so it can be asked for only after the
    // canvas exists and has had its settling time.
    auto* controller = GamePlayController::Instance.Get();
    if (!controller) {
        engine::Log::Error("MenuManager: the level canvas of map {} has no level controller", mapID);
        menus->CloseAllPopups(0, nullptr);
        co_return;
    }
    // Clears the loading screen and the menu screens without a fade before the controller brings
    // up the level's own screen.
    menus->CloseAllScreens(0, nullptr);
    controller->StartGameAndChangeScreen(levelID);
}

// The level's notices.

void MenuManager::GameStartMenu() {
    auto* controller = GamePlayController::Instance.Get();
    if (!controller) return;
    // The goal window and the HUD bar each have their own target display, and both are filled from
    // the same target.
    const TargetGroup& target = controller->target;
    if (goalWindowManager) goalWindowManager->Show(target);
    if (targetUIManager) targetUIManager->SetTargetUI(target);
    // Must come before the reset below: a count still running from the last play would overwrite
    // the empty bar and the "0/target" text on its next frame.
    StopMoneyCountaingCoroutine();
    if (coinBar) coinBar->SetFillAmount(0);
    ShowGoalCounter(0, target.targetValue);
    // A goal reached in the last play must not still glow in this one.
    EnableLeaveGoalReachedAnimation(kLevelPassedParameter, false);
    // The bar and the text share one goal, so 30 points towards 120 show as a quarter full bar and
    // "30/120".
    const int goal = ExperienceGoal(SaveManager::GetExperienceLevel());
    const int points = SaveManager::GetExperiencePoints();
    if (experienceBar) experienceBar->SetFillAmount(Fraction(static_cast<float>(points), static_cast<float>(goal)));
    ShowExperienceLevel();
    ShowExperience(points, goal);
    ShowTopMenu(false, false, false, false);
    if (pauseButton && !pauseButton->GetObject().ActiveInHierarchy()) pauseButton->GetObject().SetActive(true);
}

// Pausing, quitting and the end of a game all want the top bar with its left, right and bottom
// parts off; resuming and the running game hide the bar altogether.
void MenuManager::PauseMenu() {
    ShowTopMenu(true, false, false, false);
}

void MenuManager::GameQuitMenu() {
    ShowTopMenu(true, false, false, false);
}

void MenuManager::EndGameMenu() {
    ShowTopMenu(true, false, false, false);
}

void MenuManager::ResumeMenu() {
    ShowTopMenu(false, false, false, false);
}

void MenuManager::GameMenu() {
    ShowTopMenu(false, false, false, false);
}

void MenuManager::ShowTopMenu(bool condition, bool leftEnable, bool rightEnable, bool bottomEnable) {
    if (!topMenu) return;
    topMenu->SetActive(condition);
    // The parts are set even when the bar itself goes off, so none of them reappears by surprise
    // when the bar is next switched on.
    if (auto* right = topMenu->Find("RightMenu")) right->SetActive(rightEnable);
    if (auto* left = topMenu->Find("LeftMenu")) left->SetActive(leftEnable);
    if (auto* bottom = topMenu->Find("BottomMenu")) bottom->SetActive(bottomEnable);
    auto* bar = TopMenuManager::Instance();
    // Once the player has gone to rate the game, its button stays away.
    const bool rated = SaveManager::GetBonusCollected(SaveManager::kRateUsBonus);
    // The button follows the right-hand part, and a collected rating bonus keeps it off whatever
    // the caller asks for.
    if (bar && bar->RateUsButton()) bar->RateUsButton()->SetActive(rightEnable && !rated);
}

// The goal bar.

void MenuManager::SetTotalInGameTargetValue(int currentTargetValue, int updatedTargetValue) {
    // The handle is kept so that GameStartMenu can stop the count when a new play begins.
    moneyCountCoroutine = StartRoutine(SetGoalValueEnum(kGoalCountSeconds, static_cast<float>(currentTargetValue),
                                                        static_cast<float>(updatedTargetValue)));
}

// Moves the bar and the counter together from the old total to the new one, a step per frame. With
// a target of 200 and a gain from 50 to 100, the halfway point fills the bar to 0.375 and shows
// "75/200". The target is read once at the start and holds for the whole count.
engine::Routine MenuManager::SetGoalValueEnum(float overTime, float currentGoalValue, float updatedGoalValue) {
    const auto* controller = GamePlayController::Instance.Get();
    const int target = controller ? controller->target.targetValue : 0;
    const double start = engine::Time::Now();
    for (double now = start; now < start + overTime; now = engine::Time::Now()) {
        const float t = std::clamp(static_cast<float>((now - start) / overTime), 0.0f, 1.0f);
        const float from = Fraction(currentGoalValue, static_cast<float>(target));
        const float to = Fraction(updatedGoalValue, static_cast<float>(target));
        if (coinBar) coinBar->SetFillAmount(from + (to - from) * t);
        ShowGoalCounter(static_cast<int>(currentGoalValue + (updatedGoalValue - currentGoalValue) * t), target);
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches 1 and the steps truncate to whole numbers, so the exact total
    // is written here.
    ShowGoalCounter(static_cast<int>(updatedGoalValue), target);
}

void MenuManager::ShowGoalCounter(int reached, int target) {
    if (inGameTotalCoinText) inGameTotalCoinText->SetText(fmt::format("{}/{}", reached, target));
}

void MenuManager::StopMoneyCountaingCoroutine() {
    if (moneyCountCoroutine) StopRoutine(moneyCountCoroutine);
}

void MenuManager::EnableLeaveGoalReachedAnimation(const std::string& paramName, bool condition) {
    if (levelGoalReachedAnim) levelGoalReachedAnim->SetBool(paramName, condition);
}

// The failed-goal notice and the garbage bin's blocker.

void MenuManager::ShowFailedSecondaryObject(engine::Object* objectToShow, std::string failedExplanation) {
    if (failedObjectiveManager)
        failedObjectiveManager->FocusOnFailedObjectiveObject(objectToShow, std::move(failedExplanation));
}

void MenuManager::GarbageRaycastBlockActivation(bool boolToSet) {
    if (failedObjectiveManager) failedObjectiveManager->GarbageRaycastBlockActivation(boolToSet);
}

// Experience.

void MenuManager::ShowExperience(int points, int goal) {
    if (experienceNumberText) experienceNumberText->SetText(fmt::format("{}/{}", points, goal));
}

void MenuManager::ShowExperienceLevel() {
    if (experienceLevelText) experienceLevelText->SetText(fmt::format("{}", SaveManager::GetExperienceLevel()));
}

// The caller decides whether the gain reaches a new level. With a goal of 100, a gain from 80 to
// 130 with levelUp set runs the bar from 0.8 to full and the text from 80 to 100, stores the new
// level with 30 points, then calls itself to show 0 to 30 against the next level's goal.
void MenuManager::SetTotalExperience(int currentExperience, int updatedExperience, bool levelUp) {
    // Drops a level-up animation that is still running; its completion would otherwise empty the
    // bar and restart the display from 0 over this gain.
    temp1.Kill();
    temp2.Kill();
    // Read before the level is raised, because both the count and the leftover points belong to
    // the level being completed.
    const int goal = ExperienceGoal(SaveManager::GetExperienceLevel());
    const auto fill = [this](float amount) {
        if (experienceBar) experienceBar->SetFillAmount(amount);
    };
    const float barFrom = Fraction(static_cast<float>(currentExperience), static_cast<float>(goal));
    fill(barFrom);
    const auto count = [this, currentExperience, goal](int to) {
        // Truncates while counting: from 80 to 100 at 0.33 it shows 86. The completion handlers
        // therefore write the end state themselves.
        return [this, currentExperience, goal, to](float eased) {
            ShowExperience(currentExperience + static_cast<int>((to - currentExperience) * eased), goal);
        };
    };
    if (!levelUp) {
        // Written on every call: a gain within the second after a level-up stops the tween that
        // would have written the new level.
        ShowExperienceLevel();
        const float barTo = Fraction(static_cast<float>(updatedExperience), static_cast<float>(goal));
        engine::Tweens::Add(
            *this, [fill, barFrom, barTo](float eased) { fill(barFrom + (barTo - barFrom) * eased); },
            kExperienceSeconds, engine::Ease::Linear);
        engine::Tweens::Add(*this, count(updatedExperience), kExperienceSeconds, engine::Ease::Linear)
            .OnComplete([this, updatedExperience, goal] { ShowExperience(updatedExperience, goal); });
        // Saved without waiting for the tweens, so the stored points do not depend on the
        // animation reaching its end.
        SaveManager::SetExperiencePoints(updatedExperience);
        return;
    }
    // The points beyond the old goal carry over as the start of the new level.
    const int rest = updatedExperience - goal;
    temp1 = engine::Tweens::Add(*this, count(goal), kExperienceSeconds, engine::Ease::Linear);
    temp1.OnComplete([this, goal] { ShowExperience(0, goal); });
    SaveManager::SetExperiencePoints(rest);
    // The level has to be raised before the reward is given, because GiveLevelUpReward reads the
    // saved level to choose the amounts.
    SaveManager::SetExperienceLevel(SaveManager::GetExperienceLevel() + 1);
    GiveLevelUpReward();
    temp2 = engine::Tweens::Add(
        *this, [fill, barFrom](float eased) { fill(barFrom + (1 - barFrom) * eased); }, kExperienceSeconds,
        engine::Ease::Linear);
    // By now the saved level is the new one, so this call picks up the next level's goal and
    // writes the new level number. It stores the same leftover points a second time, which changes
    // nothing.
    temp2.OnComplete([this, fill, rest] {
        fill(0);
        SetTotalExperience(0, rest, false);
    });
}

// The bounds are inclusive and tested in rising order, so the first match wins: level 3 gives 500
// coins and 5 diamonds, level 4 gives 1000 and 10, and level 31 gives 2000 and 20. A level of zero
// or below earns nothing.
MenuManager::LevelUpReward MenuManager::LevelUpRewardFor(int experienceLevel) {
    if (experienceLevel <= 0) return {};
    if (experienceLevel <= 3) return {500, 5};
    if (experienceLevel <= 10) return {1000, 10};
    if (experienceLevel <= 30) return {1500, 15};
    return {2000, 20};
}

void MenuManager::GiveLevelUpReward() {
    const int level = SaveManager::GetExperienceLevel();
    if (level <= 0) engine::Log::Info("There is something wrong with currentExperience Level : {}", level);
    const LevelUpReward reward = LevelUpRewardFor(level);
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, reward.coins);
    SaveManager::AddMoneyTypeCount(MoneyType::Diamond, reward.diamonds);
    auto& common = data::CommonDataManager::Instance;
    if (common && common->profileInfo) common->profileInfo->TotalEarnedCoins += reward.coins;
    // LevelUpPopup reads these two values when it opens, both for its counts and to work out the
    // balances before the reward.
    if (auto* controller = GamePlayController::Instance.Get()) {
        controller->levelUpCoin = reward.coins;
        controller->levelUpDiamond = reward.diamonds;
    }
    const bool hasProgress = common && common->commonProgressInfo;
    // The play count is reported before it is reset below, so the event carries the plays it took
    // to reach this level.
    LogLevelUpAnalytics(level, reward.coins, reward.diamonds,
                        hasProgress ? common->commonProgressInfo->PlayCountForExp : 0);
    // The money has been added and the events sent by this point; what remains needs the common
    // data.
    if (!common) return;
    if (hasProgress) common->commonProgressInfo->PlayCountForExp = 0;
    SaveManager::SaveProfileInfo(common->profileInfo);
    SaveManager::SaveProgressInfo(common->commonProgressInfo);
}

void MenuManager::LogLevelUpAnalytics(int currentExperienceLevel, int coinAmount, int diamondAmount,
                                      int playCountForExp) {
    const std::string item = fmt::format(kLevelUpItemFormat, currentExperienceLevel);
    AnalyticsBroadcaster::LogEarnVirtualCurrency(kLevelUpCategory, item, data::EnumName(MoneyType::Coin),
                                                 static_cast<float>(coinAmount));
    AnalyticsBroadcaster::LogEarnVirtualCurrency(kLevelUpCategory, item, data::EnumName(MoneyType::Diamond),
                                                 static_cast<float>(diamondAmount));
    AnalyticsBroadcaster::LogCustomEvent(kLevelUpCategory, item, static_cast<float>(playCountForExp), nullptr, nullptr);
    AnalyticsBroadcaster::SetUserProperties(kExperienceProperty, currentExperienceLevel, nullptr, nullptr);
    // True for levels 5, 10 and 20. Level 0 would pass the remainder test too, which is why the
    // condition below also asks for a positive level. Reaching level 5 sends "Level_Up_To_05" with
    // the item "ExpLevel_05".
    const bool milestone =
        currentExperienceLevel == 5 || (currentExperienceLevel <= 20 && currentExperienceLevel % 10 == 0);
    if (milestone && currentExperienceLevel > 0)
        AnalyticsBroadcaster::LogCustomEvent(fmt::format(kLevelUpToFormat, currentExperienceLevel), item,
                                             static_cast<float>(playCountForExp), nullptr, nullptr);
}

void MenuManager::KickItem(engine::Object& item, float amount, float time, float delayTime) {
    // The starting scale is taken at the call, before any delay. A scale of 2 with an amount of
    // 1.2 heads for 2.4, and the easing decides how it travels between the two.
    const glm::vec3 from = item.GetTransform().scale;
    const glm::vec3 to = from * amount;
    // Held as a reference that can be tested, so a tween that outlives the item skips the write.
    engine::Ref<engine::Object> target(&item);
    engine::Tweens::Add(
        *this,
        [target, from, to](float eased) {
            if (target) target->SetScale(from + (to - from) * eased);
        },
        time, engine::Ease::Kick)
        .SetDelay(delayTime);
}

}  // namespace level
