/*
 * Hands the friend's id and the gift kind to the storage service, then logs the send whatever the
 * write's result; with no service, neither happens.
 */
#include "GiftSystem.h"

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/save/SaveManager.h"
#include "online/storage/IStorageService.h"

namespace online {

ENGINE_TYPE(GiftSystem);

void GiftSystem::SendTradeGift(const std::string&, const std::string& fromtouid) {
    if (!data::SaveManager::HasStorageService()) return;
    remoteStorage = &data::SaveManager::GetStorageService();
    remoteStorage->SetGift(fromtouid, kTradeGift);
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent("Send_Gift", "Gift_trade", 1);
}

}  // namespace online
