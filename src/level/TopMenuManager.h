#pragma once
// The main menu's top bar: coins, diamonds, tickets, experience, level rush and rate-us.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
class Image;
}  // namespace engine

namespace level {

// Shows the saved balances and experience. A changed balance counts up or down to its new value
// over 0.75 s of real time with an earn or spend sound. Screens reach the bar of the scene
// through Instance.
class TopMenuManager : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.75f;
    static constexpr float kCountGapSeconds = 0.3f;

    static void Describe(engine::Fields<TopMenuManager>& fields);
    static TopMenuManager* Instance() { return instance.Get(); }
    // "12,000": whole numbers with their thousands grouped.
    static std::string FormatAmount(long long amount);

    engine::Text* CoinText() const { return coinText.Get(); }
    engine::Object* RateUsButton() const { return rateUsButton.Get(); }
    engine::Object* GetCoinTransform() const { return shineCoinObject.Get(); }
    engine::Object* GetDiamondTransform() const { return shineDiamondObject.Get(); }

    void SetTopMenuData();
    void SetMoneyText();
    void SetManualCoinDiamondAmount(int coinCount, int diamondCount);
    void UpdateMoney(data::MoneyType moneyType);
    void PlaySoundInLoop(std::string sound, float duration);
    void StopSound(std::string_view sound);
    void ShowLevelRushButton(bool condition);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One counter of the bar: its currency, text, shown amount and sounds.
    struct Counter {
        data::MoneyType type;
        engine::Ref<engine::Text>& text;
        int& last;
        std::string_view spentSound;
        std::string_view earnedSound;
    };

    std::optional<Counter> CounterOf(data::MoneyType type);
    std::array<Counter, 3> Counters();
    void ShowSavedAmountsNow();
    engine::Routine Count(data::MoneyType type);
    engine::Routine CountInOrder();
    engine::Routine SoundForAWhile(std::string sound, float duration);
    void Post(std::string_view sound);

    static inline engine::Ref<TopMenuManager> instance;

    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> ticketText;
    int lastCoinCount = 0;
    int lastDiamondCount = 0;
    int lastTicketCount = 0;
    engine::Ref<engine::Object> shineCoinObject;
    engine::Ref<engine::Object> shineDiamondObject;
    int goalExperience = 0;
    engine::Ref<engine::Image> experienceBar;
    engine::Ref<engine::Text> experienceText;
    engine::Ref<engine::Text> experienceLevelText;
    engine::Ref<engine::Object> levelRushButton;
    engine::Ref<engine::Object> rateUsButton;
    bool notFirstStart = false;
    int moneyListener = 0;
};

}  // namespace level
