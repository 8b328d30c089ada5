/*
 * Stores and fetches a player's record, gifts, leaderboard entry and platform links in the
 * Firebase database. A record is filled in memory as a FirebaseStorageData, turned into short-key
 * JSON by ToJson and written below the user's id; RetrieveUserData brings it back through
 * FromJson. The small JSON readers throw Malformed, which FromJson and Guard turn into a refusal
 * of the whole value. Most Retrieve methods share ReadNode, which answers once and within a time
 * limit, while logged writes share LogWrite. OwnPath builds the paths that need the signed-in
 * user's id.
 */
#include "FirebaseStorageService.h"

#include <nlohmann/json.hpp>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/EnumName.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/DatabaseService.h"
#include "services/ServiceAnswers.h"

namespace online {

namespace {

using Json = nlohmann::json;
using Quorvex::Analytics::AnalyticsBroadcaster;
using services::DatabaseService;
using services::TaskOutcome;

// OwnPath appends the user's id to kUsers, kScores, kReceived, kSent and kRewards. kStats is read
// as it stands, since those figures belong to no single user.
constexpr const char* kUsers = "users";
constexpr const char* kScores = "leaderboards/leaderboard_weekly/scores";
constexpr const char* kStats = "leaderboards/leaderboard_weekly/stats";
constexpr const char* kReceived = "rewards/received";
constexpr const char* kSent = "rewards/sent";
constexpr const char* kRewards = "rewards";
constexpr const char* kTestNode = "deneme";
constexpr const char* kPlatforms = "platforms";
constexpr const char* kPlatformUid = "firebaseuid";
constexpr const char* kFacebookNetwork = "facebook";
constexpr const char* kGameServicesNetwork = "playservices";
// Serves both as the member name in a leaderboard entry and as the child the top query orders by,
// so the two cannot drift apart.
constexpr const char* kEarnCoin = "earnCoin";
constexpr const char* kNoUserLog = "FirebaseStorageService - Failed to retrieve user id";
// The most interior maps a record carries.
constexpr int kInteriorMapCount = 6;

// A member of the wrong form: the whole record is refused.
struct Malformed {};

// Treats a null member like an absent one, so the nulls ToJson writes read back as "no value". On
// anything but an object, find gives end, so a number or an array would look like a record with no
// members; callers run Object first to refuse those.
const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Accepts whole numbers that fit an int: 3.0 is refused because it is stored as a floating value,
// and 3000000000 because it exceeds INT32_MAX. Refusing is preferred to a silent cut to 32 bits,
// which would turn the latter into a negative count.
int Int(const Json& value) {
    if (!value.is_number_integer()) throw Malformed{};
    const auto number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) throw Malformed{};
    return static_cast<int>(number);
}

// The fallback covers an absent or null member only. A member that is there but is no int still
// throws.
int IntAt(const Json& object, const char* key, int missing = 0) {
    const Json* value = Member(object, key);
    return value ? Int(*value) : missing;
}

int64_t LongAt(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return 0;
    if (!value->is_number_integer()) throw Malformed{};
    return value->get<int64_t>();
}

bool BoolAt(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return false;
    if (!value->is_boolean()) throw Malformed{};
    return value->get<bool>();
}

std::string TextAt(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return {};
    if (!value->is_string()) throw Malformed{};
    return value->get<std::string>();
}

// Returns its own argument, so it can wrap a value inline, as in a loop over items(), without a
// copy or a dangling temporary.
const Json& Object(const Json& value) {
    if (!value.is_object()) throw Malformed{};
    return value;
}

// An absent list reads as an empty one. A null item becomes 0 instead of being dropped, because
// the position carries the meaning: [3,null,1] gives 3, 0, 1, and the third number stays third.
std::vector<int> Ints(const Json* value) {
    if (!value) return {};
    if (!value->is_array()) throw Malformed{};
    std::vector<int> ints;
    for (const Json& item : *value) ints.push_back(item.is_null() ? 0 : Int(item));
    return ints;
}

// An absent or empty text gives a default date, while a text that is no ISO date refuses the
// record. Dates are handed on in local time, like those of LocalFromUnix.
engine::Date DateAt(const Json& object, const char* key) {
    const std::string text = TextAt(object, key);
    if (text.empty()) return {};
    const auto date = engine::Date::ParseIso(text);
    if (!date) throw Malformed{};
    return date->ToLocal();
}

engine::Date LocalFromUnix(int64_t seconds) {
    return engine::Date::FromUnixSeconds(seconds).ToLocal();
}

// The nested records in their short-key JSON forms.
Json Encode(const data::ProgressInfo& info) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object. The
    // keys are the stored format: ProgressOf must use the same ones, and a renamed key makes
    // records already stored read as defaults.
    return {{"compLvl", info.CompletedLevelCounts},
            {"tStar", info.TotalStarCounts},
            {"appStartDate", info.appStartDate.ToIso()},
            {"pCountExp", info.PlayCountForExp},
            {"referrer", info.ReferrerID},
            {"isPurchaser", info.isPurchaser}};
}

// Members that are missing fall back to empty lists, 0, false or a default date, so an older or
// shorter record still loads. Only a member of the wrong type throws.
data::ProgressInfo ProgressOf(const Json& json) {
    Object(json);
    data::ProgressInfo info;
    info.CompletedLevelCounts = Ints(Member(json, "compLvl"));
    info.TotalStarCounts = Ints(Member(json, "tStar"));
    info.appStartDate = DateAt(json, "appStartDate");
    info.PlayCountForExp = IntAt(json, "pCountExp");
    info.ReferrerID = TextAt(json, "referrer");
    info.isPurchaser = BoolAt(json, "isPurchaser");
    return info;
}

Json Encode(const data::ProfileInfo& info) {
    return {{"tCoins", info.TotalEarnedCoins},
            {"tOrders", info.TotalOrderedItems},
            {"tStars", info.TotalStars},
            {"tHCustomers", info.TotalHappyCustomers}};
}

data::ProfileInfo ProfileOf(const Json& json) {
    Object(json);
    // Filled by position, so these four must follow the order of the fields in ProfileInfo.
    return {IntAt(json, "tCoins"), IntAt(json, "tOrders"), IntAt(json, "tStars"), IntAt(json, "tHCustomers")};
}

