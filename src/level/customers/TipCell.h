#pragma once
// The tip spot beside a seat: it collects the order money of the seat's customer and, when the
// customer leaves, the tip; both are paid into the level when the tip is taken.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
}

namespace level {

class CustomerCell;
class Tip;

// One a seat. Idle while a customer is served (order money collects), then it holds a waiting
// tip until a tap, its visual's timer or the level's end takes it. Taking an idle spot does
// nothing, so no tip is ever paid twice.
class TipCell : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr float kBaseTipRatio = 0.14f;
    // Coins fly from a taken tip to the goal icon on levels whose goal is coins.
    static constexpr int kCoinTokens = 3;
    static constexpr float kCoinFlightSeconds = 0.75f;
    static constexpr float kCoinGapSeconds = 0.1f;

    static void Describe(engine::Fields<TipCell>& fields);

    bool IsActive() const { return isActive; }
    CustomerCell* LinkedCustomerCell() const { return linkedCustomerCell.Get(); }
    void SetLinkedCustomerCell(CustomerCell* cell);
    int TipEarnings() const { return tipEarnings; }
    int InGameEarnings() const { return inGameEarnings; }
    // The seat adds the price of every item served to its customer.
    void AddInGameEarnings(int amount) { inGameEarnings += amount; }
    int LastActivatedTipId() const { return lastActivatedTipId; }
    float TipUpgradeIncRatio() const { return tipUpgradeIncRatio; }

    // The tip ratio of this level: the base plus the tip-amount upgrade, in percent.
    void UpgradeTipIncValue(int tipIncVal);
    // Prices the tip of a leaving customer (0 smallest, 2 largest) and shows it. The order money
    // is priced once per customer: a second call while the tip waits changes nothing.
    void SetPriceAndActivate(int tipID);
    void TakeTheTip();

    void ActivateTheVisual(int tipID);
    void ActivateOnlyVisuals();
    void DeactivateOnlyVisuals();
    void DeactivateTheTip();
    void MakeRaycast(bool condition);

    void OnPointerDown(const engine::PointerEvent& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Clear();
    void GrantExperience(int earnings);

    std::vector<engine::Ref<Tip>> tipTypes;
    bool isActive = false;
    engine::Ref<CustomerCell> linkedCustomerCell;
    int tipEarnings = 0;
    int inGameEarnings = 0;
    int lastActivatedTipId = -1;
    float baseTipUpgradeIncRatio = kBaseTipRatio;
    float tipUpgradeIncRatio = kBaseTipRatio;
    engine::Ref<engine::Image> image;
};

}  // namespace level
