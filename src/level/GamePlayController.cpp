/*
 * Runs a play of a level from its start to its end screen. StartTheGame checks the level, copies
 * its customer schedule, clears the values of the last play and starts MainCoroutine, which seats
 * customers and moves the clock frame by frame until EndGame finds the seats empty. Static notices
 * such as OnGameStart and OnEndOfGame tell other parts about each phase, and the controller
 * listens to several itself. Delayed screen requests carry playNumber, which goes up on start,
 * restart and quit, so that those of an older play are dropped.
 */
#include "GamePlayController.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "CustomerCreationArea.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/runtime/CommonVariables.h"
#include "data/runtime/ListShuffler.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/IUpgradable.h"
#include "kitchen/garbage/GarbageCell.h"
#include "level/customers/CustomerCell.h"
#include "level/customers/TipCell.h"
#include "level/screens/MenuManager.h"
#include "meta/boosts/BoostManager.h"
#include "shell/developer/Cheater.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/menus/MenuScreen.h"
#include "shell/menus/MenuSystem.h"
#include "shell/sound/SoundManagerWwise.h"
#include "tutorial/GameTutorialManager.h"
#include "tutorial/menu/FocusMaskManager.h"

namespace level {

ENGINE_TYPE(GamePlayController);

namespace {
constexpr const char* kGeneralSection = "general";

using data::CommonDataManager;
using shell::Cheater;
using shell::SoundManagerWwise;

// The notices the controller follows itself, in the order it subscribes to them.
using Handler = void (GamePlayController::*)();
// Start and OnDestroy both walk this table, so a row added here is subscribed and unsubscribed
// alike. A play that shows the level-up popup and then its end screen resets the mechanics twice,
// so listeners of that reset must bear a repeat.
const std::pair<GamePlayController::GamePlayEvent*, Handler> kOwnHandlers[] = {
    {&GamePlayController::OnGameStart, &GamePlayController::PlayAmbienceMusic},
    {&GamePlayController::OnGamePause, &GamePlayController::PauseAmbienceMusic},
    {&GamePlayController::OnGameResume, &GamePlayController::PlayAmbienceMusic},
    {&GamePlayController::OnGameRestart, &GamePlayController::CallOnResetGameMechanics},
    {&GamePlayController::OnEndOfGame, &GamePlayController::PauseAmbienceMusic},
    {&GamePlayController::OnEndOfGame, &GamePlayController::CallOnResetGameMechanics},
    {&GamePlayController::OnGameQuit, &GamePlayController::PauseAmbienceMusic},
    {&GamePlayController::OnGameQuit, &GamePlayController::CallOnResetGameMechanics},
    {&GamePlayController::OnGameBeforeEndOfGame, &GamePlayController::PauseAmbienceMusic},
    {&GamePlayController::OnGameBeforeEndOfGame, &GamePlayController::CallOnResetGameMechanics},
};

constexpr int kAmbienceMapID = 1;
constexpr int kHighestSubLevel = data::LevelInfo::kSubLevelCount - 1;
constexpr int kLessCustomersLimit = 2;

data::DataManager* CurrentData() {
    const auto& common = CommonDataManager::Instance;
    return common ? common->dataManager.get() : nullptr;
}

int CurrentMapID() {
    const auto& common = CommonDataManager::Instance;
    return common ? common->mapID : 0;
}

bool DeveloperOption(bool shell::CheaterValues::*option) {
    // The option is passed as a pointer to member and reads as false unless the cheater is active
    // and present.
    return Cheater::IsActive && Cheater::Instance && Cheater::Instance->CheaterOptions.*option;
}

// A customer template whose customer walks one way needs an area on each side to enter and leave.
bool WalksInADirection(const engine::Node& element) {
    if (element.tag == "Customer") {
        const std::string* direction = element.Attribute("direction");
        if (direction && *direction != "NONE") return true;
    }
    for (const auto& child : element.children)
        if (WalksInADirection(child)) return true;
    return false;
}

int StarsOf(const data::DataManager& data, int levelID) {
    const auto& unlock = data.levelUnlockInfo;
    // A level with no star record counts as having 0 stars, which makes it start with its first
    // target.
    if (!unlock || levelID < 0 || levelID >= static_cast<int>(unlock->LevelStars.size())) return 0;
    return unlock->LevelStars[levelID];
}

}  // namespace

void GamePlayController::Describe(engine::Fields<GamePlayController>& fields) {
    fields("inMapWideParticles", &GamePlayController::inMapWideParticles);
    fields.Call("StartGameAndChangeScreen", &GamePlayController::StartGameAndChangeScreen);
    fields.Call("PauseTheGame", &GamePlayController::PauseTheGame);
    fields.Call("ResumeTheGame", &GamePlayController::ResumeTheGame);
    fields.Call("RestartTheLevel", &GamePlayController::RestartTheLevel);
    fields.Call("QuitTheGame", &GamePlayController::QuitTheGame);
    fields.Call("GoToMainMenuWithLevelScreen", &GamePlayController::GoToMainMenuWithLevelScreen);
    fields.Call("EndOfTheGame", &GamePlayController::EndOfTheGame);
    fields.Call("RescueWithBoost", &GamePlayController::RescueWithBoost);
    fields.Call("GiveRewardForConsecutiveWins", &GamePlayController::GiveRewardForConsecutiveWins);
    fields.Call("ResetTheTimerForBoostCustomerRescue", &GamePlayController::ResetTheTimerForBoostCustomerRescue);
    fields.Call("RemoveCombo", &GamePlayController::RemoveCombo);
    fields.Call("ChangeUpgradable", &GamePlayController::ChangeUpgradable);
    fields.Call("ChangePrefabsOfUpgradable", &GamePlayController::ChangePrefabsOfUpgradable);
}

// Waking, starting and going.

void GamePlayController::Awake() {
    Instance = this;
    auto& root = GetObject();
    customerCells.clear();
    for (auto* seat : root.FindAllInChildren<CustomerCell>(true)) customerCells.emplace_back(seat);
    const auto tips = root.FindAllInChildren<TipCell>(true);
    // Seats and tips are paired by their order in the tree. With fewer tips than seats none is
    // paired here, and IsLevelPlayable then refuses the level unless the seats already have tips
    // of their own.
    if (tips.size() >= customerCells.size())
        for (size_t i = 0; i < customerCells.size(); ++i) customerCells[i]->tipCell = tips[i];
    upgradables.clear();
    levelBasedUpgradables.clear();
    prefabDictinary.clear();
    // The menus and the tutorial are looked up from the parent, as they don't sit below the
    // controller. Each may be missing and is tested before use.
    if (auto* parent = root.Parent()) {
        menuSystem = parent->FindInChildren<shell::MenuSystem>(true);
        menuManager = parent->FindInChildren<level::MenuManager>(true);
        tutorialManager = parent->Get<tutorial::GameTutorialManager>();
    }
    customerCreationAreas.clear();
    for (auto* area : root.FindAllInChildren<CustomerCreationArea>(true)) customerCreationAreas.emplace_back(area);
    customerPrefabs.clear();
    levelBasedUpgradeDatas = {};
    // Templates are numbered from 1 and the first missing number ends the search: with 1, 2 and 4
    // present, just 1 and 2 are loaded. Each gets its pool here, ahead of the first play.
    for (int n = 1;; ++n) {
        const auto* prefab = engine::SceneFiles::LoadTemplate(fmt::format(kCustomerPrefabPath, n));
        if (!prefab) break;
        customerPrefabs.push_back(prefab);
        engine::Pools::Create(*prefab, kCustomerPoolGrowth, kCustomerPoolMinimum);
    }
    lastPlayedLevelID = -1;
    ResetPerPlayValues();
}

void GamePlayController::Start() {
    PauseAmbienceMusic();
    for (const auto& [notice, handler] : kOwnHandlers) notice->Add(this, handler);
    GamePlayData::OnTargetChanged.Add(this, &GamePlayController::SetTotalInGameTargetValue);
    shell::MenuSystem::OnMenuChange.Add(this, &GamePlayController::OnMenuChanged);
    // This listener is removed by the id returned here, unlike the others, which are removed by
    // object and method.
    focusListener = engine::App::Focused.Add(this, &GamePlayController::OnApplicationFocus);
}

void GamePlayController::OnDestroy() {
    for (const auto& [notice, handler] : kOwnHandlers) notice->Remove(this, handler);
    GamePlayData::OnTargetChanged.Remove(this, &GamePlayController::SetTotalInGameTargetValue);
    shell::MenuSystem::OnMenuChange.Remove(this, &GamePlayController::OnMenuChanged);
    engine::App::Focused.Remove(focusListener);
    // A newer controller may already have put itself in Instance, so it is cleared only if it
    // still points to this one.
    if (Instance.Get() == this) Instance.Reset();
}

void GamePlayController::ResetPerPlayValues() {
    // The play data starts afresh and the three boost switches are copied in again, since the new
    // value would otherwise lose them. playNumber and lastPlayedLevelID are left alone because
    // they reach from one play to the next.
    gamePlayData = level::GamePlayData{};
    if (const auto* boosts = meta::BoostManager::Instance()) {
        gamePlayData.isBurnProofEnabled = boosts->isBurnProofEnabled;
        gamePlayData.isDoublePriceEnabled = boosts->isDoublePriceEnabled;
        gamePlayData.isInstantCookEnabled = boosts->isInstantCookEnabled;
    }
    targetCurrentReachedValue = 0;
    currentCustomerDataIndex = 0;
    levelUpCoin = 0;
    levelUpDiamond = 0;
    usedPrefabIndexes.clear();
    noCustomerLeft = false;
    levelUpInGame = false;
    isCustomerSentOut = false;
    isLevelPassed = false;
    hasSecondaryTargetFailed = false;
    isGameFinished = false;
    checkForRescue = false;
    endScreenRequested = false;
    levelUpRequested = false;
    recordsWritten = false;
    openOffer.clear();
    offerShown = false;
    // Routines behind these requests may still be waiting. The list is just for finding
    // duplicates, and it is playNumber that stops them.
    pendingScreens.clear();
}

void GamePlayController::StartGameAndChangeScreen(int levelID) {
    if (menuSystem) menuSystem->HideBaseMenu();
    StartTheGame(levelID);
    if (!menuSystem) return;
    // StartTheGame reports a refusal through this flag. The base menu hidden above is then brought
    // back, so that the player isn't left without a screen.
    if (isLevelRefused) {
        menuSystem->ShowBaseMenu();
        return;
    }
    menuSystem->ShowScreen(kGameMenuName, 0, nullptr);
}

bool GamePlayController::IsLevelPlayable(int levelID) const {
    // Must follow SetLevelInfo, because levelInfo is read here as the chosen level. StartTheGame
    // relies on a true result when it uses the level data without further tests.
    const auto* data = CurrentData();
    if (!data || !data->levelInfoList) {
        engine::Log::Error("GamePlayController: No level data for the current map");
        return false;
    }
    const int levelCount = static_cast<int>(data->levelInfoList->LevelList.size());
    if (levelID < 0 || levelID >= levelCount || !data->levelInfo) {
        // Level ids count from 0 and messages from 1, so id 4 is reported as level 5.
        engine::Log::Error("GamePlayController: Level {} is outside the map's {} levels", levelID + 1, levelCount);
        return false;
    }
    if (data->levelInfo->CustomerDatas.empty()) {
        engine::Log::Error("GamePlayController: Customer Data is null in Level Info");
        return false;
    }
    // A seat without a tip spot counts as a fault of the canvas, and one such seat is enough to
    // refuse the whole level.
    if (customerCells.empty() || CountTipCells() < customerCells.size()) {
        engine::Log::Error("GamePlayController: {} seats need as many tip spots, the canvas has {}",
                           customerCells.size(), CountTipCells());
        return false;
    }
    if (customerPrefabs.empty()) {
        engine::Log::Error("GamePlayController: No customer templates");
        return false;
    }
    if (customerCreationAreas.size() < 2 && HasDirectedCustomer()) {
        engine::Log::Error("GamePlayController: Customers that walk in a direction need two creation areas");
        return false;
    }
    return true;
}

size_t GamePlayController::CountTipCells() const {
    size_t count = 0;
    for (const auto& seat : customerCells)
        if (seat && seat->tipCell) ++count;
    return count;
}

bool GamePlayController::HasDirectedCustomer() const {
    for (const auto* prefab : customerPrefabs)
        if (WalksInADirection(prefab->Root())) return true;
    return false;
}

void GamePlayController::StartTheGame(int levelID) {
    auto* data = CurrentData();
    // Until the level list has been shown to a newcomer, a level has no pause and no focus cover.
    if (tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName)) {
        engine::Object* top = &GetObject();
        while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
        for (const char* path : {"MenuCanvas/FocusMask", "MenuCanvas/GameMenu/PauseButton"})
            if (engine::Object* hidden = top->Find(path)) hidden->SetActive(false);
    }
    // The first level of a new player is the end of the first open.
    if (auto& variables = data::CommonVariables::Instance; variables && variables->IsFirstOpen)
        variables->IsFirstOpen = false;
    // The old loop stops and the play number rises before the level is checked, so even a refused
    // start leaves no earlier play running.
    StopRoutine(mainEnumInstance);
    ++playNumber;
    lastPlayedLevelID = levelID;
    if (data) data->SetLevelInfo(CurrentMapID(), levelID);
    isLevelRefused = !IsLevelPlayable(levelID);
    if (isLevelRefused) return;

