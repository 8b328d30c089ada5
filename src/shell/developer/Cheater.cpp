/*
 * Runs a developer panel that changes the player's save directly: it can reset progress, unlock
 * levels, raise item upgrades and grant currency. One panel at a time is the live one, held in
 * Instance from OnEnable to OnDisable. Awake does the reset, and Start then applies the unlocks,
 * upgrades and first grant on top of it. The remaining methods serve the panel's buttons and its
 * blinking notice.
 */
#include "Cheater.h"

#include <algorithm>
#include <array>

#include "FPSCounter.h"
#include "data/common/CommonDataManager.h"
#include "data/records/MapInfo.h"
#include "data/records/ProgressInfo.h"
#include "data/records/UpgradeInfo.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "level/TopMenuManager.h"
#include "online/connectivity/InternetConnectionController.h"
#include "online/storage/IStorageService.h"

namespace shell {

namespace {

using data::MoneyType;
using data::SaveManager;

// The boosts the first start grants, in the order they are granted.
constexpr std::array kBoosts = {MoneyType::BoostBurnProof, MoneyType::BoostDoublePrice, MoneyType::BoostInstantCook,
                                MoneyType::BoostSecondChance, MoneyType::BoostMoreCustomer};

// Returns the saved statistics of a map. A map without any gets a fresh record, which is saved at
// once, so even a caller that only reads can write to the save.
data::MapInfo MapStatistics(int mapID) {
    const std::string key = data::MapId::Text(mapID);
    if (auto info = SaveManager::GetMapInfo(key, SaveManager::kMapInfoVersion)) return *info;
    data::MapInfo fresh(Cheater::kMapLevelCount);
    SaveManager::SaveMapInfo(key, SaveManager::kMapInfoVersion, fresh);
    return fresh;
}

// Read from the template itself, so that a panel that does not ask for it is never built.
bool SelfInstantiates(const engine::Template& source) {
    const auto* panel = source.Root().Child("Cheater");
    const auto* options = panel ? panel->Child("CheaterOptions") : nullptr;
    const auto* flag = options ? options->Attribute("EnableSelfInstantiate") : nullptr;
    // Only the exact text "true" counts; a missing child or attribute means no.
    return flag && *flag == "true";
}

void RefreshTopBar() {
    if (auto* topBar = level::TopMenuManager::Instance()) topBar->SetTopMenuData();
}

}  // namespace

ENGINE_TYPE(Cheater);

void Cheater::Describe(engine::Fields<Cheater>& fields) {
    fields("CheaterOptions", &Cheater::CheaterOptions)("InitialCoin", &Cheater::InitialCoin)(
        "InitialDiamond", &Cheater::InitialDiamond)("InitialTicket", &Cheater::InitialTicket)(
        "InitialExp", &Cheater::InitialExp)("initialRequirementStars", &Cheater::initialRequirementStars)(
        "initialLevelStar", &Cheater::initialLevelStar)("MinItemUpgradeStars", &Cheater::MinItemUpgradeStars)(
        "AmountForEachBoost", &Cheater::AmountForEachBoost)("coin", &Cheater::coin)("diamond", &Cheater::diamond)(
        "exp", &Cheater::exp)("activeNotice", &Cheater::activeNotice);
    fields.Call("AddCoin", &Cheater::AddCoin)
        .Call("AddDiamond", &Cheater::AddDiamond)
        .Call("AddExp", &Cheater::AddExp)
        .Call("GetLevelInfo", &Cheater::GetLevelInfo)
        .Call("SaveLevelInfo", &Cheater::SaveLevelInfo)
        .Call("OnUploadClick", &Cheater::OnUploadClick)
        .Call("OnRemoveClick", &Cheater::OnRemoveClick);
}

// Does nothing while a panel is live, so it can be called again. The template is loaded and its
// flag read before anything is instantiated.
void Cheater::InstantiateAtAppStart(engine::Object& parent) {
    if (Instance) return;
    const auto* source = engine::SceneFiles::LoadTemplate(kTemplatePath);
    if (!source) return;
    if (!SelfInstantiates(*source)) return;
    engine::SceneFiles::Instantiate(*source, parent);
}

void Cheater::Awake() {
    if (Instance) {
        // A later panel must neither reset the save again nor take over from the first.
        duplicate = true;
        engine::Destroy(GetObject());
        return;
    }
    // Demo mode wipes the progress each time a first panel wakes, not just once per save.
    if (!CheaterOptions.EnableDemoMode) return;
    // Done in Awake rather than Start, so that what Start unlocks and grants is written after the
    // reset and not erased by it.
    SaveManager::ResetUserProgress();
    if (auto& variables = data::CommonVariables::Instance) {
        // The emptied save is not to pass for a first open or login, and the win and fail streaks
        // start again from zero.
        variables->IsFirstOpen = variables->IsFirstLogin = false;
        variables->ConsecutiveWinCount = variables->ConsecutiveFailCount = 0;
    }
    if (auto& common = data::CommonDataManager::Instance) common->ResetTheDataManager();
}

void Cheater::OnEnable() {
    if (IsDuplicate()) return;
    Instance = this;
    IsActive = true;
}

void Cheater::OnDisable() {
    // Only the panel that holds Instance may clear it; another one being disabled leaves the live
    // panel registered.
    if (IsDuplicate() || Instance.Get() != this) return;
    IsActive = false;
    Instance.Reset();
}

void Cheater::Start() {
    if (IsDuplicate()) return;
    // Keeps the panel, and with it Instance, through scene changes.
    engine::Scenes::KeepAcrossLoads(GetObject());
    if (CheaterOptions.EnableUnlockLevels) UnlockLevels();
    // The lookup avoids a second counter when the object already carries one; the connection text
    // below is treated the same way.
    if (CheaterOptions.EnableFPSCounter && !GetObject().Get<FPSCounter>()) GetObject().Add<FPSCounter>();
    if (CheaterOptions.EnableConnectionText && !GetObject().Get<online::InternetConnectionController>())
        GetObject().Add<online::InternetConnectionController>();
    if (MinItemUpgradeStars > 0) ForceItemUpgrades();
    StartRoutine(Blink());
    // A saved flag guards this grant, while the unlocks and upgrades above are applied again at
    // each start.
    if (!SaveManager::GetCheaterStartedBefore()) GrantFirstStart();
}

// Marks every map listed in the progress as complete and gives each unstarred level the initial
// stars. The same totals go into both the map's statistics and the overall progress, which must
// agree.
void Cheater::UnlockLevels() const {
    auto progress = SaveManager::GetProgressInfo().value_or(data::ProgressInfo{});
    const int maps = static_cast<int>(progress.CompletedLevelCounts.size());
    for (int mapID = 1; mapID <= maps; ++mapID) {
        const std::string key = data::MapId::Text(mapID);
        auto levels = SaveManager::GetLevelUnlockInfo(key).value_or(data::LevelUnlockInfo{});
        auto statistics = MapStatistics(mapID);
        int stars = 0;
        for (int& levelStars : levels.LevelStars) {
            // Stars already earned are kept. With initialLevelStar 1, levels of 3, 0 and 2 stars
            // become 3, 1 and 2, and the map's total is 6.
            if (levelStars <= 0) levelStars = initialLevelStar;
            stars += levelStars;
        }
        statistics.CompletedLevelCount = kMapLevelCount;
        statistics.TotalStarCount = stars;
        // Map ids count from 1 and the lists from 0, so map 1 is entry 0.
        const auto index = static_cast<size_t>(mapID - 1);
        progress.CompletedLevelCounts[index] = kMapLevelCount;
        // The loop is bounded by the other list, so this one needs its own check; a map beyond its
        // end gets no total here.
        if (index < progress.TotalStarCounts.size()) progress.TotalStarCounts[index] = stars;
        SaveManager::SaveMapInfo(key, SaveManager::kMapInfoVersion, statistics);
        SaveManager::SaveLevelUnlockInfo(key, levels);
    }
    // The progress covers all maps, so it is saved once, after the last of them.
    SaveManager::SaveProgressInfo(progress);
}

void Cheater::ForceItemUpgrades() const {
    // A stored level is one more than its stars: a minimum of 2 stars asks for level 3. An item at
    // level 1 is then raised to 3 and adds 2 to the upgrade count, while one at 3 or above is left
    // alone.
    const int minimumLevel = MinItemUpgradeStars + 1;
    // Runs over the fixed number of maps, not over the maps in the progress as UnlockLevels does.
    for (int mapID = 1; mapID <= data::CommonDataManager::TOTAL_MAP_COUNT; ++mapID) {
        const std::string key = data::MapId::Text(mapID);
        auto statistics = MapStatistics(mapID);
        auto upgrades = SaveManager::GetMapUpgradeInfo(key).value_or(data::UpgradeInfo{});
        // Only the levels raised now count as upgrades: those raised at an earlier start are in
        // the statistics already.
        for (auto& [name, level] : upgrades.UpgradeValues) {
            if (level >= minimumLevel) continue;
            statistics.UpgradedItemCount += minimumLevel - level;
            level = minimumLevel;
        }
        SaveManager::SaveMapInfo(key, SaveManager::kMapInfoVersion, statistics);
        SaveManager::SaveMapUpgradeInfo(key, upgrades);
    }
}

// Money and boosts are added to what the player has, but the experience is set outright, replacing
// the old value.
void Cheater::GrantFirstStart() const {
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, InitialCoin);
    SaveManager::AddMoneyTypeCount(MoneyType::Diamond, InitialDiamond);
    SaveManager::AddMoneyTypeCount(MoneyType::Ticket, InitialTicket);
    for (MoneyType boost : kBoosts) SaveManager::AddMoneyTypeCount(boost, AmountForEachBoost);
    SaveManager::SetExperienceLevel(InitialExp);
    // Stored after the grants so that later starts skip them.
    SaveManager::SetCheaterStartedBefore(true);
    RefreshTopBar();
}