Json Encode(const data::MissionList& list) {
    // Started as an explicit array so that a list without achievements is written as [] and not as
    // null.
    Json missions = Json::array();
    for (const auto& achievement : list.achievements)
        missions.push_back({{"id", achievement.id},
                            {"val", achievement.currentValue},
                            {"key", achievement.key},
                            {"reset_key", achievement.reset_key},
                            {"stat", static_cast<int>(achievement.status)},
                            {"time", achievement.achievementTime},
                            {"dayIndex", achievement.dayIndex}});
    return {{"progress", list.missionWeeklyProgress}, {"missions", missions}};
}

// A missing mission list leaves the weekly progress standing with no achievements. One bad
// mission, a null item included, refuses the lot.
data::MissionList MissionsOf(const Json& json) {
    Object(json);
    data::MissionList list;
    list.missionWeeklyProgress = IntAt(json, "progress");
    const Json* missions = Member(json, "missions");
    if (!missions) return list;
    if (!missions->is_array()) throw Malformed{};
    for (const Json& item : *missions) {
        Object(item);
        data::Achievement achievement;
        achievement.id = TextAt(item, "id");
        achievement.currentValue = IntAt(item, "val");
        achievement.key = TextAt(item, "key");
        achievement.reset_key = TextAt(item, "reset_key");
        const int status = IntAt(item, "stat");
        // Checked before the cast, so that no status outside the enumeration gets into the game's
        // data: -1 or a number above CLAIMED refuses the record.
        if (status < 0 || status > static_cast<int>(data::Achievement::Status::CLAIMED)) throw Malformed{};
        achievement.status = static_cast<data::Achievement::Status>(status);
        achievement.achievementTime = LongAt(item, "time");
        achievement.dayIndex = IntAt(item, "dayIndex");
        list.achievements.push_back(std::move(achievement));
    }
    return list;
}

Json Encode(const data::BadgeDataList& list) {
    // Two levels of objects: map, then badge name, then whether it was claimed. Both start as
    // explicit objects, so a map without badges is kept as {} here.
    Json outer = Json::object();
    for (const auto& [map, badges] : list.claimedMapBadges) {
        Json inner = Json::object();
        for (const auto& [name, claimed] : badges) inner[name] = claimed;
        outer[map] = inner;
    }
    return {{"claimedMapBadges", outer}};
}

data::BadgeDataList BadgesOf(const Json& json) {
    Object(json);
    data::BadgeDataList list;
    const Json* outer = Member(json, "claimedMapBadges");
    if (!outer) return list;
    for (const auto& [map, badges] : Object(*outer).items()) {
        data::SerializableDictionary<std::string, bool> inner;
        for (const auto& [name, claimed] : Object(badges).items()) {
            // Tested on the value itself, so a null flag is refused here, unlike in BoolAt, where
            // null reads as false.
            if (!claimed.is_boolean()) throw Malformed{};
            inner.Add(name, claimed.get<bool>());
        }
        list.claimedMapBadges.Add(map, std::move(inner));
    }
    return list;
}

Json Encode(const data::PiggyBankData& piggy) {
    return {{"PiggyBankEndDate", piggy.PiggyBankEndDate.ToIso()},
            {"PiggyBankIndex", piggy.PiggyBankIndex},
            {"CollectedDiamonds", piggy.CollectedDiamonds}};
}

data::PiggyBankData PiggyOf(const Json& json) {
    Object(json);
    data::PiggyBankData piggy;
    piggy.PiggyBankEndDate = DateAt(json, "PiggyBankEndDate");
    piggy.PiggyBankIndex = IntAt(json, "PiggyBankIndex");
    piggy.CollectedDiamonds = IntAt(json, "CollectedDiamonds");
    return piggy;
}

// The statistics' fields and their keys, in order.
constexpr std::pair<int data::MapInfo::*, const char*> kMapInfoInts[] = {
    {&data::MapInfo::CompletedLevelCount, "compLvlCt"},
    {&data::MapInfo::TotalStarCount, "tStarCt"},
    {&data::MapInfo::TotalServedCustomers, "tServCus"},
    {&data::MapInfo::EarnedMoney, "earnedMoney"},
    {&data::MapInfo::SpentCoinsToSlotUpgrade, "spentCSUpg"},
    {&data::MapInfo::SpentCoinsToItemUpgrade, "spentCIUpg"},
    {&data::MapInfo::SpentCoinsToInteriorUpgrade, "spentCIntUpg"},
    {&data::MapInfo::SpentDiamondsToSlotUpgrade, "spentDSUpg"},
    {&data::MapInfo::SpentDiamondsToItemUpgrade, "spentDIUpg"},
    {&data::MapInfo::SpentDiamondsToInteriorUpgrade, "spentDIntUpg"},
    {&data::MapInfo::UpgradedSlotCount, "upgSCt"},
    {&data::MapInfo::UpgradedItemCount, "upgICt"},
    {&data::MapInfo::UpgradedInteriorCount, "upgIntCt"},
};

// One table of member pointers drives both directions: Encode writes each field under its key and
// MapInfoOf reads it back. A new int statistic needs a single new row, and the two cannot disagree
// about a key.
Json Encode(const data::MapInfo& info) {
    Json json = Json::object();
    for (const auto& [field, key] : kMapInfoInts) json[key] = info.*field;
    json["starCtLvls"] = info.StarCountForLevels;
    return json;
}

data::MapInfo MapInfoOf(const Json& json) {
    Object(json);
    data::MapInfo info;
    for (const auto& [field, key] : kMapInfoInts) info.*field = IntAt(json, key);
    // Assigned only when the member is there, so that without it the list MapInfo starts with is
    // kept. The counters above are overwritten with 0 instead.
    if (const Json* stars = Member(json, "starCtLvls")) info.StarCountForLevels = Ints(stars);
    return info;
}

data::LevelUnlockInfo UnlockOf(const Json& json) {
    Object(json);
    // The constructor's list is replaced at once by the stored stars, or by an empty list when
    // there are none.
    data::LevelUnlockInfo info(0);
    info.LevelStars = Ints(Member(json, "lvlStars"));
    return info;
}

data::UpgradeInfo UpgradeOf(const Json& json) {
    Object(json);
    data::UpgradeInfo info;
    if (const Json* values = Member(json, "upgV"))
        for (const auto& [key, level] : Object(*values).items()) info.UpgradeValues.Add(key, Int(level));
    return info;
}

// Uses the position in the name list as the enumerator's value, so the names must follow
// enumerators numbered from 0 without gaps: the name at position 2 gives the value 2. An unknown
// name gives nullopt, not an error, and the caller decides.
std::optional<data::MoneyType> MoneyTypeOf(std::string_view name) {
    const auto names = engine::EnumNames<data::MoneyType>::Get();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<data::MoneyType>(found - names.begin());
}

