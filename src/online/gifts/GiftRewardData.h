#pragma once
// A gift a friend sent, as the backend delivers it to the receiver.

#include <string>

#include "data/records/CurrencyReward.h"
#include "engine/core/Fields.h"

namespace online {

// The gift's kind, the sender's user id and the reward it carries.
struct GiftRewardData {
    std::string type;
    std::string ftuid;
    data::CurrencyReward value;

    static void Describe(engine::Fields<GiftRewardData>& fields) {
        fields("type", &GiftRewardData::type)("ftuid", &GiftRewardData::ftuid)("value", &GiftRewardData::value);
    }
};

}  // namespace online
