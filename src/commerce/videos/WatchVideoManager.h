#pragma once
// The free-video ladder of the watch-video screen: a row of rewards, one video each.

#include <vector>

#include "data/records/CurrencyReward.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
class ParticleManager;
}  // namespace shell

namespace commerce {

class WatchVideoMainButton;

// One step of the ladder: its button, the amount of coins or diamonds it pays, and the check mark
// of a step already claimed. A closed step is dimmed, an open one bright.
class WatchVideoButton : public engine::Component {
public:
    static constexpr float kClosedAlpha = 0.5f;

    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Image> watchButtonImage;
    engine::Ref<engine::Object> diamondField;
    engine::Ref<engine::Object> coinField;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> coinText;
    engine::Color activeAmountTextColor;
    engine::Color InactiveAmountTextColor;
    engine::Color InactiveAmountTextColorReducedAlpha{1, 1, 1, 0.5f};
    engine::SpriteName inactiveButtonSprite;
    engine::SpriteName activeButtonSprite;
    engine::Ref<engine::Object> checkMark;

    static void Describe(engine::Fields<WatchVideoButton>& fields);

    // Opens or closes the step; a step with its check mark shows its amount brightly all the same.
    void SetButtonActive(bool condition, bool checkCondition);

protected:
    void Awake() override;

private:
    void SetAmountColors(engine::Color color);
};

// Pays 750 coins, then 1000 coins, then 5 diamonds for a rewarded video each, with a short wait
// between two steps; after the last the ladder rests a day and starts again, as it does when left
// alone for a day. Its place is saved after every claim.
class WatchVideoManager : public engine::Component {
public:
    static constexpr int kDefaultWaitMinutes = 5;
    static constexpr const char* kNoVideoWarning = "NoVideoPopup";
    static constexpr const char* kEarnCategory = "Watch_Video";
    static constexpr const char* kButtonItemFormat = "Button_{:02}";
    static constexpr float kFlightSeconds = 1;
    static constexpr float kSecondsBetweenParticles = 0.15f;
    static constexpr int kParticles = 4;

    std::vector<engine::Ref<WatchVideoButton>> buttons;
    std::vector<data::CurrencyReward> rewardList;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    engine::Date activationDate;
    int currentIndex = 0;
    engine::Ref<shell::ParticleManager> particleManager;
    engine::Ref<WatchVideoMainButton> watchVideoMainButton;
    int waitInterval = kDefaultWaitMinutes;

    static void Describe(engine::Fields<WatchVideoManager>& fields);

    // The ladder's rewards, in order.
    static std::vector<data::CurrencyReward> Rewards();

    void CreateButtons();
    void SetButtonActivations();
    void WatchVideoAndGiveReward(data::MoneyType moneyType, int value, int buttonIndex);
    void OnAdsCompleted(data::MoneyType moneyType, int value, int buttonIndex);

protected:
    void Awake() override;
    void Start() override;

private:
    // A step index outside the rewards, or a ladder left a whole day, starts again at the first.
    void RestartWhenStale();
};

}  // namespace commerce
