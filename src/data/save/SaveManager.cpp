/*
 * Reads and writes the player's save as typed values in Preferences, each under a text key. The
 * Write helpers store a value and then call Commit, which flushes at once unless a SaveBatch is
 * open; the outermost batch flushes when it ends. Larger records pass through GetTheObject and
 * SaveTheObject under the same kind of key. Keys are fixed names, or a fixed part combined with a
 * map, scene, currency or other id, so changing one cuts players off from what they saved under
 * it. Changes to money also raise OnMoneyAmountChanged, after the new value is stored.
 */
#include "SaveManager.h"
#include "SaveBatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "MapId.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/runtime/CommonVariables.h"
#include "data/runtime/EnumParser.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"

namespace data {

using engine::Clock;
using engine::Date;
using engine::Preferences;

namespace {

// Settings, identity and versions.
constexpr std::string_view kEffectVolume = "EffectVolume";
constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kCurrentLanguage = "CurrentLanguage";
constexpr std::string_view kTermsApprove = "TermsApprove";
constexpr std::string_view kDeviceId = "DeviceID";
constexpr std::string_view kAppVersion = "AppVersion";
constexpr std::string_view kIsAuthenticatedUser = "IsAuthenticatedUser";
constexpr std::string_view kLoginType = "LoginType";
constexpr std::string_view kUserName = "UserName";
constexpr std::string_view kInviteLink = "InviteLink";
constexpr std::string_view kAvatarIndex = "AvatarIndex";
constexpr std::string_view kLastNotificationId = "LastNotificationId";
constexpr std::string_view kCheaterFirstTime = "Cheater_FirstTime";
// Experience and progress.
constexpr std::string_view kExperienceLevel = "ExperienceLevel";
constexpr std::string_view kExperience = "Experience";
constexpr std::string_view kProgressInfo = "ProgressInfo";
constexpr std::string_view kProfileInfo = "ProfileInfo";
constexpr std::string_view kFirstOpen = "FirstOpen";
// Used whole, as are "LastUnlockedMapID_", "ClickIslandID_" and "EarnCoins_": nothing is appended
// after the underscore.
constexpr std::string_view kTutorialDone = "tutorialDone_";
constexpr std::string_view kGarbageTutorial = "GarbageTutorial";
// A pattern, not a key: the scene's name replaces the braces.
constexpr std::string_view kTutorialButtonIndex = "TutorialButtonIndex_{}";
// Maps.
constexpr std::string_view kIsMapPurchased = "_isMapPurchased";
// An ending that follows the map's id, as in "Map01_LevelUnlockInfo".
constexpr std::string_view kLevelUnlockInfo = "_LevelUnlockInfo";
constexpr std::string_view kUpgradeInfo = "_UpgradeInfo";
constexpr std::string_view kMapInfo = "_MapInfo";
// The map record's key ending under the one version every caller uses.
constexpr std::string_view kMainMapInfo = "main_MapInfo";
constexpr std::string_view kRewardDate = "{}_RewardDate";
// Followed by the plain map number, as in "UnlockedAnimationPlayed_3", not by the "Map03" form.
constexpr std::string_view kUnlockedAnimationPlayed = "UnlockedAnimationPlayed_";
constexpr std::string_view kLastUnlockedMapId = "LastUnlockedMapID_";
constexpr std::string_view kClickIslandId = "ClickIslandID_";
constexpr std::string_view kUpgradeTime = "UpgradeTime_";
// Meta-game.
constexpr std::string_view kDailyBonusDate = "DateTime";
constexpr std::string_view kBonusIndex = "BonusIndex";
constexpr std::string_view kBonusCollected = "Bonus_";
constexpr std::string_view kTakeHeartDate = "TakeHeartDate";
constexpr std::string_view kWatchVideoTime = "WatchVideoTime";
constexpr std::string_view kWatchVideoIndex = "WatchVideoIndex";
constexpr std::string_view kLastFortuneVideoTime = "LastFortuneVideoTime";
constexpr std::string_view kFortuneCoinValue = "FortuneCoinValue";
constexpr std::string_view kCookieValue = "CookieValue";
constexpr std::string_view kSugarCount = "Sugar_Count";
constexpr std::string_view kDailyMissionDayIndex = "DailyMissionDayIndex";
// Put before a caller's own key to keep it apart from the fixed keys here.
constexpr std::string_view kDateOf = "DateOf_";
constexpr std::string_view kLevelRushTime = "LevelRushTime";
constexpr std::string_view kRushLevelNumber = "RushLevelNumber";
constexpr std::string_view kIsRushTimerRunning = "IsRushTimerRunning";
constexpr std::string_view kRushState = "RushState";
constexpr std::string_view kEarnCoins = "EarnCoins_";
constexpr std::string_view kEarnCoinsDate = "earnCoinsDate";
constexpr std::string_view kGiftTime = "GiftTime_";
constexpr std::string_view kRewardedGames = "rewarded_games";
constexpr std::string_view kTimeSinceStart = "TimeSinceStart";
constexpr std::string_view kTimeSinceLeft = "TimeSinceLeft";
constexpr std::string_view kRemoteTimerDelta = "Remote_Timer_Delta";
// Filled with the currency's name, as in "ExpireDate_Coin".
constexpr std::string_view kExpireDate = "ExpireDate_{}";

// The name of an analytics event, not a key of the save.
constexpr std::string_view kTotalMoneyOnUpdate = "Total_Money_on_Update";
// Days after the week's anchor beyond which the leaderboard week has passed.
constexpr int kDaysOfWeekAfterAnchor = 6;
constexpr int kWeekAnchorHour = 23;
constexpr int kWeekAnchorMinute = 59;

// Counts add without bound but stop at the ends of their range instead of wrapping round.
int Saturated(int64_t value) {
    // The argument is 64 bits wide, so the sum arrives unwrapped: 2147483647 + 1 comes in as
    // 2147483648 and goes out as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
// Widening one operand first makes the addition itself 64-bit; adding two ints and widening the
// result would be too late.
int SaturatedSum(int a, int b) {
    return Saturated(int64_t(a) + b);
}

// A date moved on by minutes, held at the end of the calendar.
Date AddMinutesClamped(Date date, int minutes) {
    // The minutes left until the last representable date, as a double so that the comparison
    // cannot overflow.
    const double maxMinutes = double(Date::kMaxTicks - date.Ticks()) / (60.0 * Date::kTicksPerSecond);
    // The capped date keeps the kind of the one passed in. Negative minutes never exceed the room
    // left and go on to AddMinutes.
    if (minutes > maxMinutes) return Date::MaxValue().WithKind(date.Kind());
    return date.AddMinutes(minutes);
}

// The number of SaveBatch objects alive. Nested batches add up, so an inner one that ends does not
// write early.
int openBatches = 0;

// Every write reaches the file at once, unless a batch holds it for its end.
void Commit() {
    if (openBatches == 0) Preferences::Flush();
}

std::string Join(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

// The value goes in before Commit, so the flush includes it; the other Write helpers keep the same
// order.
void WriteInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Commit();
}
void WriteLong(std::string_view key, int64_t value) {
    Preferences::SetLong(key, value);
    Commit();
}
void WriteFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Commit();
}
void WriteBool(std::string_view key, bool value) {
    Preferences::SetBool(key, value);
    Commit();
}
void WriteString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    Commit();
}

}  // namespace

