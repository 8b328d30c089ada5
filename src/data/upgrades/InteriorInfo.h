#pragma once
// The interior table of a map: the decoration objects whose upgrades lengthen patience and
// levels or raise tips, with their bonuses, upgrade times and prices, level by level.

#include <vector>

#include "engine/core/Fields.h"

namespace data {

// An interior object; the word before the underscore is its bonus kind.
enum class InteriorItemType {
    None,
    CustomerTime_0,
    CustomerTime_1,
    CustomerTime_2,
    CustomerTime_3,
    CustomerTime_4,
    LevelTime_0,
    LevelTime_1,
    LevelTime_2,
    LevelTime_3,
    LevelTime_4,
    TipAmount_0,
    TipAmount_1,
    TipAmount_2,
    TipAmount_3,
    TipAmount_4,
};

// One interior object of the table.
struct InteriorInfo {
    InteriorItemType ItemType = InteriorItemType::None;
    std::vector<int> FirstDetail;   // the bonus at level L, index L − 1
    std::vector<int> SecondDetail;  // seconds of the upgrade from L to L + 1, index L
    std::vector<int> PriceInCoins;
    std::vector<int> PriceInDiamonds;

    void MultiplyPrices(float multiplier);

    static void Describe(engine::Fields<InteriorInfo>& fields);
};

// The design table "InteriorInfoList" of a map, in the order the upgrade menu shows it.
struct InteriorInfoList {
    std::vector<InteriorInfo> InteriorInfos;

    void Clone(const InteriorInfoList& cloneFrom) { InteriorInfos = cloneFrom.InteriorInfos; }
    void MultiplyPrices(float multiplier);

    static void Describe(engine::Fields<InteriorInfoList>& fields) {
        fields("InteriorInfos", &InteriorInfoList::InteriorInfos);
    }
};

}  // namespace data

ENGINE_ENUM(data::InteriorItemType, "None", "CustomerTime_0", "CustomerTime_1", "CustomerTime_2", "CustomerTime_3",
            "CustomerTime_4", "LevelTime_0", "LevelTime_1", "LevelTime_2", "LevelTime_3", "LevelTime_4", "TipAmount_0",
            "TipAmount_1", "TipAmount_2", "TipAmount_3", "TipAmount_4");
