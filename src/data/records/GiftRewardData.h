#pragma once
// A gift from a friend that waits in the player's inbox until it is claimed.

#include <string>

#include "data/records/CurrencyReward.h"
#include "data/records/SerializableDictionary.h"
#include "engine/core/Fields.h"

namespace data {

// One received gift: its kind ("trade" for a plain friend gift), the cloud id of the friend it
// concerns, and what it pays.
struct GiftRewardData {
    std::string type;
    std::string ftuid;
    CurrencyReward value;

    friend bool operator==(const GiftRewardData&, const GiftRewardData&) = default;

    static void Describe(engine::Fields<GiftRewardData>& fields) {
        fields("type", &GiftRewardData::type)("ftuid", &GiftRewardData::ftuid)("value", &GiftRewardData::value);
    }
};

// The inbox as saved: gift key (the gift's time stamp in the cloud) to gift, in arrival order.
using GiftRewardInbox = SerializableDictionary<std::string, GiftRewardData>;

}  // namespace data