SaveBatch::SaveBatch() {
    ++openBatches;
}

// With two nested batches the count goes from 2 to 1 without a flush, then from 1 to 0 with one.
// The flush happens even if nothing was written meanwhile.
SaveBatch::~SaveBatch() {
    if (--openBatches == 0) Preferences::Flush();
}

// Store access and records

void SaveManager::WriteRecordText(std::string_view key, const std::string& text) {
    // Sharing WriteString puts records under the same batch rule as single values.
    WriteString(key, text);
}

void SaveManager::DeleteKey(std::string_view key) {
    // An absent key returns early and so costs no flush.
    if (!Preferences::HasKey(key)) return;
    Preferences::Delete(key);
    Commit();
}

// The flag is cleared before the event, so listeners find a save marked as not initialised and
// without the defaults that Init writes.
void SaveManager::DeleteAll() {
    Preferences::DeleteAll();
    isInialized = false;
    OnSaveDeleted.Raise();
}

// An empty optional means there is no record to use; callers of the record getters have to test
// for it.
std::optional<ProgressInfo> SaveManager::GetProgressInfo() {
    return GetTheObject<ProgressInfo>(kProgressInfo);
}
void SaveManager::SaveProgressInfo(const std::optional<ProgressInfo>& progressInfo) {
    SaveTheObject(kProgressInfo, progressInfo);
}
std::optional<ProfileInfo> SaveManager::GetProfileInfo() {
    return GetTheObject<ProfileInfo>(kProfileInfo);
}
void SaveManager::SaveProfileInfo(const std::optional<ProfileInfo>& profileInfo) {
    SaveTheObject(kProfileInfo, profileInfo);
}
std::optional<LevelUnlockInfo> SaveManager::GetLevelUnlockInfo(std::string_view mapID) {
    return GetTheObject<LevelUnlockInfo>(Join(mapID, kLevelUnlockInfo));
}
void SaveManager::SaveLevelUnlockInfo(std::string_view mapID, const std::optional<LevelUnlockInfo>& levelUnlockInfo) {
    SaveTheObject(Join(mapID, kLevelUnlockInfo), levelUnlockInfo);
}
std::optional<UpgradeInfo> SaveManager::GetMapUpgradeInfo(std::string_view mapID) {
    return GetTheObject<UpgradeInfo>(Join(mapID, kUpgradeInfo));
}
void SaveManager::SaveMapUpgradeInfo(std::string_view mapID, const std::optional<UpgradeInfo>& upgradeInfo) {
    SaveTheObject(Join(mapID, kUpgradeInfo), upgradeInfo);
}
// The version follows the map's id with no separator: "Map01" and "main" give "Map01main_MapInfo".
std::string SaveManager::MapInfoKey(std::string_view mapID, std::string_view version) {
    return Join(Join(mapID, version), kMapInfo);
}
std::optional<MapInfo> SaveManager::GetMapInfo(std::string_view mapID, std::string_view version) {
    return GetTheObject<MapInfo>(MapInfoKey(mapID, version));
}
void SaveManager::SaveMapInfo(std::string_view mapID, std::string_view version, const std::optional<MapInfo>& mapInfo) {
    SaveTheObject(MapInfoKey(mapID, version), mapInfo);
}
bool SaveManager::GetIsMapPurchased(std::string_view mapID) {
    return Preferences::GetBool(Join(mapID, kIsMapPurchased));
}
// Despite the parameter's name, true means purchased: the value is stored as given and
// GetIsMapPurchased returns it unchanged.
void SaveManager::SaveIsMapPurchased(std::string_view mapID, bool isLock) {
    WriteBool(Join(mapID, kIsMapPurchased), isLock);
}