// The map number of a map id text: Map03 gives 3; 0 for a text of another form.
int MapNumberOf(std::string_view mapID) {
    // Map12 gives 1 * 10 + 2 = 12. Map3 is too short and gives 0, and Map00 also comes out as 0,
    // so MapsOf refuses it like a text of another form.
    if (mapID.size() != 5 || mapID.substr(0, 3) != "Map") return 0;
    const char tens = mapID[3], ones = mapID[4];
    // The cast is needed because isdigit is undefined for negative values, which a plain char may
    // hold for a byte outside ASCII.
    if (!isdigit(static_cast<unsigned char>(tens)) || !isdigit(static_cast<unsigned char>(ones))) return 0;
    return (tens - '0') * 10 + (ones - '0');
}

// Reads a map-keyed object member; a map id of another form refuses the record.
template <class T, class Read>
std::map<std::string, T> MapsOf(const Json& record, const char* key, Read read) {
    std::map<std::string, T> maps;
    const Json* member = Member(record, key);
    if (!member) return maps;
    for (const auto& [mapID, value] : Object(*member).items()) {
        // The id is tested before the null check, so a bad id refuses the record even when its
        // value is null. A good id with null is passed over and gets no entry, and the matching
        // Has method then answers false.
        if (MapNumberOf(mapID) == 0) throw Malformed{};
        if (value.is_null()) continue;
        maps.emplace(mapID, read(value));
    }
    return maps;
}

}  // namespace

// The record in memory. Optionals and map entries keep "never set" apart from "set to a default":
// the Has methods ask for presence, while the map getters hand out a default value for an unknown
// map. Setters for single values overwrite; those for one map keep the first value given.
class FirebaseStorageService::FirebaseStorageData final : public IStorageData {
public:
    std::string deviceID;
    // Fixed slots: 0 is the experience level, 1 the experience points, 2 the coins and 3 the
    // diamonds. The order is part of the stored format, and UploadSummaryData writes slots 2 and 3
    // by number.
    Summary summary{};
    Consumables consumables;
    std::optional<data::ProgressInfo> progressInfo;
    std::optional<data::ProfileInfo> profileInfo;
    std::optional<data::MissionList> missionList;
    std::optional<data::BadgeDataList> badgeDataList;
    std::optional<data::PiggyBankData> piggyBankData;
    std::map<std::string, data::MapInfo> mapInfoDic;
    std::map<std::string, bool> mapPurchaseDic;
    std::map<std::string, data::LevelUnlockInfo> mapLevelUnlockDic;
    std::map<std::string, data::UpgradeInfo> mapUpgradeInfo;
    std::optional<data::DailyBonusInfo> dailyBonusInfo;
    std::map<std::string, std::vector<std::pair<std::string, int64_t>>> upgActiveObjectDic;
    // Kept beside the text so that an id that was set, even to an empty text, differs from one
    // that never was; ToJson writes null for the latter.
    bool hasDeviceID = false;

    bool HasProgressInfo() const override { return progressInfo.has_value(); }
    bool HasProfileInfo() const override { return profileInfo.has_value(); }
    bool HasMissionList() const override { return missionList.has_value(); }
    bool HasBadgeDataList() const override { return badgeDataList.has_value(); }
    bool HasPiggyBankData() const override { return piggyBankData.has_value(); }
    bool HasLevelUnlockInfo(std::string_view mapID) const override { return Has(mapLevelUnlockDic, mapID); }
    bool HasUpgradeInfo(std::string_view mapID) const override { return Has(mapUpgradeInfo, mapID); }
    bool HasMapInfo(std::string_view mapID) const override { return Has(mapInfoDic, mapID); }
    bool HasUpgActiveObject(std::string_view mapID) const override { return Has(upgActiveObjectDic, mapID); }
    bool HasDailyBonusInfo() const override { return dailyBonusInfo.has_value(); }

    void SetDailyBonusInfo(const data::DailyBonusInfo& info) override { dailyBonusInfo = info; }
    void SetDeviceID(std::string_view id) override {
        deviceID = std::string(id);
        hasDeviceID = true;
    }
    void SetExpPoints(int value) override { summary[1] = value; }
    void SetExpLevels(int value) override { summary[0] = value; }
    void SetCoins(int value) override { summary[2] = value; }
    void SetDiamond(int value) override { summary[3] = value; }
    void SetConsumables(const Consumables& counts) override {
        // The new counts replace the old set instead of merging with it, and counts of 0 or less
        // are left out. Setting 5 of one type and 0 of another stores just the first, even if the
        // second was held before.
        consumables.clear();
        for (const auto& [type, count] : counts)
            if (count > 0) consumables[type] = count;
    }
    void SetProgressInfo(const data::ProgressInfo& info) override { progressInfo = info; }
    void SetProfileInfo(const data::ProfileInfo& info) override { profileInfo = info; }
    void SetPiggyBankData(const data::PiggyBankData& piggy) override { piggyBankData = piggy; }
    void SetMapPurchased(std::string_view mapID, bool purchased) override {
        // try_emplace leaves an existing entry alone, so a second call for the same map changes
        // nothing. The setters for unlocks, upgrades and map statistics below behave alike;
        // filling a record anew takes a new record.
        mapPurchaseDic.try_emplace(std::string(mapID), purchased);
    }
    void SetLevelUnlockInfo(std::string_view mapID, const data::LevelUnlockInfo& info) override {
        mapLevelUnlockDic.try_emplace(std::string(mapID), info);
    }
    void SetUpgradeInfo(std::string_view mapID, const data::UpgradeInfo& info) override {
        mapUpgradeInfo.try_emplace(std::string(mapID), info);
    }
    void SetMapInfo(std::string_view mapID, const data::MapInfo& info) override {
        mapInfoDic.try_emplace(std::string(mapID), info);
    }
    void SetBadgeDataList(const data::BadgeDataList& list) override { badgeDataList = list; }
    void SetMissionList(const data::MissionList& list) override { missionList = list; }
    void SetUpgActiveObject(const InteriorUpgrades& localUpgrades) override {
        // Regroups the flat list by map, one pass for each map from 1 to kInteriorMapCount.
        // Upgrades of a map outside that range are not carried into the record.
        for (int map = 1; map <= kInteriorMapCount; ++map) {
            std::vector<std::pair<std::string, int64_t>> entries;
            for (const auto& [key, started] : localUpgrades) {
                if (key.mapID != map) continue;
                const std::string& typeName = key.typeName;
                // The type name becomes a JSON key in ToJson, so it must be unique within a map.
                // When two upgrades of one map share a type name, the first one's start time is
                // kept.
                const bool seen = std::ranges::any_of(entries, [&](const auto& e) { return e.first == typeName; });
                if (!seen) entries.emplace_back(key.typeName, started.ToUnixSeconds());
            }
            // A map with nothing running gets no entry, so HasUpgActiveObject stays false for it.
            // An entry set by an earlier call is left as it was.
            if (!entries.empty()) upgActiveObjectDic[data::MapId::Text(map)] = std::move(entries);
        }
    }