    // The schedule is a copy, so the play doesn't depend on levelInfo staying the same.
    customerDatas = data->levelInfo->CustomerDatas;
    totalCustomers = static_cast<int>(customerDatas.size());
    if (menuManager) {
        if (menuManager->CustomerNumberText())
            menuManager->CustomerNumberText()->SetText(fmt::format("{}", totalCustomers));
        menuManager->GarbageRaycastBlockActivation(false);
    }
    ResetPerPlayValues();
    levelBasedUpgradeDatas.UpgradeDatas();
    // The play lasts until the last customer's creation time plus a fixed tail and the time
    // upgrade. A last customer at 90 s with an upgrade of 5 s gives 95 s plus the tail. The
    // upgrade values must have been refreshed on the line before.
    totalMapTime =
        GetLastCustomerCreationTime() + kLevelTailSeconds + static_cast<float>(levelBasedUpgradeDatas.levelTimeUpg);
    const auto& levels = *data->levelInfoList;
    const int shift = PatienceShift(static_cast<int>(levels.LevelList.size()),
                                    levels.firstLevelToLastCustomerWaitTimeChange, levelID);
    for (const auto& seat : customerCells)
        if (seat)
            seat->UpgradeWaitTimeAndTipAmount(levelBasedUpgradeDatas.customerWaitingTimeUpg,
                                              levelBasedUpgradeDatas.tipAmountUpg, shift);
    SetLevelBasedUpgradables();
    kitchen::DragAndDropItem::ClearPick();