// The purchase flag is written as false while the other entries are deleted. Of the map records
// only the one of version "main" goes, so a record saved under another version would stay. Outside
// a batch each step flushes by itself; a caller that wants the removal to reach the file as a
// whole holds a SaveBatch around it.
void SaveManager::RemoveMapData(std::string_view mapID) {
    SaveIsMapPurchased(mapID, false);
    DeleteKey(Join(mapID, kLevelUnlockInfo));
    DeleteKey(Join(mapID, kUpgradeInfo));
    DeleteKey(Join(mapID, kMainMapInfo));
    DeleteKey(fmt::format(fmt::runtime(kRewardDate), mapID));
}

std::optional<PromotionList> SaveManager::GetPromotedGames() {
    return GetTheObject<PromotionList>(kRewardedGames);
}
void SaveManager::SetPromotedGames(const std::optional<PromotionList>& rewardedGameList) {
    SaveTheObject(kRewardedGames, rewardedGameList);
}

std::optional<std::vector<std::string>> SaveManager::GetLoginType() {
    return GetTheObject<std::vector<std::string>>(kLoginType);
}
void SaveManager::SetLoginType(const std::optional<std::vector<std::string>>& loginTypes) {
    SaveTheObject(kLoginType, loginTypes);
}

// A single guest entry is enough for false, even beside another login type. A missing or empty
// list also counts as not signed in.
bool SaveManager::HasSignedIn() {
    const auto loginTypes = GetLoginType();
    if (!loginTypes || loginTypes->empty()) return false;
    return std::find(loginTypes->begin(), loginTypes->end(), kGuestLogin) == loginTypes->end();
}

