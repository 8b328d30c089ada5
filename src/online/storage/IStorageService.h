#pragma once
// The game's only way into the cloud database: the player's save record, the platform-id maps
// that let friends find each other, gifts and the weekly leaderboard.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IStorageData.h"
#include "data/records/GiftRewardData.h"
#include "online/leaderboard/LeaderboardEntry.h"

namespace online {

// How a cloud read ended: with the node, with no node there, or without an answer that can be
// trusted (a failed, cancelled, refused, unreadable or unanswered read). Only Missing means that
// the cloud has nothing.
enum class ReadState { Found, Missing, Failed };

// How removing a node ended: it was there and is gone, it was already gone, or the removal
// failed and the node may still be there.
enum class RemoveOutcome { Removed, Absent, Failed };

template <class T>
struct CloudRead {
    ReadState state = ReadState::Failed;
    std::optional<T> value;

    bool Found() const { return state == ReadState::Found; }
    bool Missing() const { return state == ReadState::Missing; }
    bool Failed() const { return state == ReadState::Failed; }
};

using Summary = std::array<int, 4>;
// Map entries keep the order they came in.
using GiftMap = std::vector<std::pair<std::string, data::GiftRewardData>>;
using LeaderboardMap = std::vector<std::pair<std::string, LeaderboardEntry>>;

// Every operation starts at once and answers through its callback on a later frame, at most
// once; nothing is thrown to the caller. A read unanswered after kReadTimeoutSeconds of real time
// fails. Ids and keys that come from outside are refused before the database is asked.
class IStorageService {
public:
    template <class T>
    using Callback = std::function<void(CloudRead<T>)>;

    virtual ~IStorageService() = default;

    virtual std::unique_ptr<IStorageData> CreateEmptyData() const = 0;
    virtual void RetrieveRewardsData(Callback<GiftMap> callback) = 0;
    virtual void RetrieveDeviceID(Callback<std::string> callback) = 0;
    // Any player's summary; four zeros unless found.
    virtual void RetrieveSummary(std::string_view firebaseuid, Callback<Summary> callback) = 0;
    virtual void RetrieveLeaderboardEntry(Callback<LeaderboardEntry> callback) = 0;
    // The best `count` entries, best first.
    virtual void RetrieveTopLeaderboardEntries(int count, Callback<LeaderboardMap> callback) = 0;
    virtual void RetrieveLeaderboardStats(Callback<LeaderboardStats> callback) = 0;
    virtual void SetLeaderboardEntry(const LeaderboardEntry& entry) = 0;
    // A record that is not whole and well formed is refused as a failed read.
    virtual void RetrieveUserData(Callback<std::unique_ptr<IStorageData>> callback) = 0;
    virtual void UploadUserData(const IStorageData& data) = 0;
    virtual void DeleteUserData(std::function<void(bool)> callback) = 0;
    // Removes one received gift of the player's; only Removed means that this call took it.
    virtual void DeleteOnRewardsData(std::string_view key, std::function<void(RemoveOutcome)> callback) = 0;
    virtual void UploadSummaryData() = 0;
    virtual void RemoveUserData() = 0;
    virtual void SetFacebookMap(std::string_view facebookid) = 0;
    virtual void SetGameServicesOfOSMap(std::string_view gameservicesid) = 0;
    virtual void SetGift(std::string_view touid, std::string_view type) = 0;
    // Calls back only when the friend's map entry is there.
    virtual void FindFriendFirebaseuidFromFacebookID(std::string_view facebookid,
                                                     std::function<void(std::string)> callback) = 0;
    virtual void FindFriendFirebaseuidFromGameServicesOfOSID(std::string_view gameservicesid,
                                                             std::function<void(std::string)> callback) = 0;
    // The own user id, or "failed" without one.
    virtual std::string GetUserID() const = 0;
};

}  // namespace online