    std::optional<data::DailyBonusInfo> GetDailyBonusInfo() const override { return dailyBonusInfo; }
    std::optional<std::string> GetDeviceID() const override {
        return hasDeviceID ? std::optional(deviceID) : std::nullopt;
    }
    int GetExpPoints() const override { return summary[1]; }
    int GetExpLevels() const override { return summary[0]; }
    int GetCoins() const override { return summary[2]; }
    int GetDiamond() const override { return summary[3]; }
    Consumables GetConsumables() const override { return consumables; }
    bool GetMapPurchased(std::string_view mapID) const override {
        const auto found = mapPurchaseDic.find(std::string(mapID));
        return found != mapPurchaseDic.end() && found->second;
    }
    data::MapInfo GetMapInfo(std::string_view mapID) const override { return Value(mapInfoDic, mapID); }
    data::UpgradeInfo GetUpgradeInfo(std::string_view mapID) const override { return Value(mapUpgradeInfo, mapID); }
    std::optional<data::ProgressInfo> GetProgressInfo() const override { return progressInfo; }
    std::optional<data::ProfileInfo> GetProfileInfo() const override { return profileInfo; }
    data::LevelUnlockInfo GetLevelUnlockInfo(std::string_view mapID) const override {
        return Value(mapLevelUnlockDic, mapID);
    }
    std::optional<data::PiggyBankData> GetPiggyBankData() const override { return piggyBankData; }
    std::optional<data::BadgeDataList> GetBadgeDataList() const override { return badgeDataList; }
    std::optional<data::MissionList> GetMissionList() const override { return missionList; }
    // Starts from the upgrades in the local save, for all maps, and adds those the record holds
    // for this one map. With no entry for the map the result is the local set alone. Nothing is
    // written back to the save here.
    InteriorUpgrades GetUpgActiveObject(std::string_view mapID) const override {
        InteriorUpgrades upgrades =
            data::SaveManager::GetTheObject<InteriorUpgrades>(data::SaveManager::kInteriorUpgradeActiveObjects)
                .value_or(InteriorUpgrades{});
        const auto found = upgActiveObjectDic.find(std::string(mapID));
        if (found == upgActiveObjectDic.end()) return upgrades;
        // The stored key holds just the type name, so the map number is taken from the id again:
        // Map03 yields 3. Seconds become local dates, undoing ToUnixSeconds except for fractions
        // of a second.
        for (const auto& [typeName, seconds] : found->second)
            upgrades.Add(data::SavedUpgradeObject(MapNumberOf(mapID), typeName), LocalFromUnix(seconds));
        return upgrades;
    }

private:
    template <class Map>
    static bool Has(const Map& map, std::string_view mapID) {
        // The maps compare with plain std::less on strings, which takes no string_view, hence the
        // temporary string.
        return map.contains(std::string(mapID));
    }
    template <class Map>
    static typename Map::mapped_type Value(const Map& map, std::string_view mapID) {
        // Looks up without operator[], which would insert an entry and make a later Has answer
        // true. An unknown map gives a default-made value.
        const auto found = map.find(std::string(mapID));
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }
};

namespace {

template <class T>
Json Optional(const std::optional<T>& value) {
    // An empty optional becomes JSON null, which Member later reads as absent. The right Encode is
    // picked by the type of the value.
    return value ? Encode(*value) : Json();
}

template <class T, class Write>
Json Maps(const std::map<std::string, T>& maps, Write write) {
    Json json = Json::object();
    for (const auto& [mapID, value] : maps) json[mapID] = write(value);
    return json;
}

}  // namespace

// Members without a value are written as null and empty maps as empty objects; the database
// keeps neither.
std::string FirebaseStorageService::ToJson(const IStorageData& base) {
    // Throws std::bad_cast for any other implementation of IStorageData. Records from
    // CreateEmptyData and FromJson are of the right type.
    const auto& data = dynamic_cast<const FirebaseStorageData&>(base);
    Json json = Json::object();
    json["devID"] = data.hasDeviceID ? Json(data.deviceID) : Json();
    // Written as an array in slot order, which is what makes the paths sum/2 and sum/3 point at
    // coins and diamonds.
    json["sum"] = data.summary;
    Json consumables = Json::object();
    // Keyed by the enumerator's name, not its number, so reordering the enumeration leaves stored
    // counts readable. Renaming an enumerator does not: FromJson would no longer know the old name
    // and would pass over its count.
    for (const auto& [type, count] : data.consumables) consumables[data::EnumName(type)] = count;
    json["cns"] = consumables;
    json["pInf"] = Optional(data.progressInfo);
    json["proInfo"] = Optional(data.profileInfo);
    json["mLi"] = Optional(data.missionList);
    json["bLi"] = Optional(data.badgeDataList);
    json["pig"] = Optional(data.piggyBankData);
    json["mInf"] = Maps(data.mapInfoDic, [](const data::MapInfo& info) { return Encode(info); });
    json["mPurc"] = Maps(data.mapPurchaseDic, [](bool purchased) { return Json(purchased); });
    json["mUnl"] = Maps(data.mapLevelUnlockDic, [](const data::LevelUnlockInfo& info) {
        return Json{{"lvlStars", info.LevelStars}};
    });
    json["mUpg"] = Maps(data.mapUpgradeInfo, [](const data::UpgradeInfo& info) {
        Json values = Json::object();
        for (const auto& [key, level] : info.UpgradeValues) values[key] = level;
        return Json{{"upgV", values}};
    });
    json["dBon"] = data.dailyBonusInfo ? Json{{"bDate", data.dailyBonusInfo->bonusEpochTime},
                                              {"bIndx", data.dailyBonusInfo->bonusIndex}}
                                       : Json();
    json["upgObj"] = Maps(data.upgActiveObjectDic, [](const auto& entries) {
        // The list of pairs turns into an object from type name to start time, the form FromJson
        // expects back.
        Json types = Json::object();
        for (const auto& [typeName, seconds] : entries) types[typeName] = seconds;
        return types;
    });
    return json.dump();
}