// First run, versions and reset

void SaveManager::Init() {
    // Testing for the key and not for its value keeps a volume the player has set to 0. The same
    // test lets Init run again on a filled save without changing it.
    if (!Preferences::HasKey(kEffectVolume)) SetAudioEffectVolume(kDefaultVolume);
    if (!Preferences::HasKey(kMusicVolume)) SetMusicVolume(kDefaultVolume);
    if (!Preferences::HasKey(kExperienceLevel)) SetExperienceLevel(kFirstExperienceLevel);
    // The id is made once and then kept; a wiped save gets a new one.
    if (!Preferences::HasKey(kDeviceId)) SetDeviceID(engine::Guid::New().ToString());
    isInialized = true;
}

// Any difference counts, a step back to an older build included. A save that has no version yet
// differs too, and UpdateVersion builds on that.
bool SaveManager::CheckifAnotherVersionInstalled() {
    return GetVersion() != engine::App::Version();
}

void SaveManager::UpdateVersion() {
    if (!CheckifAnotherVersionInstalled()) return;
    // Has to be asked before SetVersion below, after which the stored version is no longer empty
    // and a first run looks like any other.
    if (GetVersion().empty() && CommonVariables::Instance) CommonVariables::Instance->IsFirstOpen = true;
    SaveFortuneCoinValue(kFortuneCoinValueAfterUpdate);
    // From here on CheckifAnotherVersionInstalled returns false, so a second call of this method
    // does nothing, and code that drops old data on a version change must have run already.
    SetVersion(engine::App::Version());
    // The balance goes out as a float, which is exact for whole numbers up to 16777216 and rounded
    // above that.
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent(kTotalMoneyOnUpdate, "Coin",
                                                             static_cast<float>(GetMoneyCount(MoneyType::Coin)));
    Quorvex::Analytics::AnalyticsBroadcaster::LogCustomEvent(kTotalMoneyOnUpdate, "Diamond",
                                                             static_cast<float>(GetMoneyCount(MoneyType::Diamond)));
}

std::string SaveManager::GetVersion() {
    return Preferences::GetString(kAppVersion);
}
void SaveManager::SetVersion(std::string_view version) {
    WriteString(kAppVersion, version);
}

// The order matters: the wipe would also remove the defaults and the approval if they were written
// first. The approval is set again so that a reset does not withdraw it. The device id is a new
// one afterwards, because Init finds none.
void SaveManager::ResetUserProgress() {
    DeleteAll();
    Init();
    SetTermsApprove(true);
}

// Money

std::string SaveManager::MoneyKey(MoneyType moneyType) {
    // The enumerator's name is the key of the balance, so renaming one in MoneyType makes its
    // saved balance unreachable, while reordering them does no harm.
    return engine::detail::FormatEnum(engine::EnumNames<MoneyType>::Get(), static_cast<int>(moneyType));
}
std::string SaveManager::ExpireDateKey(MoneyType moneyType) {
    return fmt::format(fmt::runtime(kExpireDate), MoneyKey(moneyType));
}

