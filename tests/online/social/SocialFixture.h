/*
 * Builds the services, save and scene that the social tests run in, and takes them down again.
 * SetUp installs the clock, the preferences and the fake services before it activates the scene,
 * because the components work against them from then on. Tests steer the fakes through the auth
 * and database pointers, and call Frames to move the engine on until pending answers arrive.
 */
#pragma once
// A signed-in cook with a fresh save, a cloud database the test fills and the social managers in
// the scene.

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "../CloudFakes.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"
#include "local/LocalDependencyCheck.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"

namespace online::testing {

class SocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        // A fixed virtual time keeps date results independent of the day the tests run.
        engine::Clock::SetVirtual(engine::Date(2026, 12, 29, 10, 0, 0, 0, engine::DateKind::Local));
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
        data::SaveManager::Init();
        data::SaveManager::SetLoginType(std::vector<std::string>{"Facebook"});
        services::DependencyService::Set(std::make_unique<local::LocalDependencyCheck>());
        auto fakeAuth = std::make_unique<testing_support::FakeAuth>();
        auth = fakeAuth.get();
        // This uid is the step that appears in the user's database paths, as in
        // rewards/received/cook-a.
        auth->user = services::AuthUser{"cook-a", {}};
        services::AuthService::Set(std::move(fakeAuth));
        auto fakeDatabase = std::make_unique<testing_support::FakeDatabase>();
        database = fakeDatabase.get();
        services::DatabaseService::Set(std::move(fakeDatabase));
        scene.Root().AddChild("Checker").Add<QuorvexFirebaseDependencyChecker>();
        scene.Root().AddChild("Accounts").Add<QuorvexFirebaseAuthentication>();
        scene.Activate();
        Frames(3);
        ASSERT_TRUE(QuorvexFirebaseAuthentication::isInitialized);
    }
    void TearDown() override {
        // The engine is reset and the scenes unloaded while the services are still installed, so
        // anything that runs during this can still reach them. Preferences close before the folder
        // member that holds them is destroyed.
        engine::Engine::Reset();
        engine::Scenes::UnloadAll();
        services::DatabaseService::Set(nullptr);
        services::AuthService::Set(nullptr);
        services::DependencyService::Set(nullptr);
        engine::Preferences::Close();
        engine::Clock::UseReal();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }

    testing_support::TempFolder folder{"social"};
    engine::Scene scene{"Test"};
    // The services own both fakes; these pointers are valid from SetUp until TearDown sets the
    // services to null.
    testing_support::FakeAuth* auth = nullptr;
    testing_support::FakeDatabase* database = nullptr;
};

}  // namespace online::testing