    const int stars = StarsOf(*data, levelID);
    // The stars already earned choose the goal: 0 stars take group 0 and 1 star takes group 1. The
    // clamp lets a level with full stars be played again with the last group.
    target = data->levelInfo->targetGroups[std::clamp(stars, 0, kHighestSubLevel)];
    goalExperience = CommonDataManager::Instance->GetExperienceValue(data::SaveManager::GetExperienceLevel());

    // A play may start from a paused one, whose time scale is 0.
    engine::Time::SetScale(1);
    // Listeners hear of the start after the goal, the seats and the upgrades are set, and before
    // the loop is started.
    OnGameStart.Raise();
    mainEnumInstance = StartRoutine(MainCoroutine());
    // An active cheater decides by its own option. Otherwise the tutorial runs just for levels
    // without a star.
    const bool teach =
        Cheater::IsActive && Cheater::Instance ? Cheater::Instance->CheaterOptions.EnableTutorial : stars <= 0;
    if (teach && tutorialManager) {
        tutorialManager->Init();
        tutorialManager->StartTutorial(nullptr);
    }
    using Quorvex::Analytics::AnalyticsBroadcaster;
    Quorvex::Analytics::NumericParams upgrades;
    if (const auto& map = data->mapInfo) {
        upgrades.emplace_back("Item_Upgrades", map->UpgradedItemCount);
        upgrades.emplace_back("Slot_Upgrades", map->UpgradedSlotCount);
    }
    // On map 2, level id 4 with 1 star is logged as "Map02_Level05-2".
    AnalyticsBroadcaster::LogCustomEvent("Level_Start",
                                         fmt::format("Map{:02}_Level{:02}-{}", CurrentMapID(), levelID + 1, stars + 1),
                                         1.0f, &upgrades, nullptr);
}