int SaveManager::GetMoneyCount(MoneyType moneyType) {
    return Preferences::GetInt(MoneyKey(moneyType));
}
// Stores the count as given, with no lower limit. The event follows the write, so a listener that
// reads the balance gets the new one; it is raised even when the amount is the same.
void SaveManager::SetMoneyCount(MoneyType moneyType, int count) {
    WriteInt(MoneyKey(moneyType), count);
    OnMoneyAmountChanged.Raise(moneyType);
}
// A balance of 2147483600 plus 100 stops at 2147483647. A negative count lowers the balance
// without the check that DecreaseMoneyTypeCount makes.
void SaveManager::AddMoneyTypeCount(MoneyType moneyType, int count) {
    SetMoneyCount(moneyType, SaturatedSum(GetMoneyCount(moneyType), count));
}
// Takes the whole count or nothing: with a balance of 50, a count of 80 leaves 50 and raises no
// event. Nothing is returned to tell the two apart, so a caller that grants something in exchange
// asks HasSufficientMoney first. While unlimited use lasts, the balance is not touched.
void SaveManager::DecreaseMoneyTypeCount(MoneyType moneyType, int count) {
    if (HasUnlimitedMoney(moneyType)) return;
    const int balance = GetMoneyCount(moneyType);
    if (balance < count) return;
    // A negative count would raise the balance here, hence the wide subtraction and the clamp.
    SetMoneyCount(moneyType, Saturated(int64_t(balance) - count));
}
bool SaveManager::HasSufficientMoney(MoneyType moneyType, int neededCoins) {
    return HasUnlimitedMoney(moneyType) || GetMoneyCount(moneyType) >= neededCoins;
}
// The end moment itself still counts as unlimited. The comparison uses the local clock, as
// ExtendUnlimitedMoneyExpireDate does when it sets the end.
bool SaveManager::HasUnlimitedMoney(MoneyType moneyType) {
    return Date::FromBinary(GetUnlimitedMoneyExpireDate(moneyType)) >= Clock::Now();
}
void SaveManager::ExtendUnlimitedMoneyExpireDate(MoneyType moneyType, int timeInMinutes) {
    const Date now = Clock::Now();
    const Date end = Date::FromBinary(GetUnlimitedMoneyExpireDate(moneyType));
    // Time still running is added to, not replaced: with 20 minutes left, 30 more end 50 minutes
    // from now. An end already past is ignored, so the same 30 minutes then count from now.
    const Date base = end > now ? end : now;
    SetUnlimitedMoneyExpireDate(moneyType, AddMinutesClamped(base, timeInMinutes).ToBinary());
}
int64_t SaveManager::GetUnlimitedMoneyExpireDate(MoneyType moneyType) {
    return Preferences::GetLong(ExpireDateKey(moneyType));
}
// Raises the same event as a changed balance, so one listener covers both the amount and unlimited
// use.
void SaveManager::SetUnlimitedMoneyExpireDate(MoneyType moneyType, int64_t dateTime) {
    WriteLong(ExpireDateKey(moneyType), dateTime);
    OnMoneyAmountChanged.Raise(moneyType);
}

// Experience, identity and settings

int SaveManager::GetExperienceLevel() {
    return Preferences::GetInt(kExperienceLevel);
}
void SaveManager::SetExperienceLevel(int experienceLevel) {
    WriteInt(kExperienceLevel, experienceLevel);
}
int SaveManager::GetExperiencePoints() {
    return Preferences::GetInt(kExperience);
}
void SaveManager::SetExperiencePoints(int experiencePoints) {
    WriteInt(kExperience, experiencePoints);
}
std::string SaveManager::GetDeviceID() {
    return Preferences::GetString(kDeviceId);
}
void SaveManager::SetDeviceID(std::string_view id) {
    WriteString(kDeviceId, id);
}
float SaveManager::GetAudioEffectVolume() {
    return Preferences::GetFloat(kEffectVolume);
}
void SaveManager::SetAudioEffectVolume(float volume) {
    WriteFloat(kEffectVolume, volume);
}
float SaveManager::GetMusicVolume() {
    return Preferences::GetFloat(kMusicVolume);
}
void SaveManager::SetMusicVolume(float volume) {
    WriteFloat(kMusicVolume, volume);
}
std::string SaveManager::GetLanguageSetting() {
    return Preferences::GetString(kCurrentLanguage);
}
void SaveManager::SetLanguageSetting(std::string_view currentLanguage) {
    WriteString(kCurrentLanguage, currentLanguage);
}
bool SaveManager::GetTermsApprove() {
    return Preferences::GetBool(kTermsApprove);
}
void SaveManager::SetTermsApprove(bool isApproved) {
    WriteBool(kTermsApprove, isApproved);
}
bool SaveManager::GetIsAuthenticatedUser() {
    return Preferences::GetBool(kIsAuthenticatedUser);
}
void SaveManager::SetIsAuthenticatedUser(bool condition) {
    WriteBool(kIsAuthenticatedUser, condition);
}
std::string SaveManager::GetUserName() {
    return Preferences::GetString(kUserName);
}
void SaveManager::SaveUserName(std::string_view username) {
    WriteString(kUserName, username);
}
std::string SaveManager::GetInviteLink() {
    return Preferences::GetString(kInviteLink);
}
void SaveManager::SetInviteLink(std::string_view inviteLink) {
    WriteString(kInviteLink, inviteLink);
}
int SaveManager::GetAvatarIndex() {
    return Preferences::GetInt(kAvatarIndex);
}
void SaveManager::SaveAvatarIndex(int index) {
    WriteInt(kAvatarIndex, index);
}
std::string SaveManager::GetLastNotificationId() {
    return Preferences::GetString(kLastNotificationId);
}
void SaveManager::SetLastNotificationId(std::string_view lastNotificationId) {
    WriteString(kLastNotificationId, lastNotificationId);
}
bool SaveManager::GetCheaterStartedBefore() {
    return Preferences::GetBool(kCheaterFirstTime);
}
// The parameter's name does not fit: true records that the start has happened, and
// GetCheaterStartedBefore returns it as stored.
void SaveManager::SetCheaterStartedBefore(bool isLock) {
    WriteBool(kCheaterFirstTime, isLock);
}
// The toggle's name is itself the key, with nothing put before it. It must differ from every other
// key in the save: a toggle called "Coin" would read and overwrite the coin balance.
int SaveManager::GetToggleSetting(std::string_view toggleName) {
    return Preferences::GetInt(toggleName);
}
void SaveManager::SetToggleSetting(std::string_view toggleName, int toggleOption) {
    WriteInt(toggleName, toggleOption);
}