// All or nothing: text that does not parse, a top level that is no object, or one member of the
// wrong form gives nullptr, and the half-filled record is dropped with its unique_ptr. Members
// that are absent are no error and leave their field unset.
std::unique_ptr<IStorageData> FirebaseStorageService::FromJson(std::string_view text) {
    // The false turns parse exceptions off; bad text comes back as a discarded value, which the
    // next line catches.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    auto data = std::make_unique<FirebaseStorageData>();
    try {
        if (const Json* id = Member(json, "devID")) {
            if (!id->is_string()) throw Malformed{};
            data->SetDeviceID(id->get<std::string>());
        }
        const std::vector<int> summary = Ints(Member(json, "sum"));
        // Copies as many numbers as both sides have. [5,120] sets level 5 and 120 points and
        // leaves coins and diamonds at 0, while numbers past the last slot are ignored.
        for (size_t i = 0; i < data->summary.size() && i < summary.size(); ++i) data->summary[i] = summary[i];
        if (const Json* consumables = Member(json, "cns"))
            for (const auto& [name, count] : Object(*consumables).items()) {
                const auto type = MoneyTypeOf(name);
                // Read before the type is looked at, so a count of the wrong form refuses the
                // record even under an unknown name. An unknown name with a proper count is passed
                // over.
                const int value = Int(count);
                if (type) data->consumables[*type] = value;
            }
        if (const Json* member = Member(json, "pInf")) data->progressInfo = ProgressOf(*member);
        if (const Json* member = Member(json, "proInfo")) data->profileInfo = ProfileOf(*member);
        if (const Json* member = Member(json, "mLi")) data->missionList = MissionsOf(*member);
        if (const Json* member = Member(json, "bLi")) data->badgeDataList = BadgesOf(*member);
        if (const Json* member = Member(json, "pig")) data->piggyBankData = PiggyOf(*member);
        data->mapInfoDic = MapsOf<data::MapInfo>(json, "mInf", MapInfoOf);
        data->mapPurchaseDic = MapsOf<bool>(json, "mPurc", [](const Json& value) {
            if (!value.is_boolean()) throw Malformed{};
            return value.get<bool>();
        });
        data->mapLevelUnlockDic = MapsOf<data::LevelUnlockInfo>(json, "mUnl", UnlockOf);
        data->mapUpgradeInfo = MapsOf<data::UpgradeInfo>(json, "mUpg", UpgradeOf);
        if (const Json* bonus = Member(json, "dBon")) {
            Object(*bonus);
            data::DailyBonusInfo info;
            info.bonusEpochTime = LongAt(*bonus, "bDate");
            // A bonus without an index counts as index 1, not 0 as with the other numbers.
            info.bonusIndex = IntAt(*bonus, "bIndx", 1);
            data->dailyBonusInfo = info;
        }
        using Entries = std::vector<std::pair<std::string, int64_t>>;
        data->upgActiveObjectDic = MapsOf<Entries>(json, "upgObj", [](const Json& types) {
            Entries entries;
            for (const auto& [typeName, seconds] : Object(types).items()) {
                if (!seconds.is_number_integer()) throw Malformed{};
                entries.emplace_back(typeName, seconds.get<int64_t>());
            }
            return entries;
        });
    } catch (const Malformed&) {
        return nullptr;
    } catch (const Json::exception&) {
        return nullptr;
    }
    return data;
}

FirebaseStorageService::FirebaseStorageService(services::AuthUser firebaseUser)
    : firebaseUser(std::move(firebaseUser)) {}

FirebaseStorageService::~FirebaseStorageService() {
    life_->alive = false;
}

std::unique_ptr<IStorageData> FirebaseStorageService::CreateEmptyData() const {
    return std::make_unique<FirebaseStorageData>();
}

// Logs and returns kNoUserId when there is no user, so callers get a text in any case.
// RetrieveSummary recognises that value and does not look it up.
std::string FirebaseStorageService::GetUserID() const {
    if (!firebaseUser.uid.empty()) return firebaseUser.uid;
    engine::Log::Error(kNoUserLog);
    return kNoUserId;
}

// Builds prefix, uid and, if given, the part below: kUsers with devID and a uid of abc gives
// users/abc/devID. Without a usable uid it logs and returns nullopt, which the callers treat as a
// failed operation. An empty second argument names the whole node of that user.
std::optional<std::string> FirebaseStorageService::OwnPath(std::string_view prefix, std::string_view below) const {
    if (firebaseUser.uid.empty() || !DatabaseService::IsValidKey(firebaseUser.uid)) {
        engine::Log::Error(kNoUserLog);
        return std::nullopt;
    }
    std::string path = fmt::format("{}/{}", prefix, firebaseUser.uid);
    if (!below.empty()) path += fmt::format("/{}", below);
    return path;
}