// Shows and hides the notice kBlinkCount times, pauses, and begins again. With the option off it
// ends at once and never touches the notice.
engine::Routine Cheater::Blink() {
    if (!CheaterOptions.EnableCheaterIsActiveText) co_return;
    // Checked only between rounds, so a round already begun plays to its end unless the routine
    // itself is stopped.
    while (ActiveAndEnabled()) {
        for (int blink = 0; blink < kBlinkCount; ++blink) {
            SetNotice(true);
            co_await engine::Seconds(kBlinkSeconds);
            SetNotice(false);
            co_await engine::Seconds(kBlinkSeconds);
        }
        co_await engine::Seconds(kBlinkPauseSeconds);
    }
    co_await engine::NextFrame();
}

void Cheater::SetNotice(bool shown) {
    onGUIEnabled = shown;
    if (activeNotice) activeNotice->SetActive(shown);
}

void Cheater::AddCoin() {
    SaveManager::AddMoneyTypeCount(MoneyType::Coin, coin);
}

void Cheater::AddDiamond() {
    SaveManager::AddMoneyTypeCount(MoneyType::Diamond, diamond);
}

// Sets the experience to the field's value, where the coin and diamond buttons add theirs.
void Cheater::AddExp() {
    SaveManager::SetExperienceLevel(exp);
    RefreshTopBar();
}

