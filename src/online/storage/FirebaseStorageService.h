#pragma once
// The cloud database as the signed-in player's game uses it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "IStorageService.h"
#include "engine/core/Ref.h"
#include "services/AccountServices.h"

namespace online {

// Bound to one backend user for its whole life: every path of the player's own names that
// user's id. Reads tell a missing node from a failed read; a failed write is only logged.
class FirebaseStorageService final : public IStorageService {
public:
    static constexpr double kReadTimeoutSeconds = 20.0;
    static constexpr const char* kNoUserId = "failed";

    // The save record: one JSON object under "users/{uid}" with short keys. Read strictly: a
    // member of the wrong form refuses the whole record; missing and null members are absent,
    // money kinds it does not know are skipped.
    class FirebaseStorageData;

    explicit FirebaseStorageService(services::AuthUser firebaseUser);
    ~FirebaseStorageService() override;

    const std::string& Uid() const { return firebaseUser.uid; }

    std::unique_ptr<IStorageData> CreateEmptyData() const override;
    void RetrieveRewardsData(Callback<GiftMap> callback) override;
    void RetrieveDeviceID(Callback<std::string> callback) override;
    void RetrieveSummary(std::string_view firebaseuid, Callback<Summary> callback) override;
    void RetrieveLeaderboardEntry(Callback<LeaderboardEntry> callback) override;
    void RetrieveTopLeaderboardEntries(int count, Callback<LeaderboardMap> callback) override;
    void RetrieveLeaderboardStats(Callback<LeaderboardStats> callback) override;
    void SetLeaderboardEntry(const LeaderboardEntry& entry) override;
    void RetrieveUserData(Callback<std::unique_ptr<IStorageData>> callback) override;
    void UploadUserData(const IStorageData& data) override;
    void DeleteUserData(std::function<void(bool)> callback) override;
    void DeleteOnRewardsData(std::string_view key, std::function<void(RemoveOutcome)> callback) override;
    void UploadSummaryData() override;
    void RemoveUserData() override;
    void SetFacebookMap(std::string_view facebookid) override;
    void SetGameServicesOfOSMap(std::string_view gameservicesid) override;
    void SetGift(std::string_view touid, std::string_view type) override;
    void FindFriendFirebaseuidFromFacebookID(std::string_view facebookid,
                                             std::function<void(std::string)> callback) override;
    void FindFriendFirebaseuidFromGameServicesOfOSID(std::string_view gameservicesid,
                                                     std::function<void(std::string)> callback) override;
    std::string GetUserID() const override;
    // Writes the list [10, 10] under the player's rewards, to try the database by hand.
    void UploadTestData();

    // The record's JSON text, and the record read from one; none when it is not well formed.
    static std::string ToJson(const IStorageData& base);
    static std::unique_ptr<IStorageData> FromJson(std::string_view text);

private:
    // The own node below `below`, or none (logged) when the user has no id.
    std::optional<std::string> OwnPath(std::string_view prefix, std::string_view below = {}) const;
    void SetPlatformMap(std::string_view network, std::string_view platformId);
    void FindFriend(std::string_view network, std::string_view platformId, std::function<void(std::string)> callback);

    services::AuthUser firebaseUser;
    std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace online