namespace {

// The log lines of one kind of read.
struct ReadLogs {
    // Plain pointers, copied into callbacks that run after the Retrieve call has returned, so they
    // must point at string literals or other text that lasts as long.
    const char* item;
    const char* done;
    const char* missing;
    const char* failed;
    bool failureIsError = false;
};

void LogFailure(const ReadLogs& logs) {
    if (logs.failureIsError)
        engine::Log::Error(logs.failed);
    else
        engine::Log::Info(logs.failed);
}

// Reads a node into a T and answers once: found, missing, or failed (also when the node does not
// read as a T, or when no answer came in time).
template <class T>
void ReadNode(std::optional<std::string> path, ReadLogs logs, std::function<std::optional<T>(const Json&)> parse,
              IStorageService::Callback<T> callback) {
    // Shared by the database's answer and the time watch below; whichever comes first takes the
    // callback. There is no lock, so both have to run on the same thread.
    auto pending = std::make_shared<IStorageService::Callback<T>>(std::move(callback));
    auto answer = [pending](CloudRead<T> read) {
        if (!*pending) return;
        // Taken out and cleared before the call: a moved-from std::function is not certain to be
        // empty, and the callback may itself lead to another answer. From here on further answers
        // find nothing to call.
        auto call = std::move(*pending);
        *pending = nullptr;
        call(std::move(read));
    };
    auto* database = DatabaseService::Get();
    if (!path || !database) {
        LogFailure(logs);
        // Posted rather than called directly, so the caller does not get its answer from inside
        // its own Retrieve call.
        return services::ServiceAnswers::Post([answer] { answer({}); });
    }
    database->Get(*path, [logs, parse, answer](TaskOutcome outcome, std::optional<std::string> json) {
        if (outcome != TaskOutcome::Completed) {
            LogFailure(logs);
            return answer({});
        }
        // Completed without text means that the node does not exist. That is an answer of its own,
        // Missing, and lets callers tell a new player from a failed connection.
        if (!json) {
            engine::Log::Info(logs.missing);
            return answer({ReadState::Missing, std::nullopt});
        }
        // Counts the bytes of the raw text, before it is known whether the text can be read.
        AnalyticsBroadcaster::LogCustomEvent("Download_Data_Size", logs.item, static_cast<float>(json->size()));
        const Json parsed = Json::parse(*json, nullptr, false);
        std::optional<T> value;
        // Text that does not parse leaves value empty and so takes the same failure path as a node
        // that parse refuses.
        if (!parsed.is_discarded()) value = parse(parsed);
        if (!value) {
            LogFailure(logs);
            return answer({});
        }
        engine::Log::Info(logs.done);
        answer({ReadState::Found, std::move(value)});
    });
    const double deadline = engine::Time::RealNow() + FirebaseStorageService::kReadTimeoutSeconds;
    // Made before the function is assigned, since the lambda needs a pointer to itself to post
    // itself again. It holds only a weak one: a strong one would form a cycle and never be freed.
    // The posted closures hold the strong pointer, so the watch lives exactly as long as one of
    // them is waiting.
    auto watch = std::make_shared<std::function<void()>>();
    *watch = [pending, answer, deadline, logs, weak = std::weak_ptr(watch)] {
        if (!*pending) return;
        // Before the deadline the watch just posts itself again and looks once more at the next
        // turn. Once an answer has been given, the check above ends the chain.
        if (engine::Time::RealNow() < deadline) {
            if (auto again = weak.lock()) services::ServiceAnswers::Post([again] { (*again)(); });
            return;
        }
        // Time is up: the caller gets the failed answer now. If the database still replies later,
        // its callback logs as usual but finds no callback left to call.
        LogFailure(logs);
        answer({});
    };
    services::ServiceAnswers::Post([watch] { (*watch)(); });
}

// Runs a throwing reader and turns its refusal into nullopt, so that no exception leaves the
// database's callback. ReadNode then reports the node as failed.
template <class T>
std::optional<T> Guard(const std::function<T(const Json&)>& read, const Json& json) {
    try {
        return read(json);
    } catch (const Malformed&) {
    } catch (const Json::exception&) {
    }
    return std::nullopt;
}

LeaderboardEntry EntryOf(const Json& json) {
    Object(json);
    // An entry without a name or a coin count is still valid, with an empty name and 0 coins. A
    // member of the wrong type throws, so callers go through Guard.
    return {IntAt(json, "avatarIndex"), TextAt(json, "userName"), IntAt(json, kEarnCoin)};
}

// Writes a node and reports the outcome to the log alone; the caller is not told. The two messages
// are held as pointers until the write ends, so they must be literals. With no path or no database
// nothing is sent and the failure line is logged at once.
void LogWrite(std::optional<std::string> path, std::string json, const char* done, const char* failed) {
    auto* database = DatabaseService::Get();
    if (!path || !database) return engine::Log::Error(failed);
    database->Set(*path, std::move(json), [done, failed](TaskOutcome outcome) {
        if (outcome == TaskOutcome::Completed)
            engine::Log::Info(done);
        else
            engine::Log::Error(failed);
    });
}

}  // namespace

// Reads the gifts waiting for this user. The key kept with each gift is the one
// DeleteOnRewardsData takes to remove it from the same node.
void FirebaseStorageService::RetrieveRewardsData(Callback<GiftMap> callback) {
    ReadNode<GiftMap>(
        OwnPath(kReceived),
        {"Rewards_Data", "FirebaseStorageService: Retrieving Rewards Data from remote - DONE",
         "FirebaseStorageService: Rewards Data is missing!", "FirebaseStorageService: RetreiveRewardsData has failed!"},
        [](const Json& json) {
            return Guard<GiftMap>(
                [](const Json& gifts) {
                    GiftMap map;
                    for (const auto& [key, gift] : Object(gifts).items()) {
                        Object(gift);
                        const Json* value = Member(gift, "value");
                        data::CurrencyReward reward;
                        // A gift without a value keeps a default-made reward and stays in the
                        // list. Gifts are not judged one by one: a single malformed one refuses
                        // them all.
                        if (value) {
                            Object(*value);
                            const int type = IntAt(*value, "type");
                            // The number comes from the database and is cast to an enumerator, so
                            // anything outside 0 to Health is refused first.
                            if (type < 0 || type > static_cast<int>(data::MoneyType::Health)) throw Malformed{};
                            reward = data::CurrencyReward(static_cast<data::MoneyType>(type), IntAt(*value, "amount"),
                                                          BoolAt(*value, "isUnlimited"), BoolAt(*value, "isGiveAway"));
                        }
                        map.emplace_back(key,
                                         data::GiftRewardData{TextAt(gift, "type"), TextAt(gift, "ftuid"), reward});
                    }
                    return map;
                },
                json);
        },
        std::move(callback));
}

// Fetches the one member devID instead of the whole record. A value that is no text counts as a
// failure, not as missing, and failures of this read are logged as errors.
void FirebaseStorageService::RetrieveDeviceID(Callback<std::string> callback) {
    ReadNode<std::string>(
        OwnPath(kUsers, "devID"),
        {"Device_ID_Data", "FirebaseStorageService: Retrieving devID - DONE",
         "FirebaseStorageService: RetrieveDeviceID has failed! (Device ID is missing)",
         "FirebaseStorageService: RetrieveDeviceID has failed!", true},
        [](const Json& json) -> std::optional<std::string> {
            if (!json.is_string()) return std::nullopt;
            return json.get<std::string>();
        },
        std::move(callback));
}

