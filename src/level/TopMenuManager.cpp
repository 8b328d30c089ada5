/*
 * Fills the main menu's top bar from the save data and animates its currency amounts.
 * SetTopMenuData sets everything at once, while a change of money reaches UpdateMoney through the
 * save manager's event and starts a counting routine. Each currency is handled through a Counter
 * that refers to the bar's own fields, so the same code serves coins, diamonds and tickets. The
 * last amount kept for a currency is where its next count begins. A bar that is inactive or
 * disabled gets the saved amounts without animation.
 */
#include "TopMenuManager.h"

#include <cmath>

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/sound/SoundManagerWwise.h"

namespace level {

namespace {

using data::MoneyType;
using data::SaveManager;
using shell::SoundManagerWwise;

void Show(const engine::Ref<engine::Text>& text, long long amount) {
    if (text) text->SetText(TopMenuManager::FormatAmount(amount));
}

}  // namespace

ENGINE_TYPE(TopMenuManager);

void TopMenuManager::Describe(engine::Fields<TopMenuManager>& fields) {
    fields.Call("SetTopMenuData", &TopMenuManager::SetTopMenuData);
    fields.Call("SetMoneyText", &TopMenuManager::SetMoneyText);
    fields.Call("ShowLevelRushButton", &TopMenuManager::ShowLevelRushButton);
}

std::string TopMenuManager::FormatAmount(long long amount) {
    const std::string digits = fmt::format("{}", amount < 0 ? -amount : amount);
    std::string grouped = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three. For 12000 that is at index 2 with 3 digits left, giving "12,000". The test for i
        // > 0 keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

void TopMenuManager::Awake() {
    instance = this;
    // The returned number is kept because OnDestroy needs it to remove the listener.
    moneyListener = SaveManager::OnMoneyAmountChanged.Add([this](MoneyType type) { UpdateMoney(type); }, LifeFlag());
    auto& root = GetObject();
    coinText = root.Find<engine::Text>("ButtonHolder/CoinContainerButton/CoinText");
    diamondText = root.Find<engine::Text>("ButtonHolder/DiamondContainerButton/DiamondText");
    ticketText = root.Find<engine::Text>("ButtonHolder/TicketContainerButton/TicketText");
    shineCoinObject = root.Find("ButtonHolder/CoinContainerButton/ShineCoin");
    shineDiamondObject = root.Find("ButtonHolder/DiamondContainerButton/ShineDiamond");
    experienceBar = root.Find<engine::Image>("LeftMenu/ExperienceContainer/ExperienceBar/ExperienceBarProgress");
    experienceText = root.Find<engine::Text>("LeftMenu/ExperienceContainer/ExperienceText");
    experienceLevelText = root.Find<engine::Text>("LeftMenu/ExperienceContainer/ExpLvlTextParent/ExperienceLevelText");
    levelRushButton = root.Find("LeftMenu/LevelRushButton");
    rateUsButton = root.Find("RightMenu/RateUsTopMenuButton");
}

void TopMenuManager::OnEnable() {
    // The first enable is left to Start, which fills the bar itself; later ones refresh it here.
    if (!notFirstStart) {
        notFirstStart = true;
        return;
    }
    SetTopMenuData();
}

void TopMenuManager::Start() {
    SetTopMenuData();
}

void TopMenuManager::OnDestroy() {
    SaveManager::OnMoneyAmountChanged.Remove(moneyListener);
    // Cleared only if no other bar has taken the place since.
    if (instance.Get() == this) instance.Reset();
}

void TopMenuManager::SetTopMenuData() {
    for (Counter& counter : Counters()) {
        // The counter is a copy, but last is a reference, so this writes the bar's own field. The
        // analytics calls below read those fields and depend on this loop having run.
        counter.last = SaveManager::GetMoneyCount(counter.type);
        Show(counter.text, counter.last);
    }
    const int experienceLevel = SaveManager::GetExperienceLevel();
    const int points = SaveManager::GetExperiencePoints();
    const auto& common = data::CommonDataManager::Instance;
    goalExperience = common ? common->GetExperienceValue(experienceLevel) : 0;
    if (experienceLevelText) experienceLevelText->SetText(fmt::format("{}", experienceLevel));
    if (experienceText) experienceText->SetText(fmt::format("{}/{}", points, goalExperience));
    // 50 points towards a goal of 200 fill a quarter of the bar. A goal of 0, as when there is no
    // common data, leaves it empty instead of dividing by zero.
    if (experienceBar) experienceBar->fillAmount = goalExperience > 0 ? static_cast<float>(points) / goalExperience : 0;
    using Quorvex::Analytics::AnalyticsBroadcaster;
    AnalyticsBroadcaster::SetUserProperties("Total_Coins", lastCoinCount, nullptr, nullptr);
    AnalyticsBroadcaster::SetUserProperties("Total_Diamonds", lastDiamondCount, nullptr, nullptr);
    AnalyticsBroadcaster::SetUserProperties("Total_Tickets", lastTicketCount, nullptr, nullptr);
}

void TopMenuManager::SetMoneyText() {
    if (!ActiveAndEnabled()) return ShowSavedAmountsNow();
    StartRoutine(CountInOrder());
}

// The starts are 0.3 s apart but a count takes 0.75 s, so neighbouring counts overlap.
engine::Routine TopMenuManager::CountInOrder() {
    StartRoutine(Count(MoneyType::Coin));
    co_await engine::Seconds(kCountGapSeconds);
    StartRoutine(Count(MoneyType::Diamond));
    co_await engine::Seconds(kCountGapSeconds);
    StartRoutine(Count(MoneyType::Ticket));
}

// Sets the remembered amounts as well as the texts, without touching the save. If 100 coins are
// set here and 150 are saved, the next coin count runs from 100 to 150.
void TopMenuManager::SetManualCoinDiamondAmount(int coinCount, int diamondCount) {
    lastCoinCount = coinCount;
    lastDiamondCount = diamondCount;
    Show(coinText, coinCount);
    Show(diamondText, diamondCount);
}

void TopMenuManager::UpdateMoney(MoneyType moneyType) {
    if (!ActiveAndEnabled()) return ShowSavedAmountsNow();
    // A currency without a counter is dropped here, because Count dereferences the result
    // unchecked.
    if (CounterOf(moneyType)) StartRoutine(Count(moneyType));
}

// Built anew on each call. The entries refer to members of this object, so they must not outlive
// it.
std::array<TopMenuManager::Counter, 3> TopMenuManager::Counters() {
    return {Counter{MoneyType::Coin, coinText, lastCoinCount, SoundManagerWwise::ui_coin_spent,
                    SoundManagerWwise::ui_coin_collected},
            Counter{MoneyType::Diamond, diamondText, lastDiamondCount, SoundManagerWwise::diamond_spent,
                    SoundManagerWwise::diamond_earn},
            Counter{MoneyType::Ticket, ticketText, lastTicketCount, SoundManagerWwise::ticket_spend,
                    SoundManagerWwise::ticket_win}};
}

std::optional<TopMenuManager::Counter> TopMenuManager::CounterOf(MoneyType type) {
    for (const Counter& counter : Counters())
        if (counter.type == type) return counter;
    return std::nullopt;
}

// Leaves the remembered amounts as they are; SetTopMenuData brings them up to date.
void TopMenuManager::ShowSavedAmountsNow() {
    for (const Counter& counter : Counters()) Show(counter.text, SaveManager::GetMoneyCount(counter.type));
}

// Both ends of the run are read once at the start, so the routine keeps heading for the balance
// saved at that moment. The type must be one that has a counter.
engine::Routine TopMenuManager::Count(MoneyType type) {
    Counter counter = *CounterOf(type);
    const int from = counter.last;
    const int to = SaveManager::GetMoneyCount(type);
    if (to < from) Post(counter.spentSound);
    if (to > from) Post(counter.earnedSound);
    Show(counter.text, from);
    // With no difference there is no sound and nothing to animate.
    if (to == from) {
        co_await engine::NextFrame();
        co_return;
    }
    // Unscaled time keeps the amount moving while the game's time scale is 0.
    for (float elapsed = 0; elapsed < kCountSeconds; elapsed += engine::Time::UnscaledDelta()) {
        const float fraction = elapsed / kCountSeconds;
        // Going from 100 to 200, half of the time shows 150. Working in double keeps a large
        // difference from overflowing int.
        Show(counter.text, std::llround(from + (static_cast<double>(to) - from) * fraction));
        co_await engine::NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact amount is written here. The
    // remembered amount changes only now, once the run is complete.
    Show(counter.text, to);
    counter.last = to;
}

void TopMenuManager::PlaySoundInLoop(std::string sound, float duration) {
    StartRoutine(SoundForAWhile(std::move(sound), duration));
}

// Posts the sound once and stops it after the duration, then posts the closing sound. Nothing here
// repeats it, so it lasts that long only if the sound itself does.
engine::Routine TopMenuManager::SoundForAWhile(std::string sound, float duration) {
    Post(sound);
    co_await engine::Seconds(duration);
    StopSound(sound);
    Post(SoundManagerWwise::end_coin_calculation);
}

void TopMenuManager::StopSound(std::string_view sound) {
    if (SoundManagerWwise::Instance) SoundManagerWwise::Instance->StopEvent(sound, 0, &GetObject());
}

void TopMenuManager::ShowLevelRushButton(bool condition) {
    if (levelRushButton) levelRushButton->SetActive(condition);
}

void TopMenuManager::Post(std::string_view sound) {
    if (SoundManagerWwise::Instance) SoundManagerWwise::Instance->PlayEvent(sound, &GetObject());
}

}  // namespace level
