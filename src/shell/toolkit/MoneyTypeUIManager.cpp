/*
 * Loads the money-type table on waking and finds rows in it by a linear search, through whichever
 * manager registered itself last.
 */
#include "MoneyTypeUIManager.h"

#include <exception>

#include "engine/assets/Records.h"
#include "engine/core/Log.h"

namespace shell {

ENGINE_TYPE(MoneyTypeUI);
ENGINE_TYPE(MoneyTypeInfo);
ENGINE_TYPE(MoneyTypeUIManager);

void MoneyTypeUIManager::Awake() {
    instance = this;
    try {
        moneyTypeInfo = engine::Records::Load<MoneyTypeInfo>(kTablePath);
    } catch (const std::exception& error) {
        // A failed load is only logged; the table stays empty and every lookup then returns null.
        engine::Log::Error(std::string("MoneyTypeUIManager: ") + error.what());
    }
    if (!moneyTypeInfo) engine::Log::Error(std::string("MoneyTypeUIManager: no table at ") + kTablePath);
}

void MoneyTypeUIManager::OnDestroy() {
    // A manager that has since taken over the instance must not be cleared by an older one.
    if (instance.Get() == this) instance.Reset();
}

const MoneyTypeUI* MoneyTypeUIManager::GetMoneyData(data::MoneyType moneyType) const {
    if (!moneyTypeInfo) return nullptr;
    // The result points into this manager's table, so it must not outlive the manager.
    for (const MoneyTypeUI& row : moneyTypeInfo->moneyTypes)
        if (row.moneyType == moneyType) return &row;
    return nullptr;
}

}  // namespace shell
