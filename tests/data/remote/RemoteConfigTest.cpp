// The remote configuration from wake-up to fetched values: saved values and defaults, the
// backend check, the designer's file in the cloud folder and the notices listeners get.

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/QuorvexFirebaseRemoteConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/remote/RemoteConfigIntegrator.h"
#include "data/runtime/QuorvexDontDestroyOnLoad.h"
#include "data/save/SaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "local/LocalDependencyCheck.h"
#include "local/LocalRemoteConfig.h"
#include "local/ScriptedOutcomes.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"
#include "services/ServiceAnswers.h"

using namespace data;
using data::QuorvexDontDestroyOnLoad;
using online::QuorvexFirebaseDependencyChecker;

namespace {

constexpr double kFrame = 1.0 / 60;
// The integrator's key "general" followed by "_values"; the section's values are saved as one
// object under it.
constexpr const char* kSaved = "general_values";

// Plays whole runs of the game. Launch replaces the engine state, the services and the scene but
// keeps the saved values, so calling it twice in a test is a restart. Waking the scene loads the
// saved values or defaults, and the frames that follow carry the backend check and the fetch.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        // Saved values are tied to a version, and one test changes it, so every test starts by
        // setting the app's own.
        SaveManager::SetVersion(engine::App::Version());
        // Added before any launch, because the first notice is raised while the scene wakes.
        notices = RemoteConfigIntegrator::OnConfigInit.Add([this](const std::string& key) { heard.push_back(key); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        RemoteConfigIntegrator::OnConfigInit.Remove(notices);
        engine::Engine::Reset();
        services::RemoteConfigService::Set(nullptr);
        services::DependencyService::Set(nullptr);
    }

    // One run of the game: fresh engine and services on the same saved values and cloud folder.
    RemoteConfigIntegrator& Launch(const std::string& cloudValues, const std::string& outcome = "") {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        // Clearing comes first so that an outcome scripted for an earlier run can't leak into this
        // one. An empty outcome lets the fetch succeed; the tests also pass "fail" and "throttle".
        local::ScriptedOutcomes::Clear();
        local::ScriptedOutcomes::Set(local::LocalRemoteConfig::kServiceName, outcome);
        // Written on every launch, so a failed fetch can be told from a successful one by the
        // value that was on offer.
        cloud.Write(local::LocalRemoteConfig::kFileName, cloudValues);
        services::RemoteConfigService::Set(std::make_unique<local::LocalRemoteConfig>(cloud.Path().string()));
        services::DependencyService::Set(std::make_unique<local::LocalDependencyCheck>());
        scene = std::make_unique<engine::Scene>("GameLogo");
        RemoteConfigIntegrator& integrator = Build(*scene);
        // The components do their waking work here, not when Build adds them. By the time this
        // returns, the defaults are saved and the first notice has been heard.
        scene->Activate();
        return integrator;
    }
    // The services of the first scene, under the persistent root as the game has them.
    static RemoteConfigIntegrator& Build(engine::Scene& into) {
        engine::Object& root = into.Root().AddChild("PersistentRoot");
        root.Add<QuorvexDontDestroyOnLoad>();
        engine::Object& services = root.AddChild("Services");
        services.Add<QuorvexFirebaseDependencyChecker>();
        services.Add<QuorvexFirebaseRemoteConfig>();
        engine::Object& container = root.AddChild("RemoteConfig");
        container.Add<RemoteConfigContainer>();
        auto& integrator = container.AddChild("Section").Add<RemoteConfigIntegrator>();
        // Type and key are assigned after Add but before the scene is activated, which is when the
        // section reads them and its object "Section" takes the key as its name.
        integrator.configType = RemoteConfigIntegrator::ConfigType::GeneralConfig;
        integrator.configKey = "general";
        return integrator;
    }
    static GeneralConfig& General(RemoteConfigIntegrator& integrator) {
        // Needs a config to be present; one of another type makes the reference cast throw, which
        // fails the test.
        return dynamic_cast<GeneralConfig&>(*integrator.Config());
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(kFrame);
    }
    static std::optional<BaseConfig::ConfigValues> Saved() {
        return SaveManager::GetTheObject<BaseConfig::ConfigValues>(kSaved);
    }

    // Declared before the scene, so the folder is destroyed after it.
    testing_support::TempFolder cloud{"cloud"};
    std::unique_ptr<engine::Scene> scene;
    std::vector<std::string> heard;
    // The handle that Add returned, needed to remove the listener; not a count of notices.
    int notices = 0;
};

TEST_F(RemoteConfigTest, AFirstRunSavesTheDefaultsAndAFetchTakesOverOnlyTheKeysTheyList) {
    // Only the first key is both in this section and known to it. The second has the right prefix
    // but no shipped default, and the third belongs to another section.
    auto& integrator = Launch("general_energy_reload_time = 45\ngeneral_surprise = 1\nother_enabled = false\n");
    EXPECT_EQ(integrator.GetObject().Name(), "general");
    // No frame has run yet, so what is checked up to the fetch comes from waking alone.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->Count(), 10u) << "every key of the general section is shipped";
    EXPECT_EQ(heard, (std::vector<std::string>{"general"}));
    EXPECT_EQ(RemoteConfigContainer::GetConfig<GeneralConfig>("general"), nullptr) << "the container has not started";
    const GeneralConfig& general = General(integrator);
    EXPECT_TRUE(general.Enabled);
    EXPECT_TRUE(general.MenuTutorialEnabled);
    EXPECT_TRUE(general.FriendsInviteEnabled);
    EXPECT_EQ(general.EnergyReloadTime, 30);

    Frames(3);  // start, the backend check's answer, the fetch's answer
    // The address is compared on purpose: a fetch updates the existing config object, so
    // references taken before it stay valid.
    EXPECT_EQ(RemoteConfigContainer::GetConfig<GeneralConfig>("general").get(), &general);
    EXPECT_EQ(general.EnergyReloadTime, 45);
    EXPECT_EQ(*Saved()->Find("general_energy_reload_time"), "45");
    EXPECT_FALSE(Saved()->ContainsKey("general_surprise"));
    EXPECT_EQ(heard, (std::vector<std::string>{"general", "general"}));
    EXPECT_EQ(services::RemoteConfigService::Get()->Value("general_menu_tutorial_enabled"), "true")
        << "the section's values were the service's defaults";
    EXPECT_EQ(QuorvexFirebaseRemoteConfig::GetDefaults().size(), 1u) << "only the placeholder is left";
    EXPECT_EQ(RemoteConfigContainer::GetConfig<BaseConfig>("missing"), nullptr);
}

TEST_F(RemoteConfigTest, AFetchedReloadTimeHoldsAfterAnOfflineRestartAndNonsenseGivesThirty) {
    // A pointer, because each launch builds a new integrator and the one from the run before must
    // no longer be used.
    RemoteConfigIntegrator* run = &Launch("general_energy_reload_time = 45\n");
    Frames(3);
    ASSERT_EQ(General(*run).EnergyReloadTime, 45);

    // Three values keep the sources apart: 50 would come from the cloud, 30 from the defaults, and
    // 45 can only be the value saved by the first run.
    run = &Launch("general_energy_reload_time = 50\n", "fail");
    Frames(3);
    EXPECT_EQ(General(*run).EnergyReloadTime, 45);
    run = &Launch("general_energy_reload_time = 50\n", "throttle");
    Frames(3);
    EXPECT_EQ(General(*run).EnergyReloadTime, 45);

    // "abc" and the empty text convert to 0, while "0" and "-5" are read as they stand. A reload
    // time that isn't positive is replaced by 30.
    for (const char* nonsense : {"abc", "0", "-5", ""}) {
        SCOPED_TRACE(nonsense);
        run = &Launch(fmt::format("general_energy_reload_time = {}\n", nonsense));
        Frames(3);
        EXPECT_EQ(General(*run).EnergyReloadTime, 30);
        // The raw text is what gets saved; the replacement happens when the field is filled, so it
        // is applied again on each load.
        EXPECT_EQ(*Saved()->Find("general_energy_reload_time"), nonsense);
    }
}

TEST_F(RemoteConfigTest, ANewBuildDropsTheSavedValuesAndAnUnreadableSaveGivesTheDefaults) {
    Launch("general_energy_reload_time = 45\n");
    Frames(3);
    // Launch doesn't set the version, so the next run sees a save made under another one and drops
    // the 45.
    SaveManager::SetVersion("0.0.1");
    auto* run = &Launch("", "fail");
    EXPECT_EQ(General(*run).EnergyReloadTime, 30);
    EXPECT_EQ(*Saved()->Find("general_energy_reload_time"), "30");

    // The markup breaks off inside a key. The save can't be read, and the run has to write a full
    // set of ten values again.
    engine::Preferences::SetString(kSaved, "<dictionary><item><key>general_ena");
    run = &Launch("", "fail");
    EXPECT_TRUE(General(*run).Enabled);
    EXPECT_EQ(Saved()->Count(), 10u);
}

TEST_F(RemoteConfigTest, WithTheBackendUnavailableNothingIsFetchedAndTheErrorIsLogged) {
    std::vector<std::string> errors;
    engine::Log::SetListener([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });
    auto& integrator = Launch("general_energy_reload_time = 45\n");
    // Has to follow Launch, which clears the scripted outcomes. It is still in time, because the
    // check is only answered in the frames below.
    local::ScriptedOutcomes::Set(local::LocalDependencyCheck::kServiceName, "unavailable");
    // One frame more than a successful fetch takes, so a late one would show up in the checks.
    Frames(4);
    engine::Log::SetListener(nullptr);
    EXPECT_EQ(General(integrator).EnergyReloadTime, 30);
    // The single notice is the one from waking; a fetch would have added a second.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "QuorvexFirebaseRemoteConfig: Could not resolve all Firebase dependencies: UnavailableMissing"}));
}

TEST_F(RemoteConfigTest, ADuplicateRootLeavesTheLiveSectionsAndTheirFetchAlone) {
    auto& live = Launch("general_energy_reload_time = 45\n");
    Frames(3);
    const auto* root = QuorvexDontDestroyOnLoad::Instance.Get();
    ASSERT_NE(root, nullptr);
    // The file now offers 50, so if the copy fetched, the live section or the saved values would
    // change.
    cloud.Write(local::LocalRemoteConfig::kFileName, "general_energy_reload_time = 50\n");
    // The loaded scene brings its own persistent root with the same services and section, as
    // happens when the first scene is entered again.
    engine::Scenes::SetBuilder([](const std::string& name) {
        auto next = std::make_unique<engine::Scene>(name);
        Build(*next);
        return next;
    });
    engine::Scenes::LoadNow("GameLogo");
    Frames(4);
    EXPECT_EQ(QuorvexDontDestroyOnLoad::Instance.Get(), root);
    EXPECT_EQ(RemoteConfigContainer::GetConfig<GeneralConfig>("general"), live.Config());
    EXPECT_EQ(General(live).EnergyReloadTime, 45) << "the copy fetched nothing";
    EXPECT_EQ(*Saved()->Find("general_energy_reload_time"), "45");
}

TEST_F(RemoteConfigTest, EverySceneLoadTellsTheListenersAgainAndAGoneSectionIsSilent) {
    auto& integrator = Launch("");
    Frames(3);
    // Drops the notices of waking and fetching, so that only the scene load is counted.
    heard.clear();
    engine::Scenes::SetBuilder([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    engine::Scenes::LoadNow("MainMenu");
    EXPECT_EQ(heard, (std::vector<std::string>{"general"}));

    engine::Destroy(integrator.GetObject());
    // Gives the destruction a frame to be carried out before silence is expected.
    Frames(1);
    heard.clear();
    engine::Scenes::LoadNow("MainMenu");
    // Raised by hand because a section reacts to two events, scene loads and fetched data, and
    // both must find it gone.
    QuorvexFirebaseRemoteConfig::OnRemoteDataFetch.Raise();
    EXPECT_TRUE(heard.empty());
}

TEST_F(RemoteConfigTest, MistypedAndHostileRemoteJsonGivesDefaultsOrNone) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    auto& integrator = Launch(
        "general_enabled = yes\n"
        "general_adconfig_data = {\"interstitialRatio\": \"often\"}\n"
        "general_abtest_data = " +
        deep +
        "\n"
        "general_menu_tutorial_enabled = FALSE \n"
        "general_friends_invite_enabled = 1\n"
        "general_energy_reload_time = 99999999999999999999\n");
    Frames(3);
    const GeneralConfig& general = General(integrator);
    // The three flags default to true, so false shows that the remote text was taken and
    // converted: "yes" and "1" don't count as true.
    EXPECT_FALSE(general.Enabled);
    EXPECT_EQ(general.AdConfig, std::nullopt);
    EXPECT_EQ(general.ABExperiments, std::nullopt);
    EXPECT_FALSE(general.MenuTutorialEnabled);
    EXPECT_FALSE(general.FriendsInviteEnabled);
    // The number overflows an int and converts to 0, which the rule for times that aren't positive
    // turns into 30.
    EXPECT_EQ(general.EnergyReloadTime, 30);
    // Bad remote values are dealt with inside the config and don't surface as engine errors.
    EXPECT_EQ(engine::Log::EngineErrorCount(), 0);
}

}  // namespace