void FirebaseStorageService::RetrieveSummary(std::string_view firebaseuid, Callback<Summary> callback) {
    // The id may belong to another player, so it is checked here and not by OwnPath. kNoUserId,
    // which GetUserID gives without a user, is turned away, and the empty path then makes ReadNode
    // answer with a failure.
    const bool valid = firebaseuid != kNoUserId && DatabaseService::IsValidKey(firebaseuid);
    auto zeros = [callback = std::move(callback)](CloudRead<Summary> read) {
        // Fills in zeros when there is no value, so the callback may use read.value without a
        // check. The state is left as it was and still tells missing or failed from found.
        if (!read.value) read.value = Summary{};
        callback(read);
    };
    ReadNode<Summary>(
        valid ? std::optional(fmt::format("{}/{}/sum", kUsers, firebaseuid)) : std::nullopt,
        {"Summary_User_Data", "FirebaseStorageService: Retrieving Summary from remote - DONE",
         "FirebaseStorageService: User Summary Data is missing!", "FirebaseStorageService: RetrieveSummary has failed!",
         true},
        [](const Json& json) {
            return Guard<Summary>(
                [](const Json& sum) {
                    Summary summary{};
                    const auto numbers = Ints(&sum);
                    // The same rule as in FromJson: missing numbers stay 0 and surplus ones are
                    // ignored.
                    for (size_t i = 0; i < summary.size() && i < numbers.size(); ++i) summary[i] = numbers[i];
                    return summary;
                },
                json);
        },
        std::move(zeros));
}

void FirebaseStorageService::RetrieveLeaderboardEntry(Callback<LeaderboardEntry> callback) {
    ReadNode<LeaderboardEntry>(
        OwnPath(kScores),
        {"Leaderboard_Entry", "FirebaseStorageService: Retrieving Leaderboards entry from remote - DONE",
         "FirebaseStorageService: Leaderboard Entry is missing!",
         "FirebaseStorageService: RetrieveLeaderboardEntry has failed!"},
        [](const Json& json) { return Guard<LeaderboardEntry>(EntryOf, json); }, std::move(callback));
}

// Asks for rows ordered by coins, so it cannot use ReadNode, which reads a single node. A count of
// 0 or less, or no database, gives the failed answer without a query.
void FirebaseStorageService::RetrieveTopLeaderboardEntries(int count, Callback<LeaderboardMap> callback) {
    auto* database = DatabaseService::Get();
    // Held by a shared pointer so that the posted closure and the query's closure can be copied
    // along with a reference to one callback.
    auto pending = std::make_shared<Callback<LeaderboardMap>>(std::move(callback));
    if (!database || count <= 0) return services::ServiceAnswers::Post([pending] { (*pending)({}); });
    database->QueryOrderedByChild(
        kScores, kEarnCoin, count,
        [pending](TaskOutcome outcome, const std::vector<std::pair<std::string, std::string>>& rows) {
            if (outcome != TaskOutcome::Completed) {
                engine::Log::Info("FirebaseStorageService: RetrieveTopLeaderboardEntries has failed!");
                return (*pending)({});
            }
            if (rows.empty()) return (*pending)({ReadState::Missing, std::nullopt});
            LeaderboardMap entries;
            size_t size = 0;
            for (const auto& [uid, text] : rows) {
                size += text.size();
                const Json json = Json::parse(text, nullptr, false);
                // Unlike a whole record, a row that cannot be read is skipped and the rest are
                // kept, so one bad entry does not empty the board. The result can be shorter than
                // the rows received, or even empty with the state Found.
                auto entry = json.is_discarded() ? std::nullopt : Guard<LeaderboardEntry>(EntryOf, json);
                if (entry) entries.emplace_back(uid, std::move(*entry));
            }
            AnalyticsBroadcaster::LogCustomEvent("Download_Data_Size", "Top_Leaderboard", static_cast<float>(size));
            // Lowest first: 30, 10, 20 becomes 10, 20, 30, so the best player is last. Equal
            // counts keep the order in which the query returned them.
            std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.second.earnCoin; });
            engine::Log::Info("FirebaseStorageService: Retrieving Top Leaderboard from remote - DONE");
            (*pending)({ReadState::Found, std::move(entries)});
        });
}

// The same node for all players, so no user id is needed to read it. A missing count is 0 and
// missing percentiles are an empty list.
void FirebaseStorageService::RetrieveLeaderboardStats(Callback<LeaderboardStats> callback) {
    ReadNode<LeaderboardStats>(
        std::optional<std::string>(kStats),
        {"Leaderboard_Stats", "FirebaseStorageService: Retrieving Leaderboard Stats - DONE",
         "FirebaseStorageService: Leaderboard Stats is missing!",
         "FirebaseStorageService: RetrieveLeaderboardStats has failed!"},
        [](const Json& json) {
            return Guard<LeaderboardStats>(
                [](const Json& stats) {
                    Object(stats);
                    return LeaderboardStats{IntAt(stats, "count"), Ints(Member(stats, "percentiles"))};
                },
                json);
        },
        std::move(callback));
}

void FirebaseStorageService::SetLeaderboardEntry(const LeaderboardEntry& entry) {
    // The members must match those EntryOf reads, as both this user's entry and the top list pass
    // through it.
    const Json json{{"avatarIndex", entry.avatarIndex}, {"userName", entry.userName}, {kEarnCoin, entry.earnCoin}};
    LogWrite(OwnPath(kScores), json.dump(), "FirebaseStorageService: Set Leaderboard Entry - DONE",
             "FirebaseStorageService: Set Leaderboard Entry - FAILED!");
}

void FirebaseStorageService::RetrieveUserData(Callback<std::unique_ptr<IStorageData>> callback) {
    ReadNode<std::unique_ptr<IStorageData>>(
        OwnPath(kUsers),
        {"Whole_User_Data", "FirebaseStorageService: Retrieving UserData from remote - DONE",
         "FirebaseStorageService: User Data is missing!", "FirebaseStorageService: RetrieveUserData has failed!", true},
        [](const Json& json) -> std::optional<std::unique_ptr<IStorageData>> {
            // ReadNode hands over parsed JSON while FromJson takes text, so the value is written
            // out and parsed again. A refused record arrives as a failure and never as a partly
            // filled one.
            auto record = FromJson(json.dump());
            if (!record) return std::nullopt;
            return record;
        },
        std::move(callback));
}

void FirebaseStorageService::UploadUserData(const IStorageData& data) {
    // Goes to the same node that RetrieveUserData reads, as one write of the complete record.
    LogWrite(OwnPath(kUsers), ToJson(data), "FirebaseStorageService: Upload User Data - DONE",
             "FirebaseStorageService: Upload User Data - FAILED!");
}

// Answers true once the database has completed the removal. Whether a record existed is ignored,
// so deleting nothing also counts as success. No database or no user id gives false.
void FirebaseStorageService::DeleteUserData(std::function<void(bool)> callback) {
    auto* database = DatabaseService::Get();
    const auto path = OwnPath(kUsers);
    if (!database || !path) return services::ServiceAnswers::Post([callback] { callback(false); });
    database->Remove(*path, [callback](TaskOutcome outcome, bool) { callback(outcome == TaskOutcome::Completed); });
}

