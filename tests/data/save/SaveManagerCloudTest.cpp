/*
 * Runs the cloud side of SaveManager against fake sign-in and database services: what an upload
 * contains, what a downloaded record replaces, whose storage is used and when an upload is let
 * through. The fixture installs the fakes, adds the checker and authentication components to a
 * scene and runs frames until authentication is initialised. Uploads arrive as JSON text under
 * "users/" plus the user id in the fake database, where Uploaded reads them back. What
 * RemoteDiffResolver knows about the cloud copy is process-wide, so it is forgotten before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../engine/storage/TempFolder.h"
#include "../../online/CloudFakes.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"
#include "local/LocalDependencyCheck.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"
#include "online/login/RemoteDiffResolver.h"
#include "online/storage/FirebaseStorageService.h"

using data::MoneyType;
using data::SaveManager;
using engine::Date;
using engine::DateKind;
using online::RemoteDiffResolver;
using testing_support::FakeAuth;
using testing_support::FakeDatabase;
using testing_support::TempFolder;

namespace {

class SaveManagerCloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        engine::TimeZone::SetOffset(std::chrono::hours(3));
        engine::Clock::SetVirtual(Date(2026, 12, 29, 10, 0, 0, 0, DateKind::Local));
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
        SaveManager::Init();
        services::DependencyService::Set(std::make_unique<local::LocalDependencyCheck>());
        auto fakeAuth = std::make_unique<FakeAuth>();
        // The raw pointer is taken before the move, because the service then owns the fake and
        // fakeAuth is empty.
        auth = fakeAuth.get();
        auth->user = services::AuthUser{"cook-a", {}};
        services::AuthService::Set(std::move(fakeAuth));
        auto fakeDatabase = std::make_unique<FakeDatabase>();
        database = fakeDatabase.get();
        services::DatabaseService::Set(std::move(fakeDatabase));
        scene.Root().AddChild("Checker").Add<online::QuorvexFirebaseDependencyChecker>();
        scene.Root().AddChild("Accounts").Add<online::QuorvexFirebaseAuthentication>();
        scene.Activate();
        Frames(3);
        // A failed assert in SetUp keeps the test body from running, so no test works with a
        // sign-in that never came up.
        ASSERT_TRUE(online::QuorvexFirebaseAuthentication::isInitialized);
        // Drops whatever start-up left in the resolver, so that a test begins with nothing known
        // about the cloud copy.
        RemoteDiffResolver::Forget();
    }
    void TearDown() override {
        RemoteDiffResolver::Forget();
        engine::Engine::Reset();
        engine::Scenes::UnloadAll();
        // From here on the services no longer hold the fakes, so auth and database must not be
        // used again.
        services::DatabaseService::Set(nullptr);
        services::AuthService::Set(nullptr);
        services::DependencyService::Set(nullptr);
        engine::Preferences::Close();
        engine::Clock::UseReal();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }
    // Gives a null JSON value when nothing was stored for the user; the tests tell "uploaded" from
    // "not uploaded" by null against object.
    nlohmann::json Uploaded(const std::string& uid = "cook-a") const {
        const auto found = database->nodes.find("users/" + uid);
        return found == database->nodes.end() ? nlohmann::json() : nlohmann::json::parse(found->second);
    }

    TempFolder folder{"cloud-save"};
    engine::Scene scene{"Test"};
    // Observers only: the services own both fakes. Tests use them to change the signed-in user and
    // to look into the stored nodes.
    FakeAuth* auth = nullptr;
    FakeDatabase* database = nullptr;
};

TEST_F(SaveManagerCloudTest, TheUploadCarriesPositiveBalancesAndReadableRecordsOnly) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 500);
    SaveManager::SetMoneyCount(MoneyType::Diamond, 0);
    SaveManager::SetMoneyCount(MoneyType::Ticket, 2);
    SaveManager::SetMoneyCount(MoneyType::Health, 0);
    // Cut-off XML. The unreadable profile becomes null in the upload and does not stop the rest
    // from going out.
    engine::Preferences::SetString("ProfileInfo", "<ProfileInfo><TotalStars>lots");
    // Map numbers start at 1 and include the total. Removing a map leaves a purchase flag of false
    // behind, so the empty mPurc below also shows that such flags are not sent.
    for (int map = 1; map <= data::MapId::kTotalMapCount; ++map) SaveManager::RemoveMapData(data::MapId::Text(map));
    SaveManager::UploadUserData();
    const auto json = Uploaded();
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["cns"], nlohmann::json::parse(R"({"Coin":500,"Ticket":2})"));
    // The third entry of sum repeats the coin balance; the first one is the experience level, as
    // the override test shows.
    EXPECT_EQ(json["sum"][2], 500);
    EXPECT_EQ(json["devID"], SaveManager::GetDeviceID());
    EXPECT_TRUE(json["proInfo"].is_null());
    EXPECT_TRUE(json["mPurc"].empty());
    EXPECT_TRUE(json["mUnl"].empty());
}

TEST_F(SaveManagerCloudTest, TheOverrideTakesTheCloudButKeepsWhatTheCloudDoesNotCarry) {
    SaveManager::SetMoneyCount(MoneyType::Ticket, 3);
    data::LevelUnlockInfo local(3);
    local.PlayCountForStar = {4, 5, 6};
    SaveManager::SaveIsMapPurchased("Map01", true);
    SaveManager::SaveLevelUnlockInfo("Map01", local);
    SaveManager::SaveIsMapPurchased("Map02", true);
    SaveManager::SaveLevelUnlockInfo("Map02", local);
    // The record leaves out the ticket balance, the play counts of Map01 and Map02 as a whole. The
    // first two keep their local values, whereas a map missing from the cloud loses both its
    // purchase and its unlock record. bDate counts seconds since 1970 in UTC.
    const auto record = online::FirebaseStorageService::FromJson(R"({
        "sum":[4,50,900,7], "cns":{"Coin":900,"Diamond":7},
        "mPurc":{"Map01":true}, "mUnl":{"Map01":{"lvlStars":[3,3,1]}},
        "dBon":{"bDate":1767200400,"bIndx":3}})");
    ASSERT_TRUE(record);
    SaveManager::OverrideUserData(*record);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 900);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Ticket), 3);
    EXPECT_EQ(SaveManager::GetExperienceLevel(), 4);
    const auto unlock = SaveManager::GetLevelUnlockInfo("Map01");
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->LevelStars, (std::vector<int>{3, 3, 1}));
    // The cloud brings only the stars, so the unlock record has to be merged with the local one;
    // replacing it outright would lose these counts.
    EXPECT_EQ(unlock->PlayCountForStar, (std::vector<int>{4, 5, 6}));
    EXPECT_FALSE(SaveManager::GetIsMapPurchased("Map02"));
    EXPECT_FALSE(SaveManager::GetLevelUnlockInfo("Map02"));
    // 2025-12-31 17:00 UTC is 20:00 on the device: the daily bonus compares local calendar days.
    const Date bonus = Date::FromBinary(SaveManager::GetDailyBonusDate());
    EXPECT_EQ(bonus.Kind(), DateKind::Local);
    EXPECT_EQ(bonus.Hour(), 20);
    EXPECT_EQ(SaveManager::GetBonusIndex(), 3);
}

TEST_F(SaveManagerCloudTest, TheStoreAlwaysServesTheUserSignedInNow) {
    ASSERT_TRUE(SaveManager::HasStorageService());
    EXPECT_EQ(SaveManager::GetStorageService().GetUserID(), "cook-a");
    // Signing out takes the storage away at once. Callers have to ask HasStorageService first,
    // since the getter throws without a user.
    auth->user.reset();
    EXPECT_FALSE(SaveManager::HasStorageService());
    EXPECT_THROW(SaveManager::GetStorageService(), std::logic_error);
    // Without a user the upload does nothing and does not throw. The check on cook-a below shows
    // that it was neither written under the former user nor kept for later.
    SaveManager::UploadUserData();
    auth->user = services::AuthUser{"cook-b", {}};
    ASSERT_TRUE(SaveManager::HasStorageService());
    EXPECT_EQ(SaveManager::GetStorageService().GetUserID(), "cook-b");
    SaveManager::UploadUserData();
    EXPECT_TRUE(Uploaded("cook-a").is_null());
    EXPECT_TRUE(Uploaded("cook-b").is_object());
}

TEST_F(SaveManagerCloudTest, UploadsWaitForTheCloudCopyToBeKnown) {
    // Nothing is known about the cloud copy yet, so the upload is held back; it could overwrite a
    // newer copy.
    SaveManager::TryToUpload();
    EXPECT_TRUE(Uploaded().is_null());
    // The state text serves only as the failure message; enter brings the resolver into that
    // state.
    struct Case {
        const char* state;
        std::function<void()> enter;
        bool uploads;
    };
    const Case cases[] = {
        {"a read under way", [] { RemoteDiffResolver::CloudReadStarted(); }, false},
        {"the last read failed",
         [] { RemoteDiffResolver::CloudReadStarted(), RemoteDiffResolver::CloudReadEnded(true); }, false},
        {"a choice owed", [] { RemoteDiffResolver::SetChoiceOwed(true); }, false},
        {"the copy known, not in step",
         [] { RemoteDiffResolver::CloudReadStarted(), RemoteDiffResolver::CloudReadEnded(false); }, true},
    };
    for (const Case& c : cases) {
        // Both the resolver and the stored nodes are cleared, otherwise a case would inherit the
        // state or the upload of the one before.
        RemoteDiffResolver::Forget();
        database->nodes.clear();
        c.enter();
        // The return value must agree with what reached the database, so a caller can rely on it
        // to know whether the purchase went up.
        EXPECT_EQ(SaveManager::UploadAfterPurchase(), c.uploads) << c.state;
        EXPECT_EQ(Uploaded().is_object(), c.uploads) << c.state;
    }
    RemoteDiffResolver::userDataSynchroned = true;
    SaveManager::TryToUpload();
    EXPECT_TRUE(Uploaded().is_object());
    auth->user.reset();
    RemoteDiffResolver::Forget();
    EXPECT_FALSE(SaveManager::UploadAfterPurchase());
}

}  // namespace
