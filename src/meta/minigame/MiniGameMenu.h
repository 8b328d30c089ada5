#pragma once
// The slingshot's lobby: pay with coins, tickets or a video to play, and spend the sugar bank on
// prizes. With the main-menu button that opens it and the button's ticket badge.

#include <array>
#include <vector>

#include "commerce/ads/AdsManager.h"
#include "data/save/MoneyType.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {
class MenuScreen;
class MenuSystem;
}  // namespace shell

namespace meta {

// What a prize grants.
struct MiniGamePrizeMoneyType {
    data::MoneyType minigamePrizeMoneyType = data::MoneyType::Coin;
    int miniGamePrizeValue = 0;

    static void Describe(engine::Fields<MiniGamePrizeMoneyType>& fields) {
        fields("minigamePrizeMoneyType", &MiniGamePrizeMoneyType::minigamePrizeMoneyType)(
            "miniGamePrizeValue", &MiniGamePrizeMoneyType::miniGamePrizeValue);
    }
};

// On each prize button of the lobby: what it grants for how much sugar.
class MiniGamePrize : public engine::Component {
public:
    static void Describe(engine::Fields<MiniGamePrize>& fields) {
        fields("miniGamePrize", &MiniGamePrize::miniGamePrize)("miniGamePrizeNeededSugar",
                                                               &MiniGamePrize::miniGamePrizeNeededSugar);
    }

    MiniGamePrizeMoneyType miniGamePrize;
    int miniGamePrizeNeededSugar = 0;
};

// The lobby screen. A paid entry shows the loading popup and opens the mini-game canvas two
// seconds later; the screen then takes no second entry until it is shown again.
class MiniGameMenu : public engine::Component {
public:
    using OnLoad = engine::Event<>;

    static constexpr int kDefaultCoinCost = 1000;
    static constexpr int kDefaultTicketCost = 10;
    static constexpr float kLoadingFade = 0.5f;
    static constexpr float kEnterDelay = 2;
    static constexpr float kGreyedOpacity = 0.2f;
    static constexpr const char* kCanvasName = "MiniGameCanvas";
    static constexpr const char* kEnterRoutine = "EnterTheMiniGame";
    static constexpr const char* kAnalyticsCategory = "Mini_Game";

    static void Describe(engine::Fields<MiniGameMenu>& fields);

    void StartWithCoins();
    void StartWithTickets();
    void StartWithVideoAds();
    void SetPrizeButton(engine::Object& button);
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);
    engine::Routine EnterTheMiniGame();
    void SetButtonInteractable(engine::Button& button, bool interactable);
    void SetAllButtonsInteractable(bool interactable);
    void ButtonValueControl(engine::Object& button);
    void CheckTicketEnoughForButton();
    void CheckCoinEnoughForButton();
    // The counts and every button's state, as each showing of the lobby starts.
    void Refresh();

    engine::Ref<engine::Text> totalSugarCount;
    engine::Ref<engine::Text> totalTicketCount;
    std::vector<engine::Ref<engine::Object>> PrizeList;
    engine::Ref<shell::MenuScreen> MiniGame;
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Button> startWithCoinButton;
    engine::Ref<engine::Button> startWithTicketButton;
    engine::Ref<engine::Button> startWithVideoAdsButton;
    int coinCost = kDefaultCoinCost;
    int ticketCost = kDefaultTicketCost;
    std::vector<engine::Ref<engine::Button>> buttonArray;
    OnLoad OnLoadNotifier;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ShowPrice(const engine::Ref<engine::Button>& button, int price);
    void FindMiniGame();
    void ShowLoadingAndEnter();
    // Takes the lobby's one entry of this showing; false once an entry was taken.
    bool TakeEntry();

    bool started = false;
    bool entryTaken = false;
};

// The main menu's way into the lobby.
class MiniGameStartButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<MiniGameStartButton>& fields);
    void OnButtonClick(const std::string& tag) override;

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<shell::MenuScreen> miniGameMenu;
    engine::Ref<engine::Object> minigameManager;

protected:
    void Awake() override;
};

// The badge on the main-menu button: how many games the tickets pay for, by tens.
class MiniGameNotCounter : public engine::Component {
public:
    static constexpr int kTicketsPerCount = 10;
    static constexpr int kMostShown = 10;

    static void Describe(engine::Fields<MiniGameNotCounter>& fields);
    // The badge's text for a ticket balance; empty when the badge is hidden.
    static std::string BadgeText(int tickets);
    void Refresh();

    engine::Ref<engine::Object> notificationObject;
    engine::Ref<MiniGameMenu> miniGameMenu;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace meta
