#pragma once
// The fortune cookie game: six cookies hide coins, diamonds or a miss; a pick is bought for coins
// or given for a video, and the cookies grow richer the more a player has paid in without winning.

#include <vector>

#include "commerce/ads/AdsManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "meta/rewards/PrizeList.h"

namespace engine {
class Button;
class Image;
class Text;
class Template;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

// One cookie's content, filled when picks are bought; at most one count is above 0.
class CookieButton : public engine::Component {
public:
    int coinCount = 0;
    int diamondCount = 0;
    int ticketCount = 0;
    int percentageOfChance = 0;
    std::string type;

    static void Describe(engine::Fields<CookieButton>& fields);

    void Clear() { coinCount = diamondCount = ticketCount = 0; }
};

// A buy-picks button: its price in coins and the picks it buys.
class ClickClaimButton : public engine::Component {
public:
    static constexpr int kDefaultCost = 500;

    engine::Ref<engine::Text> costText;
    int coinCost = kDefaultCost;
    int clickClaimAmount = 1;

    static void Describe(engine::Fields<ClickClaimButton>& fields);
};

// The cookie screen's controller, on the screen's own object. The pool value ("CookieValue") rises
// with every coin paid in and falls with every prize paid out; every 3000 of it lifts the cookies
// one tier up the prize list's entries of each money.
class CookiesGameMenuController : public engine::Component {
public:
    static constexpr int kHighestTier = 5;
    static constexpr int kVideoPoolValue = 500;
    static constexpr float kGreyedAlpha = 0.5f;
    // The shake of a cookie tapped with no pick left, and the pulse of the buy buttons beside it.
    static constexpr float kWobbleDegrees = 12;
    static constexpr float kWobbleSwings = 2;
    static constexpr float kWobbleSeconds = 0.45f;
    static constexpr float kPulseScale = 1.12f;
    static constexpr float kPulseSeconds = 0.4f;
    static constexpr int kTiltDegrees = 25;
    static constexpr const char* kCategory = "Cookie_Game";
    static constexpr const char* kMissTerm = "Cookies/Miss";
    static constexpr const char* kStartParameter = "Start";

    int delayInMinutes = 10;
    bool readyForAdButton = false;
    int spawnCookieAmount = 6;
    int diamondValue = 1500;
    int ticketValue = 100;
    engine::TemplateName cookieButton{"Prefabs/CookieButton"};
    engine::Ref<engine::Object> cookiesPanel;
    engine::Ref<engine::Object> animationObject;
    engine::Ref<engine::Object> infoPanel;
    std::vector<engine::Ref<ClickClaimButton>> cookieClaimButtons;
    engine::Ref<engine::Text> cookieCrashAmount;
    engine::Ref<engine::Text> wintText;
    int crashCookieAmountInt = 0;
    std::vector<Prize> prizeListGold;
    std::vector<Prize> prizeListDiamond;
    std::vector<Prize> prizeListTicket;
    engine::Ref<engine::Button> animationButton;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Button> watchVideoButton;
    engine::Ref<engine::Object> remainingTimeParent;
    engine::Ref<engine::Text> remainingTimeText;
    engine::SpriteName coinImage;
    engine::SpriteName diamondImage;
    engine::SpriteName transparent;
    engine::Ref<engine::Image> winTypeImage;
    int coinValue = 0;
    int coinThreshold = 3000;

    static void Describe(engine::Fields<CookiesGameMenuController>& fields);

    // The prize tier of a pool value: a step per threshold, from 0 to 5.
    static int TierOf(int poolValue, int threshold);
    // The amount of a sorted list's entry, the last one for an index past the end, 0 for none.
    static int AmountAt(const std::vector<Prize>& list, int index);

    void SetCookieClaimButtons();
    void ParsePrizeList();
    void SpawnCookies();
    void SetCookiesValue();
    void CookieClickAction(engine::Object& cookieObjectButton);
    static void CookieClickableControl(engine::Object& cookie, bool interactable, float alphavalue);
    void ControlTheClickClaimButtons(bool isPay, float alphaValue);
    static void SetButtonInteractable(engine::Button& button, bool interactable);
    void BuyPicks(const ClickClaimButton& claim);
    void PickForVideo();
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);
    void RefreshVideoButton();
    engine::Routine StartCountdown(double remaningSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnCookieTapped(engine::Object& cookie);
    // A cookie tapped with no pick left: it wobbles, the buy buttons pulse and a buzz sounds.
    void ShowNoPicksLeft(engine::Object& cookie);
    void ShowPicksLeft();
    void SetWinDisplayOpen(bool open);
    void ToggleInfo();

    const engine::Template* cookieTemplate = nullptr;
    engine::RoutineHandle countdown;
    engine::Tween wobble;
    std::vector<engine::Tween> pulses;
};

}  // namespace meta