int GamePlayController::PatienceShift(int levelCount, int change, int levelID) {
    if (levelCount <= 0) return 0;
    const int middle = levelCount / 2;  // a whole level
    // Early levels get a positive shift and late ones a negative one. With 40 levels and a change
    // of 10, id 0 gives 21 / 40 * 10 = 5.25, cut to 5, and id 39 gives -18 / 40 * 10 = -4.5, cut
    // to -4.
    const float shift =
        static_cast<float>(middle - levelID + 1) / static_cast<float>(levelCount) * static_cast<float>(change);
    return static_cast<int>(shift);
}

float GamePlayController::GetLastCustomerCreationTime() const {
    if (totalCustomers <= 0 || customerDatas.empty()) return 0;
    // Takes the last entry and not the latest time, so the schedule has to be in time order.
    // CallNewCustomer depends on the same order.
    return customerDatas[std::min<size_t>(totalCustomers, customerDatas.size()) - 1].CustomerCreationTime;
}

// The main loop.

engine::Routine GamePlayController::MainCoroutine() {
    co_await engine::EndOfFrame();
    // The clock is zeroed between two frame waits, so the loop's first pass comes after the frame
    // of the start has ended.
    gamePlayData.gameTime = 0;
    co_await engine::EndOfFrame();
    for (;;) {
        // Customers are called while some are left and time remains. When time is up,
        // SendOutCustomers runs once, and its flags lead the following frames to EndGame. A
        // schedule that runs out early reaches EndGame sooner, which then waits there for the
        // seats to empty.
        if (!noCustomerLeft && gamePlayData.gameTime < totalMapTime)
            CallNewCustomer();
        else if (gamePlayData.gameTime >= totalMapTime && !isCustomerSentOut)
            SendOutCustomers();
        else if (noCustomerLeft)
            EndGame();
        // The clock stands still during a tutorial. Otherwise it is held at totalMapTime exactly,
        // so the test for time being up comes true and the bar ends at 0 rather than below it.
        if (!IsTutorialActive()) {
            const float step = engine::Time::Delta();
            if (gamePlayData.gameTime + step >= totalMapTime)
                gamePlayData.gameTime = totalMapTime;
            else
                gamePlayData.gameTime += step;
        }
        // At 25 s of 100 s the bar shows 0.75 of the menu's full fill amount. The test for a
        // positive total keeps the division from a zero.
        if (menuManager && menuManager->RemainingTimeBar() && totalMapTime > 0)
            menuManager->RemainingTimeBar()->fillAmount =
                (totalMapTime - gamePlayData.gameTime) / totalMapTime * menuManager->GetTimeBarFillAmount();
        co_await engine::EndOfFrame();
    }
}

