#pragma once
// The backend's delivery of friend gifts: a gift that a player writes among the sent gifts reaches
// the friend's received gifts, with what it pays.

#include <optional>
#include <string>
#include <string_view>

#include "CloudBackend.h"

namespace local {

// A sent gift names its receiver in "ftuid"; the received copy names its sender there instead,
// carries the reward of its kind under "value" and lies under a key made of the sent key and the
// sender's id, so that two senders' gifts of the same second never meet. Only a gift of a known
// kind, to an existing user other than the sender, is delivered; the sent record is then done with
// and removed.
class GiftDelivery {
public:
    struct Reward {
        int moneyType = 0;
        int amount = 0;
    };

    // The coins a friend's "trade" gift pays.
    static constexpr int kTradeGiftCoins = 50;

    // The reward of a gift kind; none for a kind the backend does not send.
    static std::optional<Reward> RewardOf(std::string_view type);
    // The received record and its key for a sent gift, or none when it is not deliverable.
    struct Delivery {
        std::string receiver;
        std::string key;
        std::string json;
    };
    static std::optional<Delivery> Prepare(std::string_view sender, std::string_view sentKey, std::string_view json);

    // Delivers the gift just written at rewards/sent/{sender}/{sentKey}; false when it was not.
    static bool Deliver(CloudBackend& backend, std::string_view sender, std::string_view sentKey,
                        std::string_view json);
};

}  // namespace local
