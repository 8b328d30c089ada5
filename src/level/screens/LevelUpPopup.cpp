/*
 * Plays the level-up celebration each time the popup is enabled after its first disabling.
 * Enabling shows the top bar and reads the reward amounts from the level controller, so they must
 * be stored there beforehand. The icon flights start together with the coin count; the diamond
 * count follows when the coins finish, and its end puts the final amounts and the top bar's money
 * text in place. A single tween handle covers both counts, so disabling the popup stops whichever
 * is running.
 */
#include "LevelUpPopup.h"

#include <cmath>

#include <fmt/format.h>

#include "MenuManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "level/GamePlayController.h"
#include "level/TopMenuManager.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/widgets/GamePriceText.h"

namespace level {

ENGINE_TYPE(LevelUpPopup);

namespace {

using data::MoneyType;
using data::SaveManager;
using shell::SoundManagerWwise;

constexpr const char* kPriceArea = "PopupWindow/InnerFrame/PriceInfoArea";
// The rosette's number: the experience level just reached.
constexpr const char* kLevelText = "PopupWindow/InnerFrame/Emblem/LevelText";
constexpr size_t kCoinText = 0;
constexpr size_t kDiamondText = 1;

void Fly(MoneyType type, const engine::Ref<engine::Object>& from, int count) {
    auto* flights = shell::GameCurrencyGoalAnimManager::Instance();
    if (!flights || !from) return;
    flights->CreateNonGameCurrencyAnimation(type, glm::vec3(from->WorldPosition(), 0), LevelUpPopup::kFlightSeconds,
                                            LevelUpPopup::kFlightGap, count);
}

}  // namespace

void LevelUpPopup::Describe(engine::Fields<LevelUpPopup>& fields) {
    fields.Inherit<shell::MenuScreen>();
}

void LevelUpPopup::Awake() {
    MenuScreen::Awake();
    menuManager = GetObject().FindInParents<MenuManager>();
    if (auto* level = GetObject().Find(kLevelText)) levelText = level->Get<engine::Text>();
    engine::Object* prices = GetObject().Find(kPriceArea);
    if (!prices) return;
    coinImage = prices->Find("CoinInfoArea/PriceInfo/Icon");
    diamondImage = prices->Find("DiamondInfoArea/PriceInfo/Icon");
    // The texts are told apart purely by the order this search returns them, which has to match
    // kCoinText and kDiamondText.
    for (auto* amount : GetObject().FindAllInChildren<shell::GamePriceText>(true))
        currencyTextArray.emplace_back(amount);
}

void LevelUpPopup::OnEnable() {
    // The first enabling is the scene's load, before any level-up.
    if (firstTime) return;
    ShowTopBar(true);
    LevelUp();
}

void LevelUpPopup::OnDisable() {
    // The first disabling just clears the flag, leaving the top bar alone during the scene's load.
    if (!firstTime) ShowTopBar(false);
    firstTime = false;
    countTween.Kill();
}

void LevelUpPopup::ShowTopBar(bool shown) {
    if (!menuManager) return engine::Log::Info("LevelUpPopup: MenuManager is null");
    menuManager->ShowTopMenu(shown, false, false, false);
}

void LevelUpPopup::LevelUp() {
    const auto* controller = GamePlayController::Instance.Get();
    if (!controller) return;
    const int coins = controller->levelUpCoin;
    const int diamonds = controller->levelUpDiamond;
    // The balances already include the reward, so it is subtracted to get the starting figures: a
    // balance of 1700 with a 500 coin reward starts the bar at 1200.
    if (auto* bar = TopMenuManager::Instance())
        bar->SetManualCoinDiamondAmount(SaveManager::GetMoneyCount(MoneyType::Coin) - coins,
                                        SaveManager::GetMoneyCount(MoneyType::Diamond) - diamonds);
    if (levelText) levelText->SetText(fmt::format("{}", SaveManager::GetExperienceLevel()));
    GiveReward(coins, diamonds);
    Fly(MoneyType::Coin, coinImage, kFlyingCoins);
    Fly(MoneyType::Diamond, diamondImage, kFlyingDiamonds);
}

void LevelUpPopup::ShowCount(size_t index, int amount, bool text) {
    if (index >= currencyTextArray.size() || !currencyTextArray[index]) return;
    engine::Object& object = currencyTextArray[index]->GetObject();
    object.SetActive(true);
    if (auto* label = object.Get<engine::Text>()) label->SetText(text ? fmt::format("{}", amount) : std::string());
}

void LevelUpPopup::ShowAmount(size_t index, int amount) {
    if (index >= currencyTextArray.size() || !currencyTextArray[index]) return;
    currencyTextArray[index]->SetPrice(static_cast<float>(amount), "");
}

void LevelUpPopup::GiveReward(int coinAmount, int diamondAmount) {
    // Both labels are switched on but left blank, so the diamond label stays empty until its own
    // count begins a second later.
    ShowCount(kCoinText, 0, false);
    ShowCount(kDiamondText, 0, false);
    countTween.Kill();
    auto* bar = TopMenuManager::Instance();
    if (bar) bar->PlaySoundInLoop(std::string(SoundManagerWwise::coin_calculation), kCountSeconds);
    const auto countCoins = [this, coinAmount](float eased) {
        // Rounds to the nearest whole coin: a reward of 500 shows 125 when a quarter of the count
        // is done.
        ShowCount(kCoinText, static_cast<int>(std::lround(coinAmount * eased)));
    };
    countTween = engine::Tweens::Add(*this, countCoins, kCountSeconds, engine::Ease::Linear);
    countTween.OnComplete([this, coinAmount, diamondAmount] {
        if (auto* top = TopMenuManager::Instance())
            top->PlaySoundInLoop(std::string(SoundManagerWwise::diamond_earn), kCountSeconds);
        const auto countDiamonds = [this, diamondAmount](float eased) {
            ShowCount(kDiamondText, static_cast<int>(std::lround(diamondAmount * eased)));
        };
        // Reusing the handle lets OnDisable and the next GiveReward stop the diamond count just as
        // they stop the coin count.
        countTween = engine::Tweens::Add(*this, countDiamonds, kCountSeconds, engine::Ease::Linear);
        countTween.OnComplete([this, coinAmount, diamondAmount] {
            // Replaces the plain digits of the count with the price format once both counts are
            // done.
            ShowAmount(kCoinText, coinAmount);
            ShowAmount(kDiamondText, diamondAmount);
            if (auto* top = TopMenuManager::Instance()) top->SetMoneyText();
        });
    });
}

}  // namespace level