// Tutorials and the world map

bool SaveManager::GetFirstOpen() {
    return Preferences::GetBool(kFirstOpen);
}
void SaveManager::SetFirstOpen(bool isFirstOpen) {
    WriteBool(kFirstOpen, isFirstOpen);
}
bool SaveManager::GetTutorialDone() {
    return Preferences::GetBool(kTutorialDone);
}
void SaveManager::SetTutorialDone(bool boolValue) {
    WriteBool(kTutorialDone, boolValue);
}
bool SaveManager::GetIsGarbageTutorialCompleted() {
    return Preferences::GetBool(kGarbageTutorial);
}
void SaveManager::SetIsGarbageTutorialCompleted(bool condition) {
    WriteBool(kGarbageTutorial, condition);
}
// Each scene name has an index of its own; the setter has to format the same pattern for the two
// to meet.
int SaveManager::GetTutorialButtonIndex(std::string_view sceneName) {
    return Preferences::GetInt(fmt::format(fmt::runtime(kTutorialButtonIndex), sceneName));
}
void SaveManager::SetTutorialButtonIndex(std::string_view sceneName, int tutorialButtonIndex) {
    WriteInt(fmt::format(fmt::runtime(kTutorialButtonIndex), sceneName), tutorialButtonIndex);
}
int SaveManager::GetLastUnlockedMapID() {
    return Preferences::GetInt(kLastUnlockedMapId);
}
void SaveManager::SetLastUnlockedMapID(int mapID) {
    WriteInt(kLastUnlockedMapId, mapID);
}
bool SaveManager::GetUnlockedAnimationPlayed(int mapID) {
    return Preferences::GetBool(Join(kUnlockedAnimationPlayed, std::to_string(mapID)));
}
// Takes no value because the flag only goes one way here; DeleteAll removes it with the rest.
void SaveManager::SetUnlockedAnimationPlayed(int mapID) {
    WriteBool(Join(kUnlockedAnimationPlayed, std::to_string(mapID)), true);
}
int SaveManager::GetClickIslandOrderID() {
    return Preferences::GetInt(kClickIslandId);
}
void SaveManager::SetClickIslandOrderID(int islandOrderID) {
    WriteInt(kClickIslandId, islandOrderID);
}
int SaveManager::GetUpgradeTime(std::string_view interiorType) {
    return Preferences::GetInt(Join(kUpgradeTime, interiorType));
}
void SaveManager::SetUpgradeTime(std::string_view interiorType, int upgradeTime) {
    WriteInt(Join(kUpgradeTime, interiorType), upgradeTime);
}

// Timers and the meta-game

