#pragma once
// One scheduled customer of a level: when it comes and what it orders. Copies share nothing.

#include <vector>

#include "data/tables/ItemData.h"

namespace level {

struct CustomerData {
    float CustomerCreationTime = 0;  // seconds of level time
    std::vector<data::ItemData> AcceptedItems;

    static void Describe(engine::Fields<CustomerData>& fields) {
        fields("CustomerCreationTime", &CustomerData::CustomerCreationTime)("AcceptedItems",
                                                                            &CustomerData::AcceptedItems);
    }
};

}  // namespace level
