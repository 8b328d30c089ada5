#pragma once
// The signed-in player's save as the cloud keeps it, as all code other than the cloud store sees it.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/BadgeDataList.h"
#include "data/records/DailyBonusInfo.h"
#include "data/records/LevelUnlockInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MissionList.h"
#include "data/records/PiggyBankData.h"
#include "data/records/ProfileInfo.h"
#include "data/records/ProgressInfo.h"
#include "data/records/SavedUpgradeObject.h"
#include "data/records/SerializableDictionary.h"
#include "data/records/UpgradeInfo.h"
#include "data/save/MoneyType.h"
#include "engine/core/Date.h"

namespace online {

// The running timed interior upgrades of the local save: when each started, in local time.
using InteriorUpgrades = data::SerializableDictionary<data::SavedUpgradeObject, engine::Date>;
// Balances by money kind, in the kinds' order.
using Consumables = std::map<data::MoneyType, int>;

// Filled once from the local save for an upload, or read from the cloud for a restore. Map ids
// are texts such as "Map02". The per-map setters add a map; the per-map getters are for maps
// whose Has answered true.
class IStorageData {
public:
    virtual ~IStorageData() = default;

    virtual bool HasProgressInfo() const = 0;
    virtual bool HasProfileInfo() const = 0;
    virtual bool HasMissionList() const = 0;
    virtual bool HasBadgeDataList() const = 0;
    virtual bool HasPiggyBankData() const = 0;
    virtual bool HasLevelUnlockInfo(std::string_view mapID) const = 0;
    virtual bool HasUpgradeInfo(std::string_view mapID) const = 0;
    virtual bool HasMapInfo(std::string_view mapID) const = 0;
    virtual bool HasUpgActiveObject(std::string_view mapID) const = 0;
    virtual bool HasDailyBonusInfo() const = 0;

    virtual void SetDailyBonusInfo(const data::DailyBonusInfo& dailyBonusInfo) = 0;
    virtual void SetDeviceID(std::string_view deviceID) = 0;
    virtual void SetExpPoints(int expPoints) = 0;
    virtual void SetExpLevels(int expLevel) = 0;
    virtual void SetCoins(int coins) = 0;
    virtual void SetDiamond(int diamonds) = 0;
    virtual void SetConsumables(const Consumables& consumables) = 0;
    virtual void SetProgressInfo(const data::ProgressInfo& progressInfo) = 0;
    virtual void SetProfileInfo(const data::ProfileInfo& profileInfo) = 0;
    virtual void SetPiggyBankData(const data::PiggyBankData& piggyBankData) = 0;
    virtual void SetMapPurchased(std::string_view mapID, bool purchased) = 0;
    virtual void SetLevelUnlockInfo(std::string_view mapID, const data::LevelUnlockInfo& levelUnlockInfo) = 0;
    virtual void SetUpgradeInfo(std::string_view mapID, const data::UpgradeInfo& upgradeInfo) = 0;
    virtual void SetMapInfo(std::string_view mapID, const data::MapInfo& mapInfo) = 0;
    virtual void SetBadgeDataList(const data::BadgeDataList& badgeDataList) = 0;
    virtual void SetMissionList(const data::MissionList& missionList) = 0;
    // Per map, the first entry of each interior type, as Unix seconds; maps 1 to 6 only.
    virtual void SetUpgActiveObject(const InteriorUpgrades& localUpgrades) = 0;

    virtual std::optional<data::DailyBonusInfo> GetDailyBonusInfo() const = 0;
    virtual std::optional<std::string> GetDeviceID() const = 0;
    virtual int GetExpPoints() const = 0;
    virtual int GetExpLevels() const = 0;
    virtual int GetCoins() const = 0;
    virtual int GetDiamond() const = 0;
    virtual Consumables GetConsumables() const = 0;
    virtual bool GetMapPurchased(std::string_view mapID) const = 0;
    virtual data::MapInfo GetMapInfo(std::string_view mapID) const = 0;
    virtual data::UpgradeInfo GetUpgradeInfo(std::string_view mapID) const = 0;
    virtual std::optional<data::ProgressInfo> GetProgressInfo() const = 0;
    virtual std::optional<data::ProfileInfo> GetProfileInfo() const = 0;
    virtual data::LevelUnlockInfo GetLevelUnlockInfo(std::string_view mapID) const = 0;
    virtual std::optional<data::PiggyBankData> GetPiggyBankData() const = 0;
    virtual std::optional<data::BadgeDataList> GetBadgeDataList() const = 0;
    virtual std::optional<data::MissionList> GetMissionList() const = 0;
    // The local save's interior upgrades with this map's cloud entries added, in local time.
    virtual InteriorUpgrades GetUpgActiveObject(std::string_view mapID) const = 0;
};

}  // namespace online