bool GamePlayController::IsTutorialActive() const {
    return tutorialManager && tutorialManager->isTutorialActive;
}

void GamePlayController::CallNewCustomer() {
    if (customerDatas.empty()) {
        engine::Log::Error("GamePlayController: Customer Data is null in Level Info");
        return;
    }
    if (currentCustomerDataIndex >= static_cast<int>(customerDatas.size())) {
        noCustomerLeft = true;
        return;
    }
    // In a tutorial the creation times are ignored, as the clock stands still. The next customer
    // comes once the seats are free and no tip is lying there.
    if (IsTutorialActive()) {
        for (const auto& seat : customerCells)
            if (seat && (!seat->IsCellAvailable() || (seat->tipCell && seat->tipCell->IsActive()))) return;
    } else if (customerDatas[currentCustomerDataIndex].CustomerCreationTime > gamePlayData.gameTime) {
        return;
    }
    CustomerCell* chosen = nullptr;
    // The loop runs on and keeps the last free seat. The shuffle at the end of this method is what
    // varies the seat from one customer to the next.
    for (const auto& seat : customerCells)
        if (seat && seat->IsCellAvailable()) chosen = seat.Get();
    // With no free seat the index stays where it is, so the same customer is tried again on the
    // next frame instead of being lost.
    if (!chosen) return;
    ++currentCustomerDataIndex;
    // The flag goes up together with the last customer, who is still seated below. Under the
    // developer option the index must exceed 2, so three customers come.
    if (currentCustomerDataIndex >= static_cast<int>(customerDatas.size()) ||
        (DeveloperOption(&shell::CheaterValues::EnableLessCustomer) && currentCustomerDataIndex > kLessCustomersLimit))
        noCustomerLeft = true;
    // The index has already moved on, hence the minus one. ChangeCustomerCount subtracts that
    // index, so 10 customers read as 9 once the first is called.
    chosen->CallNewCustomer(customerDatas[currentCustomerDataIndex - 1]);
    // Each seat holds its own tip cell, so the shuffle doesn't break the pairs made in Awake.
    data::ListShuffler::Shuffle(customerCells);
}

void GamePlayController::SendOutCustomers() {
    for (const auto& seat : customerCells) {
        if (!seat || seat->IsCellAvailable()) continue;
        // A customer already on the way out has chosen its tip: sending it out again would
        // price that tip a second time.
        const auto state = seat->CustomerState();
        if (state == CustomerCell::StateOfTheCustomer::Entrance || state == CustomerCell::StateOfTheCustomer::Waiting)
            seat->WalkCustomerOutOfTheScene();
        if (seat->tipCell) seat->tipCell->TakeTheTip();
    }
    isCustomerSentOut = true;
    // Ends the calling of customers even if the schedule has some left, which opens the way to
    // EndGame.
    noCustomerLeft = true;
}

void GamePlayController::EndGame() {
    if (IsTutorialActive()) return;
    // Customers walking out still hold their seats, so the play isn't over until the last one has
    // left.
    for (const auto& seat : customerCells)
        if (seat && !seat->IsCellAvailable()) return;
    if (isLevelPassed) {
        EndOfTheGame();
        return;
    }
    // The loop comes here on each frame while the goal is missed, and this flag keeps the offer
    // from being asked for again. A goal reached in the meantime is handled above it.
    if (checkForRescue) return;
    ShowRescueScreen(kMoreCustomersOfferName);
    checkForRescue = true;
}

std::vector<CustomerCell*> GamePlayController::GetOrderedCustomerList() const {
    std::vector<CustomerCell*> seats;
    for (const auto& seat : customerCells)
        if (seat && seat->ActiveAndEnabled()) seats.push_back(seat.Get());
    // The least patient customer comes first. Equal times keep the order of the seat list, which
    // is itself shuffled as customers arrive.
    std::stable_sort(seats.begin(), seats.end(), [](const CustomerCell* a, const CustomerCell* b) {
        return a->WaitingTimeLeft() < b->WaitingTimeLeft();
    });
    return seats;
}

void GamePlayController::ChangeCustomerCount() {
    if (menuManager && menuManager->CustomerNumberText())
        menuManager->CustomerNumberText()->SetText(fmt::format("{}", totalCustomers - currentCustomerDataIndex));
}

