// The save facade's side of the cloud copy: the store service of the signed-in user, the cloud
// record built from the local save and written over it, and the upload gates.

#include <fmt/format.h>

#include <stdexcept>

#include "FirebaseRemoteTimeChecker.h"
#include "SaveManager.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/records/EpochTimeConverter.h"
#include "data/save/MapId.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/login/RemoteDiffResolver.h"
#include "online/storage/FirebaseStorageService.h"

namespace data {

namespace {

using online::IStorageData;
using online::QuorvexFirebaseAuthentication;
using Quorvex::Analytics::AnalyticsBroadcaster;

constexpr const char* kTimerObjectName = "RemoteUploadTimeChecker";

// No authentication object and an object without user info both come back as an empty optional, so
// callers have one case to test.
std::optional<services::AuthUser> SignedInUser() {
    auto* authentication = QuorvexFirebaseAuthentication::instance;
    if (!authentication || !authentication->HasUserInfo()) return std::nullopt;
    return authentication->GetUserInfo();
}

void SetUserProperty(const std::string& name, std::string_view value) {
    AnalyticsBroadcaster::SetUserProperties(name, value, nullptr, nullptr);
}

}  // namespace

// Brings remoteStorage into line with the current sign-in: a service whose Uid matches is kept, a
// mismatched one is dropped, and a new one is made when none is held and a user is present.
// Nothing here listens for sign-in changes; an account switch takes effect at the next call.
void SaveManager::InitStorageService() {
    const auto user = SignedInUser();
    // The cast gives null for an empty remoteStorage and also for a service of another type; a
    // service of another type is left in place whoever is signed in.
    auto* held = dynamic_cast<online::FirebaseStorageService*>(remoteStorage.get());
    // A service of a user who signed out, or of another user, must never write again.
    if (held && (!user || held->Uid() != user->uid)) remoteStorage.reset();
    // Must follow the reset above, so that one call replaces the service of user A by one for user
    // B.
    if (!remoteStorage && user) remoteStorage = std::make_shared<online::FirebaseStorageService>(*user);
}

// More than a query: asking may drop or create the service, so the answer holds for the user
// signed in at this moment.
bool SaveManager::HasStorageService() {
    InitStorageService();
    return remoteStorage != nullptr;
}

// The reference points into the object held by remoteStorage. Fetch it again rather than keeping
// it, since a later check may replace the service after a change of user.
online::IStorageService& SaveManager::GetStorageService() {
    if (!HasStorageService()) throw std::logic_error("Cannot GetStorageService without authentication!");
    return *remoteStorage;
}

// Builds the whole record afresh from the local save, so a part that is not set below is simply
// not in it. This method does not look at the synchronisation state; TryToUpload and
// UploadAfterPurchase do that before calling it.
void SaveManager::UploadUserData() {
    if (!HasStorageService()) {
        engine::Log::Warning("SaveManager - Sending saved data to Remote - Failed!");
        return;
    }
    engine::Log::Info("SaveManager - Sending saved data to Remote");
    online::IStorageService& storage = *remoteStorage;
    const auto record = storage.CreateEmptyData();
    record->SetDeviceID(GetDeviceID());
    record->SetExpLevels(GetExperienceLevel());
    record->SetExpPoints(GetExperiencePoints());
    record->SetCoins(GetMoneyCount(MoneyType::Coin));
    record->SetDiamond(GetMoneyCount(MoneyType::Diamond));
    online::Consumables consumables;
    // Relies on MoneyType running without gaps from 0 to Health; a kind declared after Health
    // would not be uploaded. Only counts above zero get an entry.
    for (int kind = 0; kind <= static_cast<int>(MoneyType::Health); ++kind) {
        const auto type = static_cast<MoneyType>(kind);
        if (const int count = GetMoneyCount(type); count > 0) consumables[type] = count;
    }
    record->SetConsumables(consumables);
    record->SetDailyBonusInfo(DailyBonusInfo(engine::Date::FromBinary(GetDailyBonusDate()), GetBonusIndex()));
    // Unreadable records count as absent, like missing ones.
    if (auto badges = GetTheObject<BadgeDataList>(kBadgeDataList)) record->SetBadgeDataList(*badges);
    if (auto piggy = GetTheObject<PiggyBankData>(kPiggyBankData)) record->SetPiggyBankData(*piggy);
    if (auto missions = GetTheObject<MissionList>(kDailyMissionList)) record->SetMissionList(*missions);
    if (auto progress = GetProgressInfo()) record->SetProgressInfo(*progress);
    if (auto profile = GetProfileInfo()) {
        record->SetProfileInfo(*profile);
        engine::Log::Info("Storage Data Upload: {}, {}", profile->TotalEarnedCoins, profile->TotalOrderedItems);
    }
    // Map numbers start at 1 and include kTotalMapCount. A map that is not purchased adds nothing
    // to the record, even if other local data exists for it.
    for (int map = 1; map <= MapId::kTotalMapCount; ++map) {
        const std::string mapID = MapId::Text(map);
        if (!GetIsMapPurchased(mapID)) continue;
        record->SetMapPurchased(mapID, true);
        if (auto unlock = GetLevelUnlockInfo(mapID)) record->SetLevelUnlockInfo(mapID, *unlock);
        if (auto upgrades = GetMapUpgradeInfo(mapID)) record->SetUpgradeInfo(mapID, *upgrades);
        // Map info is stored per version; OverrideUserData writes it back under the same
        // kMapInfoVersion, so the two must change together.
        if (auto info = GetMapInfo(mapID, kMapInfoVersion)) record->SetMapInfo(mapID, *info);
    }
    if (auto interior = GetTheObject<online::InteriorUpgrades>(kInteriorUpgradeActiveObjects))
        record->SetUpgActiveObject(*interior);
    storage.UploadUserData(*record);
    engine::Log::Info("SaveManager - Sending saved data to Remote - Done");
    // The flag limits the analytics property to the first upload; later ones return here.
    if (GetIsAuthenticatedUser()) return;
    SetUserProperty("Is_Authenticated", "true");
    SetIsAuthenticatedUser(true);
}

// Writes the cloud record over the local save step by step, with no rollback. Optional parts that
// the record lacks keep their local value, but map ownership follows the record strictly.
void SaveManager::OverrideUserData(const IStorageData& storageData) {
    engine::Log::Info("SaveManager - Setting saved data from Remote");
    SetExperiencePoints(storageData.GetExpPoints());
    SetExperienceLevel(storageData.GetExpLevels());
    SetMoneyCount(MoneyType::Coin, storageData.GetCoins());
    SetMoneyCount(MoneyType::Diamond, storageData.GetDiamond());
    for (const auto& [type, count] : storageData.GetConsumables()) SetMoneyCount(type, count);
    auto* common = CommonDataManager::Instance.Get();
    if (auto progress = storageData.GetProgressInfo()) {
        const engine::Date start = progress->appStartDate;
        // Zero padding keeps the text at eight digits for a four-digit year: 5 March 2024 becomes
        // 20240305.
        SetUserProperty("Install_Time", fmt::format("{:04}{:02}{:02}", start.Year(), start.Month(), start.Day()));
        SaveProgressInfo(progress);
        // Read back after the save, so the shared copy holds what the save now returns. Without a
        // CommonDataManager only the save is updated.
        if (common) common->commonProgressInfo = GetProgressInfo();
    }
    if (auto badges = storageData.GetBadgeDataList()) SaveTheObject(kBadgeDataList, *badges);
    if (auto piggy = storageData.GetPiggyBankData()) SaveTheObject(kPiggyBankData, *piggy);
    if (auto profile = storageData.GetProfileInfo()) {
        SaveProfileInfo(profile);
        if (common) common->profileInfo = GetProfileInfo();
    }
    if (auto missions = storageData.GetMissionList()) SaveTheObject(kDailyMissionList, *missions);
    // The record keeps the claim as UTC seconds; the daily bonus compares calendar days of the
    // device's local clock.
    if (auto bonus = storageData.GetDailyBonusInfo()) {
        // The conversion to local time can move the day: 84600 seconds is 23:30 UTC on 1 January
        // 1970, which is 01:30 on 2 January for a device two hours ahead.
        SetDailyBonusDate(EpochTimeConverter::FromUnixTime(bonus->bonusEpochTime).ToLocal().ToBinary());
        SetBonusIndex(bonus->bonusIndex);
    }
    // This key is shared by all maps, so it is cleared once before the loop. Clearing it inside
    // the loop would erase what an earlier map had just written; not clearing it would keep the
    // old local value when the record has none.
    DeleteKey(kInteriorUpgradeActiveObjects);
    for (int map = 1; map <= MapId::kTotalMapCount; ++map) {
        const std::string mapID = MapId::Text(map);
        if (!storageData.GetMapPurchased(mapID)) {
            // The record decides: a map it does not list as purchased loses its local data, even
            // if it was bought on this device.
            RemoveMapData(mapID);
            continue;
        }
        SaveIsMapPurchased(mapID, true);
        if (storageData.HasLevelUnlockInfo(mapID)) {
            LevelUnlockInfo unlock = storageData.GetLevelUnlockInfo(mapID);
            // Play counts are kept from this device and not taken from the record, so the local
            // info must be read before the save below replaces it. With no local info, each star
            // entry starts at zero: 40 entries in LevelStars give 40 zeros.
            const auto local = GetLevelUnlockInfo(mapID);
            unlock.PlayCountForStar = local ? local->PlayCountForStar : std::vector<int>(unlock.LevelStars.size(), 0);
            SaveLevelUnlockInfo(mapID, unlock);
        }
        if (storageData.HasUpgradeInfo(mapID)) SaveMapUpgradeInfo(mapID, storageData.GetUpgradeInfo(mapID));
        if (storageData.HasMapInfo(mapID)) SaveMapInfo(mapID, kMapInfoVersion, storageData.GetMapInfo(mapID));
        if (storageData.HasUpgActiveObject(mapID))
            SaveTheObject(kInteriorUpgradeActiveObjects, storageData.GetUpgActiveObject(mapID));
        // The reward date does not come from the record; it is set to the device's current time
        // for each restored map.
        SetMapRewardDate(mapID, engine::Clock::Now().ToBinary());
    }
    engine::Log::Info("SaveManager - Setting saved data from Remote - Done");
}

// Until the resolver marks the user data as synchronised, the call does nothing and the caller is
// not told.
void SaveManager::TryToUpload() {
    if (online::RemoteDiffResolver::userDataSynchroned) UploadUserData();
}

// Uses the resolver's own rule for purchases instead of the flag TryToUpload reads. True means
// that the upload was handed to the storage service, not that the cloud has confirmed it.
bool SaveManager::UploadAfterPurchase() {
    if (!HasStorageService()) return false;
    if (!online::RemoteDiffResolver::MayUploadAfterPurchase()) {
        engine::Log::Info("SaveManager - Upload after purchase held back: the cloud copy is not known yet");
        return false;
    }
    UploadUserData();
    return true;
}

// May be called repeatedly: while a checker is running, no second timer object is added.
void SaveManager::StartRemoteTimeChecker() {
    if (FirebaseRemoteTimeChecker::Running()) return;
    engine::Object& timer = engine::Scenes::Persistent().Root().AddChild(kTimerObjectName);
    timer.Add<FirebaseRemoteTimeChecker>();
}

}  // namespace data
