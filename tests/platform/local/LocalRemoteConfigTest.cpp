/*
 * Checks remote configuration read from a file in a folder: how its lines are parsed, when fetched
 * values take effect, and what a failed fetch leaves behind. Values pass through three stages:
 * defaults are set, a fetch brings new ones in on a later frame, and only activation lets those
 * win over the defaults. Failures come from scripted outcomes or from switching off the network,
 * both static state outside the config object.
 */
#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "local/LocalRemoteConfig.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

using namespace services;
using local::LocalRemoteConfig;

namespace {

// The network flag is put back in TearDown because it belongs to the application and would
// otherwise reach the tests that follow.
class LocalRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
    }
    void TearDown() override {
        engine::App::SetInternetReachable(true);
        engine::Engine::Reset();
    }

    // Fetches, lets the answer arrive and returns how the task ended.
    std::optional<TaskOutcome> FetchNow() {
        // Stays empty until the callback runs, so an empty result means that no answer came within
        // one frame. The check before the frame also proves that Fetch doesn't call back from
        // inside itself.
        std::optional<TaskOutcome> outcome;
        config.Fetch([&](TaskOutcome result) { outcome = result; });
        EXPECT_FALSE(outcome) << "a fetch answers on a later frame";
        engine::Engine::Frame(1.0 / 60);
        return outcome;
    }

    testing_support::TempFolder cloud{"remote-config"};
    LocalRemoteConfig config{cloud.Path().string()};
};

TEST_F(LocalRemoteConfigTest, TheDesignersFileIsReadLineByLine) {
    // A line is split at its first equals sign, so the JSON value keeps its own "a=b". Spaces and
    // the carriage return around keys and values are trimmed, comments and lines without a key or
    // an equals sign are dropped, and the last of two equal keys wins: "general_enabled" ends as
    // "false".
    const auto values = LocalRemoteConfig::ParseValues(
        "# tuning for the weekend\n"
        "general_enabled = true\n"
        "  general_energy_reload_time=45  \r\n"
        "no equals sign here\n"
        " = no key\n"
        "general_campaign_data = [{\"id\":\"a=b\"}]\n"
        "general_enabled = false\n");
    EXPECT_EQ(values, (std::map<std::string, std::string, std::less<>>{{"general_campaign_data", "[{\"id\":\"a=b\"}]"},
                                                                       {"general_enabled", "false"},
                                                                       {"general_energy_reload_time", "45"}}));
}

TEST_F(LocalRemoteConfigTest, ActivatedValuesWinOverDefaultsOnlyOnceActivated) {
    cloud.Write(LocalRemoteConfig::kFileName, "general_energy_reload_time = 45\ngeneral_new = 1\n");
    config.SetDefaults({{"general_energy_reload_time", "30"}, {"general_enabled", "true"}, {"other_key", "x"}});
    EXPECT_EQ(FetchNow(), TaskOutcome::Completed);
    EXPECT_EQ(config.LastFetch().status, FetchStatus::Success);
    // The fetch has succeeded, but the default 30 still holds until Activate turns it into the
    // file's 45.
    EXPECT_EQ(config.Value("general_energy_reload_time"), "30");
    EXPECT_TRUE(config.Activate());
    EXPECT_FALSE(config.Activate()) << "nothing new to activate";
    EXPECT_EQ(config.Value("general_energy_reload_time"), "45");
    // A key the file doesn't mention keeps its default, and one known to neither side reads as an
    // empty string.
    EXPECT_EQ(config.Value("general_enabled"), "true");
    EXPECT_EQ(config.Value("missing"), "");
    // Keys come from defaults and activated values together, each listed once: "general_new"
    // exists only in the file, "general_enabled" only in the defaults.
    EXPECT_EQ(config.KeysByPrefix("general"),
              (std::vector<std::string>{"general_enabled", "general_energy_reload_time", "general_new"}));
}

TEST_F(LocalRemoteConfigTest, FailuresThrottlingAndCancellationActivateNothing) {
    cloud.Write(LocalRemoteConfig::kFileName, "general_energy_reload_time = 45\n");
    struct Case {
        const char* outcome;
        bool offline;
        TaskOutcome task;
        FetchStatus status;
        FetchFailureReason reason;
    };
    // The rows share one config object and their order matters. A cancelled fetch returns the
    // status to Pending but leaves the reason alone, so the last row still expects Throttled from
    // the row before it.
    const Case cases[] = {
        {"fail", false, TaskOutcome::Faulted, FetchStatus::Failure, FetchFailureReason::Error},
        {"", true, TaskOutcome::Faulted, FetchStatus::Failure, FetchFailureReason::Error},
        {"throttle", false, TaskOutcome::Faulted, FetchStatus::Failure, FetchFailureReason::Throttled},
        {"cancel", false, TaskOutcome::Canceled, FetchStatus::Pending, FetchFailureReason::Throttled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        local::ScriptedOutcomes::Set(LocalRemoteConfig::kServiceName, c.outcome);
        engine::App::SetInternetReachable(!c.offline);
        EXPECT_EQ(FetchNow(), c.task);
        EXPECT_EQ(config.LastFetch().status, c.status);
        EXPECT_EQ(config.LastFetch().reason, c.reason);
        EXPECT_FALSE(config.Activate());
    }
    // The end of the throttling, set by the third row, is also still there after the cancelled
    // fetch.
    EXPECT_GT(config.LastFetch().throttledUntil.Ticks(), 0);
}

TEST_F(LocalRemoteConfigTest, ASilentServiceNeverAnswersAndAGoneOneIsNotCalled) {
    local::ScriptedOutcomes::Set(LocalRemoteConfig::kServiceName, "silent");
    EXPECT_EQ(FetchNow(), std::nullopt);
    EXPECT_EQ(config.LastFetch().status, FetchStatus::Pending);

    local::ScriptedOutcomes::Clear();
    // Declared outside the block so that the callback's reference would still be valid if it were
    // called after the config is gone.
    bool called = false;
    {
        // Destroyed with its fetch unanswered; the frame that follows would have delivered the
        // answer.
        LocalRemoteConfig gone(cloud.Path().string());
        gone.Fetch([&](TaskOutcome) { called = true; });
    }
    engine::Engine::Frame(1.0 / 60);
    EXPECT_FALSE(called);
}

}  // namespace
