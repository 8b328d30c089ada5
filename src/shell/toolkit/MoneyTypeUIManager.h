#pragma once
// How each kind of money is shown: its picture, its info button and the particle that flies to its
// counter.

#include <optional>
#include <vector>

#include "data/save/MoneyType.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// One row of the money-type table.
struct MoneyTypeUI {
    data::MoneyType moneyType = data::MoneyType::Coin;
    engine::SpriteName rewardSprite;
    engine::TemplateName generalInfoButton;  // may be empty
    engine::TemplateName particleSystem;     // may be empty

    static void Describe(engine::Fields<MoneyTypeUI>& fields) {
        fields("moneyType", &MoneyTypeUI::moneyType)("rewardSprite", &MoneyTypeUI::rewardSprite);
        fields("generalInfoButton", &MoneyTypeUI::generalInfoButton)("particleSystem", &MoneyTypeUI::particleSystem);
    }
};

// The money-type table as a design asset, in its rows' order.
struct MoneyTypeInfo {
    std::vector<MoneyTypeUI> moneyTypes;

    static void Describe(engine::Fields<MoneyTypeInfo>& fields) { fields("moneyTypes", &MoneyTypeInfo::moneyTypes); }
};

// The scene's money-type table, loaded from "Data/Common/MoneyTypeUI" when it wakes. Reward popups,
// shop tiles, price areas and the currency flights read it.
class MoneyTypeUIManager : public engine::Component {
public:
    static constexpr const char* kTablePath = "Data/Common/MoneyTypeUI";

    static void Describe(engine::Fields<MoneyTypeUIManager>&) {}

    static MoneyTypeUIManager* Instance() { return instance.Get(); }
    static void SetInstance(MoneyTypeUIManager* manager) { instance = manager; }

    // The first row of the kind; null when there is none, or no table.
    const MoneyTypeUI* GetMoneyData(data::MoneyType moneyType) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<MoneyTypeUIManager> instance;
    std::optional<MoneyTypeInfo> moneyTypeInfo;
};

}  // namespace shell
