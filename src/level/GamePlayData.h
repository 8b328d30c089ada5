#pragma once
// The figures of one play of a level: served customers and orders, likes, coins and their
// split, combos, the level clock and the boosts in force.

#include "TargetGroup.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace level {

// A fresh record at every start of a level. The four counters that can be a main goal raise
// OnTargetChanged with the old and the new value before they store a changed value, so that
// listeners still read the old one in the record.
class GamePlayData {
public:
    using TargetChanged = engine::Event<MainTarget, int, int>;
    static inline TargetChanged OnTargetChanged;

    int customersServed = 0;
    int ordersServed = 0;
    int happyCustomers = 0;
    int totalEarnings = 0;  // never below 0
    int inGameEarnings = 0;
    int tipEarnings = 0;
    int comboEarnings = 0;
    int totalCombo = 0;
    float gameTime = 0;
    bool isDoublePriceEnabled = false;
    bool isInstantCookEnabled = false;
    bool isBurnProofEnabled = false;
    bool isExtraChanceEnabled = false;
    bool isExtraCustomerEnabled = false;

    int CustomersServed() const { return customersServed; }
    void SetCustomersServed(int value) { Change(customersServed, value, MainTarget::Customer); }
    int OrdersServed() const { return ordersServed; }
    void SetOrdersServed(int value) { Change(ordersServed, value, MainTarget::Order); }
    int HappyCustomers() const { return happyCustomers; }
    void SetHappyCustomers(int value) { Change(happyCustomers, value, MainTarget::Like); }
    int TotalEarnings() const { return totalEarnings; }
    void SetTotalEarnings(int value) { Change(totalEarnings, value, MainTarget::Coin); }

    int InGameEarnings() const { return inGameEarnings; }
    void SetInGameEarnings(int value) { inGameEarnings = value; }
    int TipEarnings() const { return tipEarnings; }
    void SetTipEarnings(int value) { tipEarnings = value; }
    int ComboEarnings() const { return comboEarnings; }
    void SetComboEarnings(int value) { comboEarnings = value; }
    int TotalCombo() const { return totalCombo; }
    void SetTotalCombo(int value) { totalCombo = value; }
    float GameTime() const { return gameTime; }
    void SetGameTime(float value) { gameTime = value; }

    bool IsAnyBoostEnabled() const {
        return isDoublePriceEnabled || isInstantCookEnabled || isBurnProofEnabled || isExtraChanceEnabled ||
               isExtraCustomerEnabled;
    }

    static void Describe(engine::Fields<GamePlayData>& fields) {
        fields("customersServed", &GamePlayData::customersServed)("ordersServed", &GamePlayData::ordersServed)(
            "happyCustomers", &GamePlayData::happyCustomers)("totalEarnings", &GamePlayData::totalEarnings)(
            "inGameEarnings", &GamePlayData::inGameEarnings)("tipEarnings", &GamePlayData::tipEarnings)(
            "comboEarnings", &GamePlayData::comboEarnings)("totalCombo", &GamePlayData::totalCombo)(
            "gameTime", &GamePlayData::gameTime)("isDoublePriceEnabled", &GamePlayData::isDoublePriceEnabled)(
            "isInstantCookEnabled", &GamePlayData::isInstantCookEnabled)("isBurnProofEnabled",
                                                                         &GamePlayData::isBurnProofEnabled)(
            "isExtraChanceEnabled", &GamePlayData::isExtraChanceEnabled)("isExtraCustomerEnabled",
                                                                         &GamePlayData::isExtraCustomerEnabled);
    }

private:
    static void Change(int& field, int value, MainTarget target) {
        if (field != value) OnTargetChanged.Raise(target, field, value);
        field = value;
    }
};

}  // namespace level