int64_t SaveManager::GetDailyBonusDate() {
    return Preferences::GetLong(kDailyBonusDate);
}
void SaveManager::SetDailyBonusDate(int64_t dateTime) {
    WriteLong(kDailyBonusDate, dateTime);
}
int SaveManager::GetBonusIndex() {
    return Preferences::GetInt(kBonusIndex);
}
void SaveManager::SetBonusIndex(int bonusIndex) {
    WriteInt(kBonusIndex, bonusIndex);
}
// Each bonus type has its own flag, kept apart from the single BonusIndex.
bool SaveManager::GetBonusCollected(std::string_view type) {
    return Preferences::GetBool(Join(kBonusCollected, type));
}
void SaveManager::SetBonusCollected(std::string_view type, bool condition) {
    WriteBool(Join(kBonusCollected, type), condition);
}
int64_t SaveManager::GetTakeEnergyDate() {
    return Preferences::GetLong(kTakeHeartDate);
}
void SaveManager::SetEnergyTakeTime(int64_t dateTime) {
    WriteLong(kTakeHeartDate, dateTime);
}
// Paired with GetAppTimeLeft: CommonVariables stores both as Date::ToBinary values, takes the
// difference as the visit's length, and treats a start of 0 as none stored.
int64_t SaveManager::GetAppTimeSinceStart() {
    return Preferences::GetLong(kTimeSinceStart);
}
void SaveManager::SetAppTimeStart(int64_t dateTime) {
    WriteLong(kTimeSinceStart, dateTime);
}
int64_t SaveManager::GetAppTimeLeft() {
    return Preferences::GetLong(kTimeSinceLeft);
}
void SaveManager::SetAppTimeLeft(int64_t dateTime) {
    WriteLong(kTimeSinceLeft, dateTime);
}
int64_t SaveManager::GetWatchVideoDate() {
    return Preferences::GetLong(kWatchVideoTime);
}
void SaveManager::SetWatchVideoDate(int64_t dateTime) {
    WriteLong(kWatchVideoTime, dateTime);
}
int SaveManager::GetWatchVideoIndex() {
    return Preferences::GetInt(kWatchVideoIndex);
}
void SaveManager::SetWatchVideoIndex(int index) {
    WriteInt(kWatchVideoIndex, index);
}
// Uses the same pattern as RemoveMapData, which deletes this date together with the map's records.
int64_t SaveManager::GetMapRewardDate(std::string_view mapID) {
    return Preferences::GetLong(fmt::format(fmt::runtime(kRewardDate), mapID));
}
void SaveManager::SetMapRewardDate(std::string_view mapID, int64_t dateTime) {
    WriteLong(fmt::format(fmt::runtime(kRewardDate), mapID), dateTime);
}
int SaveManager::GetDailyMissionDayIndex() {
    return Preferences::GetInt(kDailyMissionDayIndex);
}
void SaveManager::SetDailyMissionDayIndex(int index) {
    WriteInt(kDailyMissionDayIndex, index);
}
int SaveManager::GetSugarCount() {
    return Preferences::GetInt(kSugarCount);
}
// Adds to the stored count and holds the sum at the ends of the int range.
void SaveManager::IncreaseSugarCount(int count) {
    WriteInt(kSugarCount, SaturatedSum(count, GetSugarCount()));
}
// Tells whether a time was ever stored for this id, which the number from GetGiftTime alone does
// not show.
bool SaveManager::HasGiftTime(std::string_view facebookid) {
    return Preferences::HasKey(Join(kGiftTime, facebookid));
}
int64_t SaveManager::GetGiftTime(std::string_view facebookid) {
    return Preferences::GetLong(Join(kGiftTime, facebookid));
}
void SaveManager::SaveGiftTime(std::string_view facebookid, Date data) {
    WriteLong(Join(kGiftTime, facebookid), data.ToBinary());
}
// The prefix turns a caller's key "DateTime" into "DateOf_DateTime", which leaves the daily bonus
// date under "DateTime" alone.
Date SaveManager::GetDateTime(std::string_view key) {
    return Date::FromBinary(Preferences::GetLong(Join(kDateOf, key)));
}
void SaveManager::SetDateTime(std::string_view key, Date dateTime) {
    WriteLong(Join(kDateOf, key), dateTime.ToBinary());
}
int64_t SaveManager::GetLastFortuneWheelTime() {
    return Preferences::GetLong(kLastFortuneVideoTime);
}
void SaveManager::SetLastFortuneWheelTime(Date time) {
    Preferences::SetLong(kLastFortuneVideoTime, time.ToBinary());
}
float SaveManager::GetFortuneCoinValue() {
    return Preferences::GetFloat(kFortuneCoinValue);
}
void SaveManager::SaveFortuneCoinValue(float ratio) {
    WriteFloat(kFortuneCoinValue, ratio);
}
int SaveManager::GetCookieValue() {
    return Preferences::GetInt(kCookieValue);
}
void SaveManager::SaveCookieValue(int ratio) {
    WriteInt(kCookieValue, ratio);
}
// FirebaseRemoteTimeChecker picks its count up from here when it starts, so the wait for the next
// upload goes on across restarts.
float SaveManager::GetRemoteTimerDelta() {
    return Preferences::GetFloat(kRemoteTimerDelta);
}
void SaveManager::SetRemoteTimerDelta(float delta) {
    WriteFloat(kRemoteTimerDelta, delta);
}

