#pragma once
// The one door to the player's local save.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelRushState.h"
#include "MoneyType.h"
#include "data/records/LevelUnlockInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/ProfileInfo.h"
#include "data/records/ProgressInfo.h"
#include "data/records/PromotionList.h"
#include "data/records/StringSerializer.h"
#include "data/records/UpgradeInfo.h"
#include "engine/core/Date.h"
#include "engine/core/Event.h"
#include "engine/storage/Preferences.h"

namespace online {
class IStorageData;
class IStorageService;
}  // namespace online

namespace data {

// Fixes the key, type and default of every saved value of the game and reads and writes them in
// the preferences: money with its unlimited-use end dates, experience, records as XML text, map
// records, settings, timers and the meta-game's state. Every write is flushed at once, so that a
// value survives the app being killed right after; the few exceptions say so. Dates of the
// "64-bit date" kind travel as the long of engine::Date::ToBinary.
class SaveManager {
public:
    using OnMoneyAmountChangedEvent = engine::Event<MoneyType>;
    // Raised after every write of a balance or an unlimited-use end date, once it is stored.
    static inline OnMoneyAmountChangedEvent OnMoneyAmountChanged;
    // Raised after the whole save is wiped, so that what a run holds of it goes too.
    static inline engine::Event<> OnSaveDeleted;

    static constexpr float kDefaultVolume = 50.0f;
    static constexpr int kFirstExperienceLevel = 1;
    static constexpr float kFortuneCoinValueAfterUpdate = -3000.0f;
    // The version text of the map records; every map record uses it.
    static constexpr std::string_view kMapInfoVersion = "main";
    static constexpr std::string_view kGuestLogin = "Guest";

    // Keys of the records and dates that features keep through SaveTheObject and SetDateTime.
    static constexpr std::string_view kDailyMissionList = "DailyMissionList";
    static constexpr std::string_view kDailyMissionListDate = "DailyMissionListDate";
    static constexpr std::string_view kMysteryBox = "MysteryBox";
    static constexpr std::string_view kPiggyBankData = "PiggyBankData";
    static constexpr std::string_view kBadgeDataList = "BadgeDataList";
    static constexpr std::string_view kInteriorUpgradeActiveObjects = "InteriorUpgradeActiveObjects";
    static constexpr std::string_view kRewardsData = "rewardsData";
    static constexpr std::string_view kActiveABTests = "ActiveABTests";
    static constexpr std::string_view kActiveLevelInfoListModifiers = "ActiveLevelInfoListModifiers";
    static constexpr std::string_view kActiveMapEconomyModifiers = "ActiveMapEconomyModifiers";
    // The one-off bonus of rating the game, for GetBonusCollected.
    static constexpr std::string_view kRateUsBonus = "RateUs";
    // A remote-configuration section's saved values: the section key joined to kConfigValues.
    static constexpr std::string_view kRemoteConfigValuesKey = "{}_{}";
    static constexpr std::string_view kConfigValues = "values";

    // Records: the XML text of the value, or the empty text for none; then a flush, unless a
    // SaveBatch holds it.
    template <class T>
    static void SaveTheObject(std::string_view key, const T& serializedObject) {
        WriteRecordText(key, StringSerializer::SerializeObject(serializedObject));
    }
    // None when the key is missing or its text does not read as a T. The text is never changed.
    template <class T>
    static std::optional<T> GetTheObject(std::string_view key) {
        return StringSerializer::DeserializeObject<T>(engine::Preferences::GetString(key));
    }
    static void DeleteKey(std::string_view key);
    // Wipes the whole store without a flush.
    static void DeleteAll();

