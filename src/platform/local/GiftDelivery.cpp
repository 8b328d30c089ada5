#include "GiftDelivery.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/DatabaseService.h"

namespace local {

namespace {

using Json = nlohmann::json;

constexpr const char* kTradeGift = "trade";
constexpr int kCoinMoneyType = 0;

std::string TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<GiftDelivery::Reward> GiftDelivery::RewardOf(std::string_view type) {
    if (type == kTradeGift) return Reward{kCoinMoneyType, kTradeGiftCoins};
    return std::nullopt;
}

std::optional<GiftDelivery::Delivery> GiftDelivery::Prepare(std::string_view sender, std::string_view sentKey,
                                                            std::string_view json) {
    const Json gift = Json::parse(json, nullptr, false);
    if (!gift.is_object()) return std::nullopt;
    const std::string type = TextAt(gift, "type");
    const std::string receiver = TextAt(gift, "ftuid");
    const auto reward = RewardOf(type);
    if (!reward || receiver == sender || !services::DatabaseService::IsValidKey(receiver)) return std::nullopt;
    const Json received{
        {"type", type},
        {"ftuid", sender},
        {"value",
         {{"type", reward->moneyType}, {"amount", reward->amount}, {"isUnlimited", false}, {"isGiveAway", false}}}};
    return Delivery{receiver, fmt::format("{}-{}", sentKey, sender), received.dump()};
}

bool GiftDelivery::Deliver(CloudBackend& backend, std::string_view sender, std::string_view sentKey,
                           std::string_view json) {
    const auto delivery = Prepare(sender, sentKey, json);
    if (!delivery || !backend.User(delivery->receiver)) {
        engine::Log::Info("GiftDelivery: a sent gift was not deliverable");
        return false;
    }
    if (!backend.SetNode(fmt::format("rewards/received/{}/{}", delivery->receiver, delivery->key), delivery->json))
        return false;
    backend.RemoveNode(fmt::format("rewards/sent/{}/{}", sender, sentKey));
    return true;
}

}  // namespace local
