#pragma once
// Earned goods flying to where they are counted.

#include <glm/vec3.hpp>

#include <optional>

#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "level/TargetGroup.h"
#include "shell/toolkit/MoneyTypeUIManager.h"

namespace shell {

class ParticleManager;

// Sits beside the particle manager and sends coins, diamonds and energy from where they were won
// to their bars in the main menu's top bar, with the particle the money-type table gives each kind.
class GameCurrencyGoalAnimManager : public engine::Component {
public:
    static constexpr const char* kTopBar = "TopMenuMainMenu/ButtonHolder";
    static constexpr const char* kCoinBar = "CoinContainerButton/CurrencyPostion";
    static constexpr const char* kDiamondBar = "DiamondContainerButton/CurrencyPostion";
    static constexpr const char* kEnergyBar = "EnergySystem/EnergyBar/EnergyImage";
    static constexpr const char* kInGameGoal =
        "GameMenu/ButtonHolder/CoinContainer/TargetIconsInGameBar/Container/MainTargetHolder";

    static void Describe(engine::Fields<GameCurrencyGoalAnimManager>&) {}

    static GameCurrencyGoalAnimManager* Instance() { return instance.Get(); }

    // A goal token flies from where it was earned to the level's goal icon, `particleAmountToSpawn`
    // times; only tokens of the running level's main goal fly.
    void CreateInGameGoalAnimation(level::MainTarget goal, glm::vec3 startPos, float overtime, float waitTimeInBetween,
                                   int particleAmountToSpawn);
    // Coins and diamonds fly `particleAmountToSpawn` times, `waitTimeInBetween` scaled seconds
    // apart; energy and every other kind fly once. A kind without a particle shows nothing.
    void CreateNonGameCurrencyAnimation(data::MoneyType moneyType, glm::vec3 startPos, float overtime,
                                        float waitTimeInBetween, int particleAmountToSpawn);
    void InitializeMoneyTypeUIManager();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The object at a path below the nearest parent that holds it: the menu canvas the manager sits in.
    engine::Object* FindAbove(const std::string& path) const;

    static inline engine::Ref<GameCurrencyGoalAnimManager> instance;

    engine::Ref<ParticleManager> particleManager;
    engine::Ref<MoneyTypeUIManager> moneyTypeUIManager;
    std::optional<MoneyTypeUI> foundMoneyTypeUI;
    engine::Ref<engine::Object> inGameTopBarGoalLoc;
    engine::Ref<engine::Object> menuCoinBar;
    engine::Ref<engine::Object> menuDiamondBar;
    engine::Ref<engine::Object> menuEnergyBar;
};

}  // namespace shell