    static std::optional<ProgressInfo> GetProgressInfo();
    static void SaveProgressInfo(const std::optional<ProgressInfo>& progressInfo);
    static std::optional<ProfileInfo> GetProfileInfo();
    static void SaveProfileInfo(const std::optional<ProfileInfo>& profileInfo);
    static std::optional<LevelUnlockInfo> GetLevelUnlockInfo(std::string_view mapID);
    static void SaveLevelUnlockInfo(std::string_view mapID, const std::optional<LevelUnlockInfo>& levelUnlockInfo);
    static std::optional<UpgradeInfo> GetMapUpgradeInfo(std::string_view mapID);
    static void SaveMapUpgradeInfo(std::string_view mapID, const std::optional<UpgradeInfo>& upgradeInfo);
    static std::optional<MapInfo> GetMapInfo(std::string_view mapID, std::string_view version);
    static void SaveMapInfo(std::string_view mapID, std::string_view version, const std::optional<MapInfo>& mapInfo);
    static bool GetIsMapPurchased(std::string_view mapID);
    // The flag is true when the map is bought.
    static void SaveIsMapPurchased(std::string_view mapID, bool isLock);
    // Marks the map not bought and forgets its records and its reward date.
    static void RemoveMapData(std::string_view mapID);
    static std::optional<PromotionList> GetPromotedGames();
    static void SetPromotedGames(const std::optional<PromotionList>& rewardedGameList);
    // The sign-in providers; none when never saved, which differs from an empty list.
    static std::optional<std::vector<std::string>> GetLoginType();
    static void SetLoginType(const std::optional<std::vector<std::string>>& loginTypes);
    // Signed in with a provider, not as a guest.
    static bool HasSignedIn();

    // First run and versions.
    static void Init();
    static bool HasInitialized() { return isInialized; }
    static void UpdateVersion();
    static bool CheckifAnotherVersionInstalled();
    static std::string GetVersion();
    static void SetVersion(std::string_view version);
    // Wipes the save and sets it up as on a first run, with the terms approved.
    static void ResetUserProgress();

    // Money.
    static int GetMoneyCount(MoneyType moneyType);
    static void SetMoneyCount(MoneyType moneyType, int count);
    static void AddMoneyTypeCount(MoneyType moneyType, int count);
    // Takes nothing while unlimited use runs, or when the balance is too small.
    static void DecreaseMoneyTypeCount(MoneyType moneyType, int count);
    static bool HasSufficientMoney(MoneyType moneyType, int neededCoins);
    // While the end date is not earlier than now.
    static bool HasUnlimitedMoney(MoneyType moneyType);
    // Periods add up; an expired one starts again from now.
    static void ExtendUnlimitedMoneyExpireDate(MoneyType moneyType, int timeInMinutes);
    static int64_t GetUnlimitedMoneyExpireDate(MoneyType moneyType);
    static void SetUnlimitedMoneyExpireDate(MoneyType moneyType, int64_t dateTime);

    // Experience, identity and settings.
    static int GetExperienceLevel();
    static void SetExperienceLevel(int experienceLevel);
    static int GetExperiencePoints();
    static void SetExperiencePoints(int experiencePoints);
    static std::string GetDeviceID();
    static void SetDeviceID(std::string_view id);
    static float GetAudioEffectVolume();
    static void SetAudioEffectVolume(float volume);
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static std::string GetLanguageSetting();
    static void SetLanguageSetting(std::string_view currentLanguage);
    static bool GetTermsApprove();
    static void SetTermsApprove(bool isApproved);
    static bool GetIsAuthenticatedUser();
    static void SetIsAuthenticatedUser(bool condition);
    static std::string GetUserName();
    static void SaveUserName(std::string_view username);
    static std::string GetInviteLink();
    static void SetInviteLink(std::string_view inviteLink);
    static int GetAvatarIndex();
    static void SaveAvatarIndex(int index);
    static std::string GetLastNotificationId();
    static void SetLastNotificationId(std::string_view lastNotificationId);
    static bool GetCheaterStartedBefore();
    static void SetCheaterStartedBefore(bool isLock);
    static int GetToggleSetting(std::string_view toggleName);
    static void SetToggleSetting(std::string_view toggleName, int toggleOption);

    // Tutorials and the world map.
    static bool GetFirstOpen();
    static void SetFirstOpen(bool isFirstOpen);
    static bool GetTutorialDone();
    static void SetTutorialDone(bool boolValue);
    static bool GetIsGarbageTutorialCompleted();
    static void SetIsGarbageTutorialCompleted(bool condition);
    static int GetTutorialButtonIndex(std::string_view sceneName);
    static void SetTutorialButtonIndex(std::string_view sceneName, int tutorialButtonIndex);
    static int GetLastUnlockedMapID();
    static void SetLastUnlockedMapID(int mapID);
    static bool GetUnlockedAnimationPlayed(int mapID);
    // Stores true.
    static void SetUnlockedAnimationPlayed(int mapID);
    static int GetClickIslandOrderID();
    static void SetClickIslandOrderID(int islandOrderID);
    static int GetUpgradeTime(std::string_view interiorType);
    static void SetUpgradeTime(std::string_view interiorType, int upgradeTime);

