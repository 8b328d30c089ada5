#pragma once
// The piggy bank: a diamond for every customer served in a passed level, up to the tier's goal,
// for sale from 80% of it within the tier's window.

#include <string>
#include <vector>

#include "data/records/CurrencyReward.h"
#include "data/records/PiggyBankData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
class PriceInfoArea;
}  // namespace shell

namespace meta {

class PiggyBankAnimationController;

// One tier: the store product that buys it, the diamonds it holds and its window.
struct PiggyBankGoalData {
    std::string ProductName;
    data::CurrencyReward Goal;
    int TimeInHours = 0;

    PiggyBankGoalData() = default;
    PiggyBankGoalData(std::string productName, data::CurrencyReward goal, int timeInHours)
        : ProductName(std::move(productName)), Goal(goal), TimeInHours(timeInHours) {}

    static void Describe(engine::Fields<PiggyBankGoalData>& fields) {
        fields("ProductName", &PiggyBankGoalData::ProductName)("Goal", &PiggyBankGoalData::Goal)(
            "TimeInHours", &PiggyBankGoalData::TimeInHours);
    }
};

// The scene's piggy bank, on an always-active holder of its popup "PiggyBankPopUp". A window that
// has ended starts again empty at the same tier; a purchase of the tier's product moves to the
// next tier, and the last tier repeats. A saved tier outside the table reads as the nearest one.
class PiggyBankManager : public engine::Component {
public:
    static constexpr const char* kScreenName = "PiggyBankPopUp";
    static constexpr float kThresholdShare = 0.8f;

    static void Describe(engine::Fields<PiggyBankManager>& fields);
    static PiggyBankManager* Instance() { return instance.Get(); }

    void CollectDiamonds(int diamondCount);
    void SetPiggyBankValues();
    void ChangeProductMoneyValue(const data::CurrencyReward& reward);
    const PiggyBankGoalData& GetPiggyBankGoalData(int index) const;
    void OnPurchaseCompletion(const std::string& productID, bool success);
    // The purchase tile's tap: asks the store for the present tier's product.
    void BuyCollectedDiamonds();

    const data::PiggyBankData& Data() const { return piggyBankData; }
    const PiggyBankGoalData& CurrentTier() const { return GetPiggyBankGoalData(piggyBankData.PiggyBankIndex); }
    // What buying the present tier's product grants: the diamonds shown.
    const data::CurrencyReward& ProductReward() const { return productReward; }
    bool CanPurchase() const;
    int Threshold() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartWindow(int index);
    void Save() const;
    void SetShown(const engine::Ref<engine::Object>& object, bool shown) const;

    static inline engine::Ref<PiggyBankManager> instance;

    engine::Ref<engine::Object> CompletedVisualsObject;
    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<shell::CountDownTimer> PiggyTimer;
    engine::Ref<engine::Object> BarHolder;
    std::vector<PiggyBankGoalData> listOfGoalRewards{
        {"piggy_bank_1", {data::MoneyType::Diamond, 100, false, false}, 8},
        {"piggy_bank_2", {data::MoneyType::Diamond, 250, false, false}, 24},
        {"piggy_bank_3", {data::MoneyType::Diamond, 750, false, false}, 72},
    };
    engine::Ref<shell::PriceInfoArea> thresholdPriceInfoArea;
    engine::Ref<shell::PriceInfoArea> goalPriceInfoArea;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Text> barText;
    data::PiggyBankData piggyBankData;
    engine::Ref<shell::PriceInfoArea> goalPriceInfoAreaCompleted;
    engine::Ref<PiggyBankAnimationController> piggyAnim;
    data::CurrencyReward productReward;
};

}  // namespace meta
