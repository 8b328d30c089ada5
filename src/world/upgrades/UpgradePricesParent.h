#pragma once
// The price table of the economy tool: a coin and a diamond price per upgrade level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Text;
}

namespace world {

// Finds the price texts below it, two per level, coin price first.
class UpgradePricesParent : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradePricesParent>& fields);

    void ChangeUpgradePrice(int upgradeLevel, int coinPrice, int diamondPrice);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Text>> prices;
};

}  // namespace world