void FirebaseStorageService::DeleteOnRewardsData(std::string_view key, std::function<void(RemoveOutcome)> callback) {
    auto* database = DatabaseService::Get();
    // The key is checked first and becomes the last part of the path. It must not be empty, since
    // OwnPath would then name the node that holds all of this user's received gifts.
    const auto path = DatabaseService::IsValidKey(key) ? OwnPath(kReceived, key) : std::nullopt;
    if (!database || !path) return services::ServiceAnswers::Post([callback] { callback(RemoveOutcome::Failed); });
    database->Remove(*path, [callback](TaskOutcome outcome, bool existed) {
        if (outcome != TaskOutcome::Completed) return callback(RemoveOutcome::Failed);
        // Absent lets the caller see that the gift was already gone, for example after a second
        // call with the same key, and so tell that case from one it removed itself.
        callback(existed ? RemoveOutcome::Removed : RemoveOutcome::Absent);
    });
}

void FirebaseStorageService::UploadSummaryData() {
    engine::Log::Info("FirebaseStorageService - Save Rewards(coin) to user...");
    // Writes two single slots of the summary array, coins at 2 and diamonds at 3, leaving the rest
    // of the record alone. The numbers must follow the slots of FirebaseStorageData: 250 coins go
    // out as the text 250 to sum/2 below the user's node.
    const std::pair<const char*, data::MoneyType> parts[] = {{"sum/2", data::MoneyType::Coin},
                                                             {"sum/3", data::MoneyType::Diamond}};
    for (const auto& [below, type] : parts)
        LogWrite(OwnPath(kUsers, below), Json(data::SaveManager::GetMoneyCount(type)).dump(),
                 "FirebaseStorageService - Set Rewards Data is succesfull!",
                 "FirebaseStorageService - Set Rewards Data has failed!");
}

// The same removal as DeleteUserData for callers that need no answer; the outcome is only logged.
void FirebaseStorageService::RemoveUserData() {
    auto* database = DatabaseService::Get();
    const auto path = OwnPath(kUsers);
    if (!database || !path) return;
    database->Remove(*path, [](TaskOutcome outcome, bool) {
        engine::Log::Info(outcome == TaskOutcome::Completed ? "FirebaseStorageService: Remove User Data - DONE"
                                                            : "FirebaseStorageService: Remove User Data failed!");
    });
}

// Links an account on another network to this user, so that FindFriend can get from the platform
// id to the uid. It does nothing and logs nothing when the id is no valid key, nobody is signed in
// or there is no database.
void FirebaseStorageService::SetPlatformMap(std::string_view network, std::string_view platformId) {
    if (!DatabaseService::IsValidKey(platformId) || firebaseUser.uid.empty()) return;
    auto* database = DatabaseService::Get();
    if (!database) return;
    // Both sides build the path alike: network, platform id, then kPlatformUid. The uid passes
    // through Json to get its quotes, since the database takes JSON text.
    database->Set(fmt::format("{}/{}/{}/{}", kPlatforms, network, platformId, kPlatformUid),
                  Json(firebaseUser.uid).dump(), nullptr);
}

void FirebaseStorageService::SetFacebookMap(std::string_view facebookid) {
    SetPlatformMap(kFacebookNetwork, facebookid);
}

void FirebaseStorageService::SetGameServicesOfOSMap(std::string_view gameservicesid) {
    SetPlatformMap(kGameServicesNetwork, gameservicesid);
}

void FirebaseStorageService::SetGift(std::string_view touid, std::string_view type) {
    if (!DatabaseService::IsValidKey(touid)) return;
    // Ticks since the Unix epoch divided down to whole seconds: 3.5 seconds after the epoch gives
    // 3. The number names the gift's node below the sender's id.
    const int64_t seconds =
        (engine::Clock::UtcNow().Ticks() - engine::Date::kUnixEpochTicks) / engine::Date::kTicksPerSecond;
    // ftuid holds the receiver, while the path carries the sender. The reward is written with
    // zeros and false throughout, so type is what says which gift it is.
    const Json gift{{"type", type},
                    {"ftuid", touid},
                    {"currencyReward", {{"type", 0}, {"isUnlimited", false}, {"amount", 0}, {"isGiveAway", false}}}};
    LogWrite(OwnPath(kSent, std::to_string(seconds)), gift.dump(), "FirebaseStorageService: Set Gift - DONE",
             "FirebaseStorageService: Set Gift - FAILED!");
}

void FirebaseStorageService::UploadTestData() {
    LogWrite(OwnPath(kRewards, kTestNode), "[10,10]", "FirebaseStorageService: Upload Test Data - DONE",
             "FirebaseStorageService: Upload Test Data - FAILED!");
}

// Looks up what SetPlatformMap stored. The callback runs only when a text is found; an invalid id,
// a failed read or an unknown friend ends without a call, so callers must not wait for one.
void FirebaseStorageService::FindFriend(std::string_view network, std::string_view platformId,
                                        std::function<void(std::string)> callback) {
    auto* database = DatabaseService::Get();
    if (!database || !DatabaseService::IsValidKey(platformId)) return;
    database->Get(fmt::format("{}/{}/{}/{}", kPlatforms, network, platformId, kPlatformUid),
                  [callback = std::move(callback)](TaskOutcome outcome, std::optional<std::string> json) {
                      if (outcome != TaskOutcome::Completed || !json) return;
                      const Json value = Json::parse(*json, nullptr, false);
                      // Bad text parses to a discarded value, which is no string, so this one test
                      // covers that case as well.
                      if (value.is_string()) callback(value.get<std::string>());
                  });
}

void FirebaseStorageService::FindFriendFirebaseuidFromFacebookID(std::string_view facebookid,
                                                                 std::function<void(std::string)> callback) {
    // The network name has to be the one SetFacebookMap writes under, or no link would be found;
    // the lookup below pairs with SetGameServicesOfOSMap in the same way.
    FindFriend(kFacebookNetwork, facebookid, std::move(callback));
}

void FirebaseStorageService::FindFriendFirebaseuidFromGameServicesOfOSID(std::string_view gameservicesid,
                                                                         std::function<void(std::string)> callback) {
    FindFriend(kGameServicesNetwork, gameservicesid, std::move(callback));
}

}  // namespace online