// The leaderboard week

int SaveManager::GetEarnCoins() {
    // With no anchor saved, the default Date lies so far back that the check below resets the week
    // and stores a proper anchor.
    const Date anchor = GetTheObject<Date>(kEarnCoinsDate).value_or(Date());
    // Both readings as they stand: the UTC one is not turned local, nor the anchor universal.
    const auto days = std::chrono::duration_cast<std::chrono::days>(Clock::UtcNow() - anchor).count();
    // The cast cuts to whole days: 6 days and 23 hours give 6 and keep the coins, 7 full days give
    // 7 and clear them. This getter can therefore write to the save.
    if (days > kDaysOfWeekAfterAnchor) ResetEarnCoin();
    return Preferences::GetInt(kEarnCoins);
}

// Adds to the week's coins instead of replacing them: 30 on top of 120 stores 150. GetEarnCoins
// runs before the write and clears a week that has passed, so the first coins of a new week are
// added to 0.
void SaveManager::SetEarnCoins(int earnCoins) {
    WriteInt(kEarnCoins, SaturatedSum(earnCoins, GetEarnCoins()));
}

void SaveManager::ResetEarnCoin() {
    const Date today = Clock::Now().Midnight();
    // Steps back to the day numbered 0: on day 3 of the week it goes back 3 days. On day 0 itself
    // it stays on today, so the anchor at 23:59 can still lie ahead; the day count is then not
    // positive and the week holds.
    const Date sunday = today.AddDays(-today.DayOfWeek());
    // Saved as a Date record and not as a long, so it has to be read back with GetTheObject<Date>.
    SaveTheObject(kEarnCoinsDate, sunday.AddHours(kWeekAnchorHour).AddMinutes(kWeekAnchorMinute));
    WriteInt(kEarnCoins, 0);
}

// The level rush

int64_t SaveManager::GetLevelRushDate() {
    return Preferences::GetLong(kLevelRushTime);
}
void SaveManager::SetLevelRushDate(int64_t dateTime) {
    WriteLong(kLevelRushTime, dateTime);
}
int SaveManager::GetLevelRushNumber() {
    return Preferences::GetInt(kRushLevelNumber);
}
void SaveManager::SetLevelRushNumber(int numberOfLevels) {
    WriteInt(kRushLevelNumber, numberOfLevels);
}
bool SaveManager::GetIsRushTimerRunning() {
    return Preferences::GetBool(kIsRushTimerRunning);
}
void SaveManager::SetIsRushTimerRunning(bool condition) {
    WriteBool(kIsRushTimerRunning, condition);
}
LevelRushState SaveManager::GetLevelRushState() {
    // Text that matches no state, or none at all, gives NotInitialized. ToEnum ignores letter case
    // and also accepts a number, so "2" reads as InProgress.
    return EnumParser::ToEnum(Preferences::GetString(kRushState), LevelRushState::NotInitialized);
}
void SaveManager::SetLevelRushState(LevelRushState state) {
    // Storing the name lets the states be reordered without harm to existing saves, but a renamed
    // state would read back as NotInitialized.
    WriteString(kRushState,
                engine::detail::FormatEnum(engine::EnumNames<LevelRushState>::Get(), static_cast<int>(state)));
}

}  // namespace data
