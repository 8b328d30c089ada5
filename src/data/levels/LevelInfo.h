#pragma once
// The design record of one level and a map's level table.

#include <vector>

#include "level/CustomerData.h"
#include "level/TargetGroup.h"

namespace data {

using level::CustomerData;
using level::TargetGroup;

// One level: its customers in order of arrival and one goal group per sub-level.
struct LevelInfo {
    static constexpr int kSubLevelCount = 3;

    std::vector<CustomerData> CustomerDatas;
    std::vector<TargetGroup> targetGroups = std::vector<TargetGroup>(kSubLevelCount);

    static void Describe(engine::Fields<LevelInfo>& fields) {
        fields("CustomerDatas", &LevelInfo::CustomerDatas)("targetGroups", &LevelInfo::targetGroups);
    }
};

// The design table "LevelInfoList" of a map.
struct LevelInfoList {
    static constexpr int kDefaultWaitTimeChange = 10;

    int firstLevelToLastCustomerWaitTimeChange = kDefaultWaitTimeChange;
    std::vector<LevelInfo> LevelList;

    // Copies the levels only: level play has always read the default spread from the copy.
    void Clone(const LevelInfoList& cloneFrom) { LevelList = cloneFrom.LevelList; }

    static void Describe(engine::Fields<LevelInfoList>& fields) {
        fields("firstLevelToLastCustomerWaitTimeChange", &LevelInfoList::firstLevelToLastCustomerWaitTimeChange)(
            "LevelList", &LevelInfoList::LevelList);
    }
};

// A map's levels alone, as a plain list that can be written out and read back without the table's
// design settings.
struct LevelInfoListSerializable {
    std::vector<LevelInfo> LevelList;

    static void Describe(engine::Fields<LevelInfoListSerializable>& fields) {
        fields("LevelList", &LevelInfoListSerializable::LevelList);
    }
};

}  // namespace data