// The end of a play and its screens.

void GamePlayController::EndOfTheGame() {
    if (isLevelRefused) return;
    isGameFinished = true;
    openOffer.clear();
    StopRoutine(mainEnumInstance);
    // A level-up with both rewards still to give shows its popup first and leaves the end screen
    // for a later call, when the amounts are no longer both above 0. Each branch has its own
    // request flag, so repeated calls ask once.
    if (levelUpInGame && levelUpCoin > 0 && levelUpDiamond > 0) {
        if (levelUpRequested) return;
        levelUpRequested = true;
        ShowWhenFree(kLevelUpPopupName, [this] {
            CallBeforeEndOfTheGameScreen();
            if (SoundManagerWwise::Instance) SoundManagerWwise::Instance->PlayEvent(SoundManagerWwise::level_up);
        });
        return;
    }
    if (endScreenRequested) return;
    endScreenRequested = true;
    ShowWhenFree(shell::MenuSystem::kRestartMenuName, [this, play = playNumber] {
        // The callback can come after a new play has begun, or a second time. Comparing the
        // captured number and the flag keeps records from being written for the wrong play or
        // twice.
        if (play != playNumber || recordsWritten) return;
        recordsWritten = true;
        // The map's records are updated before the notice, so listeners of OnEndOfGame find the
        // new figures.
        UpgradeMapInfoOnEndOfTheGame();
        OnEndOfGame.Raise();
    });
}

void GamePlayController::CallBeforeEndOfTheGameScreen() {
    OnGameBeforeEndOfGame.Raise();
}

bool GamePlayController::IsScreenShowing(const std::string& screenName) const {
    if (!menuSystem) return false;
    auto* screen = menuSystem->GetScreen(screenName);
    // A screen fading out can be shown again; one fading in is already on its way.
    return screen && screen->GetObject().ActiveSelf() && (!screen->IsFading() || !screen->CanvasGroup().interactable);
}

void GamePlayController::ShowWhenFree(const std::string& screenName, std::function<void()> callback) {
    if (!menuSystem) return;
    // The play number is part of the request, so one left waiting by an earlier play doesn't block
    // the same screen in this one.
    const std::pair<int, std::string> request{playNumber, screenName};
    if (std::find(pendingScreens.begin(), pendingScreens.end(), request) != pendingScreens.end()) return;
    // A request dropped here or on the line before takes its callback with it, which then never
    // runs.
    if (IsScreenShowing(screenName)) return;
    pendingScreens.push_back(request);
    StartRoutine(ShowWhenFreeRoutine(screenName, std::move(callback), playNumber));
}

// The name and callback are taken by value because the routine can wait for frames after its
// caller has returned.
engine::Routine GamePlayController::ShowWhenFreeRoutine(std::string screenName, std::function<void()> callback,
                                                        int play) {
    auto locked = [this] { return menuSystem && menuSystem->MenuChangeLock(); };
    // The stack drops a change asked for during another one's fade, so wait for the lock to clear.
    if (locked()) co_await engine::While(locked);
    // The entry goes before the play is checked, so an outdated request is struck off too and the
    // screen can be asked for again.
    std::erase(pendingScreens, std::pair<int, std::string>{play, screenName});
    if (play != playNumber || !menuSystem) co_return;
    menuSystem->ShowScreen(screenName, kScreenFade, std::move(callback));
}

// Pausing, restarting and leaving.

void GamePlayController::PauseTheGame() {
    engine::Time::SetScale(0);
    OnGamePause.Raise();
}

void GamePlayController::ResumeTheGame() {
    // An offer left open when play resumes is forgotten, so it no longer counts as the current
    // one.
    openOffer.clear();
    engine::Time::SetScale(1);
    if (menuSystem) menuSystem->ShowScreen(kGameMenuName, kScreenFade, nullptr);
    OnGameResume.Raise();
}

void GamePlayController::RestartTheLevel() {
    StartRoutine(RestartEnum(), "RestartEnum");
    if (menuSystem) menuSystem->ShowScreen(kGameMenuName, kScreenFade, nullptr);
}

engine::Routine GamePlayController::RestartEnum() {
    // The old play's loop must not run another frame: it could seat an old customer in the new play.
    StopRoutine(mainEnumInstance);
    // The number rises here and again in StartTheGame. This first step drops screen requests that
    // would otherwise come through during the frame waited for below.
    ++playNumber;
    if (OnGameRestart.HasListeners()) {
        OnGameRestart.Raise();
        // Listeners get the rest of the frame to clear the old play before the new one fills the
        // seats again.
        co_await engine::EndOfFrame();
    }
    StartTheGame(lastPlayedLevelID);
}

