#pragma once
// One map's upgrade levels, by the key of the slot, item or interior object upgraded.

#include <string>

#include "SerializableDictionary.h"

namespace data {

struct UpgradeInfo {
    SerializableDictionary<std::string, int> UpgradeValues;

    static void Describe(engine::Fields<UpgradeInfo>& fields) { fields("UpgradeValues", &UpgradeInfo::UpgradeValues); }
};

}  // namespace data
