#pragma once
// The slot table of a map: how many places each kitchen slot has, how fast it prepares and what
// its upgrades cost, level by level.

#include <vector>

#include "kitchen/SlotType.h"

namespace data {

using kitchen::SlotType;

// One kitchen slot kind of the slot table. Readers take the entry at index level − 1.
struct SlotInfo {
    kitchen::SlotType SlotType = kitchen::SlotType::None;
    std::vector<int> FirstDetail;   // places of the slot
    std::vector<int> SecondDetail;  // seconds to prepare its item
    std::vector<int> PriceInCoins;
    std::vector<int> PriceInDiamonds;

    void MultiplyPrices(float multiplier);

    static void Describe(engine::Fields<SlotInfo>& fields);
};

// The design table "SlotInfoList" of a map.
struct SlotInfoList {
    std::vector<SlotInfo> SlotInfos;

    void Clone(const SlotInfoList& cloneFrom) { SlotInfos = cloneFrom.SlotInfos; }
    void MultiplyPrices(float multiplier);

    static void Describe(engine::Fields<SlotInfoList>& fields) { fields("SlotInfos", &SlotInfoList::SlotInfos); }
};

}  // namespace data