void GamePlayController::QuitTheGame() {
    StopRoutine(mainEnumInstance);
    // Screens still waiting for the menu lock see a different number and give up.
    ++playNumber;
    OnGameQuit.Raise();
}

void GamePlayController::GoToMainMenuWithLevelScreen() {
    if (menuSystem) {
        // The loading screen's banner stays up across the scene load.
        if (auto* loading =
                dynamic_cast<shell::LoadingScreen*>(menuSystem->GetScreen(shell::MenuSystem::kLoadingScreenName)))
            loading->SetBlockHide(true);
        menuSystem->ShowScreen(shell::MenuSystem::kLoadingScreenName, 0, nullptr);
    }
    // The loading screen is asked for first, so it is already up while the listeners of OnGameQuit
    // take the level apart.
    QuitTheGame();
    StartRoutine(LoadMainMenu(), "LoadMainMenu");
}

engine::Routine GamePlayController::LoadMainMenu() {
    co_await engine::Seconds(kLeaveDelaySeconds);
    // Only a generous remote ratio gives a chance at all, and a quarter of it.
    float chance = 0;
    // Without a remote configuration both the chance and the time cap stay at 0.
    float timeCap = 0;
    const auto general = data::RemoteConfigContainer::GetConfig<data::GeneralConfig>(kGeneralSection);
    if (general && general->AdConfig) {
        const float ratio = general->AdConfig->interstitialRatio;
        chance = ratio > kInterstitialRatioFloor ? ratio * kInterstitialRatioShare : 0;
        timeCap = general->AdConfig->interstitialTimeCap;
    }
    // A newcomer who hasn't been shown the level list yet gets no ad request here.
    if (!tutorial::FocusMaskManager::Continues(shell::MenuSystem::kLevelMenuName))
        commerce::AdsManager::ShowInterstitialAd(commerce::AdsManager::ShowAdSourceType::Interstitial, chance, timeCap);
    engine::Scenes::Load("MainMenu");
}

void GamePlayController::CallOnResetGameMechanics() {
    // Time runs again before the listeners are told, also when the play is left from a pause.
    engine::Time::SetScale(1);
    OnResetGameMechanics.Raise();
}

void GamePlayController::PlayAmbienceMusic() {
    if (SoundManagerWwise::Instance) SoundManagerWwise::Instance->PlayAmbienceMusic(kAmbienceMapID);
}

void GamePlayController::PauseAmbienceMusic() {
    if (SoundManagerWwise::Instance) SoundManagerWwise::Instance->PauseAmbienceMusic(kAmbienceMapID);
}

void GamePlayController::OnApplicationFocus(bool focused) {
    // Nothing happens when focus is lost. When it returns, an item still held as dragged has its
    // drag ended.
    if (!focused) return;
    if (auto& item = kitchen::DragAndDropItem::draggedItem) item->EndDragJob();
}

// Figures and goals.

void GamePlayController::AddTotalInGameCoin(int value, engine::Object*) {
    // The value may be negative, but earnings stop at 0: 30 coins and a change of -50 leave 0.
    gamePlayData.SetTotalEarnings(std::max(0, gamePlayData.TotalEarnings() + value));
}

void GamePlayController::SetTotalInGameTargetValue(MainTarget mainTarget, int currentTargetValue,
                                                   int updatedTargetValue) {
    // Progress arrives for other kinds of target too, and just the kind this level asks for
    // counts.
    if (mainTarget != target.target) return;
    targetCurrentReachedValue = updatedTargetValue;
    // Worked out anew on each change, so a passed level can become unpassed: with a goal of 10, a
    // fall from 10 to 9 takes the pass away.
    isLevelPassed = updatedTargetValue >= target.targetValue;
    if (!menuManager) return;
    menuManager->EnableLeaveGoalReachedAnimation("isLevelPassed", isLevelPassed);
    menuManager->SetTotalInGameTargetValue(currentTargetValue, updatedTargetValue);
}

void GamePlayController::SetGameExperience(int currentExperience, int updatedExperience, bool levelUp) {
    if (menuManager) menuManager->SetTotalExperience(currentExperience, updatedExperience, levelUp);
    // The flag is raised and not lowered here, so a later gain without a level-up doesn't hide the
    // earlier one. ResetPerPlayValues clears it.
    if (levelUp) levelUpInGame = true;
}

void GamePlayController::SetGarbageCell(kitchen::GarbageCell* cell) {
    garbageCell = cell;
}

// Pools.

