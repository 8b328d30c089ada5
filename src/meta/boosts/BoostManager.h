#pragma once
// The boost row of the level details: which boosts the next level starts with.

#include <utility>
#include <vector>

#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

class BoostButton;

// Lives on the level details. From experience level 3 on it offers one toggle per boost (double
// price, instant cook, burn-proof) and the random-boost start beside them. A toggle with no stock
// leads to the shop instead, except during the level list's menu tutorial. The three flags say
// what the coming level starts with; the level controller copies them when it sets a level up,
// and the start button spends one of each selected boost.
class BoostManager : public engine::Component {
public:
    static constexpr int kFirstBoostExperienceLevel = 3;
    static constexpr const char* kPlayRandomButtonName = "PlayWithRandomBoostButton";
    static constexpr const char* kShopScreenName = "InAppPopupMenu";
    static constexpr const char* kSpendCategory = "Enter_WithBoost";
    static constexpr float kShopFade = 0.5f;

    static void Describe(engine::Fields<BoostManager>& fields);
    static BoostManager* Instance() { return instance.Get(); }

    // Takes one unit of every selected boost and reports each spending.
    void UseTheBoosts();
    BoostButton* GetBoostButton(data::MoneyType type) const;
    // The toggle of one boost button.
    void EnableBoostDependingOnType(BoostButton& boostButton, data::MoneyType type);
    void BoostInitialization(data::MoneyType boostType, bool boolToSet);
    void ResetBoosts();

    bool isDoublePriceEnabled = false;
    bool isInstantCookEnabled = false;
    bool isBurnProofEnabled = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool LevelMenuTutorialRuns();
    void ShowRow(bool shown);

    static inline engine::Ref<BoostManager> instance;

    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<engine::Ref<BoostButton>> boostButtons;
    engine::Ref<engine::Object> playRandomButton;
    // The toggles this manager added, removed again when it is hidden.
    std::vector<std::pair<engine::Ref<engine::Button>, int>> clickListeners;
};

}  // namespace meta