void Cheater::GetLevelInfo() {
    if (!data::CommonDataManager::Instance) return;
    // Keeps the current map's levels in levelInfo, where they stay until SaveLevelInfo writes them
    // back.
    levelInfo = SaveManager::GetLevelUnlockInfo(data::MapId::Text(data::CommonDataManager::Instance->MapID()));
}

void Cheater::SaveLevelInfo() {
    if (!data::CommonDataManager::Instance) return;
    // The map is looked up again here, so the levels go to the map current at saving, which should
    // be the one they were read from.
    SaveManager::SaveLevelUnlockInfo(data::MapId::Text(data::CommonDataManager::Instance->MapID()), levelInfo);
}

void Cheater::Update() {
    // Read every frame, so the buttons follow a storage service that comes or goes. SetActive is
    // called only on a mismatch: without a service this is true, so an active button compares
    // equal and is hidden, while a hidden one is left alone.
    HasNotAuthenticated = !SaveManager::HasStorageService();
    // Without a cloud store the cloud buttons have nothing to do, and they stay out of the way of
    // the kitchen's own buttons.
    for (const char* path : {kUploadButtonPath, kRemoveButtonPath})
        if (engine::Object* button = GetObject().Find(path); button && button->ActiveSelf() == HasNotAuthenticated)
            button->SetActive(!HasNotAuthenticated);
}

void Cheater::UploadUserData() {
    SaveManager::UploadUserData();
}

void Cheater::RemoveUserData() {
    // GetStorageService hands out the service itself, so its presence is checked first.
    if (!SaveManager::HasStorageService()) return;
    SaveManager::GetStorageService().RemoveUserData();
}

}  // namespace shell
