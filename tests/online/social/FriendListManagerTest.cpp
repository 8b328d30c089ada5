/*
 * Checks how friends found through a login provider enter the friend list, with their cloud
 * summary and the time of their last gift. Friends are added either directly by user id or through
 * a social network's JSON answer, whose ids are first looked up in the database. Both ways need
 * frames to pass, because each database read is answered later.
 */
#include "online/social/FriendListManager.h"

#include "SocialFixture.h"
#include "data/runtime/CommonVariables.h"

using data::SaveManager;
using engine::Date;
using online::FriendListManager;

namespace {

class FriendListManagerTest : public online::testing::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        variables = &scene.Root().AddChild("Variables").Add<data::CommonVariables>();
        manager = &scene.Root().AddChild("Social").Add<FriendListManager>();
        Frames(1);
        // The summary's order is level, exp, coin, diamond, so this is level 4 with 120 exp, 500
        // coins and 9 diamonds.
        database->nodes["users/cook-b/sum"] = "[4,120,500,9]";
    }
    void Add(const std::string& uid, const std::string& name, const std::string& provider) {
        manager->AddToDictionary(SaveManager::GetStorageService(), uid, name, "id-" + name, provider);
        Frames(2);
    }
    // Hours from the saved gift time to `now`; the clock moves on a little with the frames.
    static double HoursBefore(const std::string& uid, Date now) {
        return std::chrono::duration<double, std::ratio<3600>>(now - Date::FromBinary(SaveManager::GetGiftTime(uid)))
            .count();
    }

    data::CommonVariables* variables = nullptr;
    FriendListManager* manager = nullptr;
};

TEST_F(FriendListManagerTest, AFriendFoundTwiceIsListedOnceWithTheFirstProviderAndTheirSummary) {
    Add("cook-b", "Bruno", FriendListManager::kFacebookProvider);
    Add("cook-b", "B.", FriendListManager::kGameServicesProvider);
    Add("cook-c", "Cem", FriendListManager::kGameServicesProvider);
    const auto& friends = *manager->FriendDataDict();
    ASSERT_EQ(friends.size(), 2u);
    const auto* bruno = friends.Find("cook-b");
    ASSERT_TRUE(bruno);
    EXPECT_EQ(bruno->authProviderInfo.name, "Bruno");
    EXPECT_EQ(bruno->authProviderInfo.authprovidername, "facebook");
    EXPECT_EQ(bruno->firebaseInfo.ToString(), "level : 4 , exp : 120 , coin : 500 , diamond: 9");
    // No summary in the cloud: listed with zeros.
    EXPECT_EQ(friends.Find("cook-c")->firebaseInfo.level, 0);
}

// A friend found at the first login may be sent a gift at once; one found later waits four hours.
TEST_F(FriendListManagerTest, ANewFriendsGiftTimeIsSeededOnceByTheKindOfLogin) {
    // An ordinary login seeds the time 20 hours back and a first login 24 hours back, the
    // difference being the four hours' wait. Adding cook-b again must keep the time saved
    // meanwhile, even though IsFirstLogin is now true.
    const Date now = engine::Clock::Now();
    Add("cook-b", "Bruno", FriendListManager::kFacebookProvider);
    EXPECT_NEAR(HoursBefore("cook-b", now), 20, 0.01);
    variables->IsFirstLogin = true;
    database->nodes["users/cook-c/sum"] = "[1,0,0,0]";
    Add("cook-c", "Cem", FriendListManager::kFacebookProvider);
    EXPECT_NEAR(HoursBefore("cook-c", now), 24, 0.01);
    SaveManager::SaveGiftTime("cook-b", now);
    Add("cook-b", "Bruno", FriendListManager::kFacebookProvider);
    EXPECT_NEAR(HoursBefore("cook-b", now), 0, 0.01);
}

TEST_F(FriendListManagerTest, TheSocialAnswerCountsItsFriendsOnlyWhenItIsWellFormed) {
    // Empty text, a bare array, an error object and data that is not an array must not mark the
    // check as done.
    for (const char* broken : {"", "[]", R"({"error":{}})", R"({"data":{}})"}) {
        manager->OnFacebookFriends(broken, SaveManager::GetStorageService());
        EXPECT_FALSE(FriendListManager::CheckedBefore()) << broken;
    }
    // Only fb-b has a user id in the database, so one of the three friends in the answer is
    // listed. The stored value is JSON, hence the inner quotes.
    database->nodes["platforms/facebook/fb-b/firebaseuid"] = R"("cook-b")";
    manager->OnFacebookFriends(R"({"data":[{"name":"Bruno","id":"fb-b"},{"name":"Nobody","id":"fb-x"},{"id":"fb-y"}]})",
                               SaveManager::GetStorageService());
    EXPECT_TRUE(FriendListManager::CheckedBefore());
    // The user id has to arrive before the summary can be read, so two answers follow one another.
    Frames(3);
    ASSERT_EQ(manager->FriendDataDict()->size(), 1u);
    EXPECT_TRUE(manager->FriendDataDict()->Find("cook-b"));
}

}  // namespace
