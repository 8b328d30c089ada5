#pragma once
// The popup that celebrates an experience level reached during a level, before its end screen.

#include <vector>

#include "shell/menus/MenuScreen.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {
class GamePriceText;
}  // namespace shell

namespace level {

class MenuManager;

// Shows "LevelUpPopupMenu": the coins and diamonds of the level-up counting up from 0, icons
// flying to the top bar, and the top bar counting from the balances before the reward to those
// after. It grants nothing itself: the reward is already in the balances.
class LevelUpPopup : public shell::MenuScreen {
public:
    static constexpr float kCountSeconds = 1.0f;
    static constexpr int kFlyingCoins = 4;
    static constexpr int kFlyingDiamonds = 3;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightGap = 0.1f;

    static void Describe(engine::Fields<LevelUpPopup>& fields);

    void LevelUp();
    void GiveReward(int coinAmount, int diamondAmount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTopBar(bool shown);
    // The whole number while counting; `text` false empties it.
    void ShowCount(size_t index, int amount, bool text = true);
    // The amount as price texts show it: grouped digits, hidden when nothing.
    void ShowAmount(size_t index, int amount);
    engine::Routine CountUp(int coinAmount, int diamondAmount);

    engine::Ref<MenuManager> menuManager;
    engine::Ref<engine::Object> coinImage;
    engine::Ref<engine::Object> diamondImage;
    // Entry 0 shows the coins, entry 1 the diamonds.
    std::vector<engine::Ref<shell::GamePriceText>> currencyTextArray;
    engine::Ref<engine::Text> levelText;
    bool firstTime = true;
    engine::Tween countTween;
};

}  // namespace level
