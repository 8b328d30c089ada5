#pragma once
// Sends a friend the plain "trade" gift through the cloud.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace online {

class IStorageService;

// Lives on a friend row's gift button. The write is not awaited: the cooldown starts whatever
// becomes of it.
class GiftSystem : public engine::Component {
public:
    static constexpr const char* kTradeGift = "trade";

    static void Describe(engine::Fields<GiftSystem>&) {}

    // `fromuid` is the sender's own id, which the cloud store knows already.
    void SendTradeGift(const std::string& fromuid, const std::string& fromtouid);

private:
    IStorageService* remoteStorage = nullptr;
};

}  // namespace online