const engine::Template* GamePlayController::SpawnNewPool(const data::FoodTypeData& foodType) {
    const auto* data = CurrentData();
    const std::string kind = foodType.ToString();
    const std::string baseName = data ? data->GetFoodTypeString(foodType) : std::string();
    const int* level = data && data->upgradeInfo ? data->upgradeInfo->UpgradeValues.Find(kind) : nullptr;
    if (!level || *level <= 0) {
        engine::Log::Info("GamePlayController: There is a problem with prefabName in UpgradeInfo: " + baseName);
        return nullptr;
    }
    // One pool is kept for each kind, whatever its level. A kind seen before returns its stored
    // template, and ChangePoolItem is what swaps it after an upgrade.
    if (auto found = prefabDictinary.find(kind); found != prefabDictinary.end()) return found->second;
    const auto* prefab = data::PrefabLoader::LoadPrefab(CurrentMapID(), fmt::format("{} {}", baseName, *level), false);
    if (!prefab) {
        engine::Log::Error("GamePlayController: No item template \"{} {}\" for {}", baseName, *level, kind);
        return nullptr;
    }
    prefabDictinary[kind] = prefab;
    engine::Pools::Create(*prefab, kItemPoolGrowth, kItemPoolMinimum);
    return prefab;
}

engine::Object* GamePlayController::SpawnNewItem(const data::FoodTypeData& foodType) {
    const auto found = prefabDictinary.find(foodType.ToString());
    // A kind needs SpawnNewPool first. Without it the result is null and no pool is made on the
    // way.
    if (found == prefabDictinary.end()) return nullptr;
    return engine::Pools::Spawn(*found->second, GetObject());
}

const engine::Template* GamePlayController::SpawnNewComboPool() {
    const auto* prefab = engine::SceneFiles::LoadTemplate(kComboPrefabPath);
    if (!prefab) {
        engine::Log::Error("GamePlayController: No combo template at {}", kComboPrefabPath);
        return nullptr;
    }
    engine::Pools::Create(*prefab, kComboPoolGrowth, kComboPoolMinimum);
    return prefab;
}

engine::Object* GamePlayController::SpawnCombo(const engine::Template* prefab) {
    return prefab ? engine::Pools::Spawn(*prefab, GetObject()) : nullptr;
}

void GamePlayController::RemoveCombo() {
    // The pool is found by its template, so the template is loaded again under the same path as in
    // SpawnNewComboPool.
    if (const auto* prefab = engine::SceneFiles::LoadTemplate(kComboPrefabPath)) engine::Pools::Remove(*prefab);
}

// Upgradables.

void GamePlayController::SetLevelBasedUpgradables() {
    for (auto* upgradable : levelBasedUpgradables) upgradable->Upgrade();
}

void GamePlayController::ChangeUpgradable(const std::string& upgradableTypeName) {
    // The name is matched as a part, so "Fish" also reaches a cell named "Deck & Fish", and an
    // empty name would match each cell. The list holds plain pointers, and Upgrade must not add to
    // or remove from it during the loop.
    for (auto* upgradable : upgradables)
        if (upgradable->GetPrefabName().find(upgradableTypeName) != std::string::npos) upgradable->Upgrade();
}

void GamePlayController::ChangePrefabsOfUpgradable(const std::string& objectTypeName) {
    // The levels are refreshed first, because both the cells' Upgrade and ChangePoolItem look them
    // up.
    if (auto* data = CurrentData()) data->ChangeUpgradeInfo(CurrentMapID());
    // Garbage serves as the answer for a name that isn't a food, such as a slot's. Such a name
    // upgrades its cells but touches no pool.
    const auto kind = data::FoodTypeData::Parse(objectTypeName, data::FoodType_Part1::Garbage);
    ChangeUpgradable(objectTypeName);
    if (kind.foodTypePart1 != data::FoodType_Part1::Garbage) ChangePoolItem(kind);
}

void GamePlayController::ChangePoolItem(const data::FoodTypeData& foodType) {
    const auto* data = CurrentData();
    const std::string kind = foodType.ToString();
    const int* level = data && data->upgradeInfo ? data->upgradeInfo->UpgradeValues.Find(kind) : nullptr;
    if (!level || *level <= 0) {
        engine::Log::Info("GamePlayController: There is a problem with prefabName in UpgradeInfo");
        return;
    }
    const auto found = prefabDictinary.find(kind);
    // A kind without a pool needs no swap, as SpawnNewPool will use the level that holds when it
    // is first called.
    if (found == prefabDictinary.end()) return;
    const auto* prefab = data::PrefabLoader::LoadPrefab(
        CurrentMapID(), fmt::format("{} {}", data->GetFoodTypeString(foodType), *level), false);
    // A missing template or an unchanged one keeps the present pool, so the kind can still be
    // spawned.
    if (!prefab || prefab == found->second) return;
    // The old pool is removed while its template is still at hand, since the next line overwrites
    // the one pointer stored for it.
    engine::Pools::Remove(*found->second);
    found->second = prefab;
    engine::Pools::Create(*prefab, kItemPoolGrowth, kItemPoolMinimum);
}

}  // namespace level