    // Timers and the meta-game.
    static int64_t GetDailyBonusDate();
    static void SetDailyBonusDate(int64_t dateTime);
    static int GetBonusIndex();
    static void SetBonusIndex(int bonusIndex);
    static bool GetBonusCollected(std::string_view type);
    static void SetBonusCollected(std::string_view type, bool condition);
    // When the next unit of energy is due.
    static int64_t GetTakeEnergyDate();
    static void SetEnergyTakeTime(int64_t dateTime);
    static int64_t GetAppTimeSinceStart();
    static void SetAppTimeStart(int64_t dateTime);
    static int64_t GetAppTimeLeft();
    static void SetAppTimeLeft(int64_t dateTime);
    static int64_t GetWatchVideoDate();
    static void SetWatchVideoDate(int64_t dateTime);
    static int GetWatchVideoIndex();
    static void SetWatchVideoIndex(int index);
    static int64_t GetMapRewardDate(std::string_view mapID);
    static void SetMapRewardDate(std::string_view mapID, int64_t dateTime);
    static int GetDailyMissionDayIndex();
    static void SetDailyMissionDayIndex(int index);
    static int GetSugarCount();
    // Adds to the stored count; nothing keeps it from going below 0.
    static void IncreaseSugarCount(int count);
    static bool HasGiftTime(std::string_view facebookid);
    static int64_t GetGiftTime(std::string_view facebookid);
    static void SaveGiftTime(std::string_view facebookid, engine::Date data);
    // A named feature's date, kept under "DateOf_" and the name.
    static engine::Date GetDateTime(std::string_view key);
    static void SetDateTime(std::string_view key, engine::Date dateTime);
    static int64_t GetLastFortuneWheelTime();
    // Not flushed: the next flushed write takes it along.
    static void SetLastFortuneWheelTime(engine::Date time);
    static float GetFortuneCoinValue();
    static void SaveFortuneCoinValue(float ratio);
    static int GetCookieValue();
    static void SaveCookieValue(int ratio);
    static float GetRemoteTimerDelta();
    static void SetRemoteTimerDelta(float delta);

    // Coins earned in the current leaderboard week, restarted when the week has passed.
    static int GetEarnCoins();
    // Adds to the week's count.
    static void SetEarnCoins(int earnCoins);
    static void ResetEarnCoin();

    static int64_t GetLevelRushDate();
    static void SetLevelRushDate(int64_t dateTime);
    static int GetLevelRushNumber();
    static void SetLevelRushNumber(int numberOfLevels);
    static bool GetIsRushTimerRunning();
    static void SetIsRushTimerRunning(bool condition);
    static LevelRushState GetLevelRushState();
    static void SetLevelRushState(LevelRushState state);

    // The cloud copy of a signed-in player's save. The store service always serves the user
    // signed in now: it is made for that user when first asked and dropped or made anew once
    // the user is gone or another.
    static bool HasStorageService();
    // Throws std::logic_error "Cannot GetStorageService without authentication!" without a
    // signed-in user; ask HasStorageService first.
    static online::IStorageService& GetStorageService();
    static void InitStorageService();
    // Builds the cloud record from the local save and uploads it over the cloud copy.
    static void UploadUserData();
    // Writes a cloud record over the local save.
    static void OverrideUserData(const online::IStorageData& storageData);
    // Uploads only while the local and cloud copies are in step.
    static void TryToUpload();
    // The upload after a granted purchase: not held back by the in-step flag, but never while a
    // cloud read is unanswered or has failed, or the player still owes the choice of copy.
    // Returns whether it uploaded; a guest uploads nothing.
    static bool UploadAfterPurchase();
    // Starts the persistent timer that tries an upload after every 600 seconds of play.
    static void StartRemoteTimeChecker();

private:
    static void WriteRecordText(std::string_view key, const std::string& text);
    static std::string MoneyKey(MoneyType moneyType);
    static std::string ExpireDateKey(MoneyType moneyType);
    static std::string MapInfoKey(std::string_view mapID, std::string_view version);

    static inline bool isInialized = false;
    static inline std::shared_ptr<online::IStorageService> remoteStorage;
};

}  // namespace data
