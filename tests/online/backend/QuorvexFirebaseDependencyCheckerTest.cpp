/*
 * Checks that requests for the dependency status share one check of the backend and that its
 * result is cached. Each test queues requests through the checker component, runs a frame to
 * deliver the answer, then compares the number of checks with the journal of answers. The outcome
 * of a check is scripted by name before the request is made, so the same local check can succeed,
 * report a missing dependency, fail or be cancelled.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "local/LocalDependencyCheck.h"
#include "local/ScriptedOutcomes.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"
#include "services/ServiceAnswers.h"

using online::QuorvexFirebaseDependencyChecker;
using services::DependencyStatus;

namespace {

// Counts the checks the backend was asked for, answering through the local check.
class CountingCheck final : public services::DependencyService {
public:
    // Points into the fixture, because the service is handed over to DependencyService and the
    // test could not read a counter kept inside it.
    int* checks;
    explicit CountingCheck(int* counter) : checks(counter) {}
    void CheckAndFix(std::function<void(services::TaskOutcome, DependencyStatus)> done) override {
        ++*checks;
        inner.CheckAndFix(std::move(done));
    }
    local::LocalDependencyCheck inner;
};

// Puts a checker into an active scene over a counting backend. TearDown takes the backend out
// again, so its pointer to checks is not left installed once the fixture is gone.
class DependencyCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
        services::DependencyService::Set(std::make_unique<CountingCheck>(&checks));
        scene.Root().AddChild("Checker").Add<QuorvexFirebaseDependencyChecker>();
        scene.Activate();
    }
    void TearDown() override {
        engine::Engine::Reset();
        services::DependencyService::Set(nullptr);
    }

    // A request that writes what it was answered into the journal.
    void Request(const std::string& who) {
        QuorvexFirebaseDependencyChecker::Instance()->CheckAndFixDependenciesAsync(
            [this, who](DependencyStatus status) { journal.push_back(who + " " + std::string(NameOf(status))); },
            false);
    }

    int checks = 0;
    std::vector<std::string> journal;
    engine::Scene scene{"Test"};
};

// Five requests before the first frame lead to one check, answered in the order they were made.
// The script then turns to unavailable, yet the late request still hears Available with no frame
// run and the count stays at 1, which only a cached status can explain.
TEST_F(DependencyCheckerTest, RequestsOfOneFrameShareOneCheckAndLaterOnesTheCache) {
    for (const char* who : {"auth", "config", "crash", "analytics", "links"}) Request(who);
    EXPECT_TRUE(journal.empty());
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"auth Available", "config Available", "crash Available",
                                                 "analytics Available", "links Available"}));
    journal.clear();
    local::ScriptedOutcomes::Set(local::LocalDependencyCheck::kServiceName, "unavailable");
    Request("late");
    EXPECT_EQ(journal, (std::vector<std::string>{"late Available"})) << "answered at once from the cache";
    EXPECT_EQ(checks, 1);
}

// The script is cleared between the two requests, so a second check would report Available.
// Hearing UnavailableMissing twice with one check shows that a bad status is kept as well.
TEST_F(DependencyCheckerTest, AnUnavailableStatusIsCachedToo) {
    local::ScriptedOutcomes::Set(local::LocalDependencyCheck::kServiceName, "unavailable");
    Request("first");
    engine::Engine::Frame(1.0 / 60);
    local::ScriptedOutcomes::Clear();
    Request("second");
    EXPECT_EQ(journal, (std::vector<std::string>{"first UnavailableMissing", "second UnavailableMissing"}));
    EXPECT_EQ(checks, 1);
}

// A check without a result caches nothing but keeps its requesters waiting. The fail and cancel
// rounds use one check each and leave the journal empty; the third check succeeds and answers all
// three requesters, oldest first.
TEST_F(DependencyCheckerTest, AFailedOrCancelledCheckAnswersNobodyAndTheNextOneAnswersAll) {
    for (const char* outcome : {"fail", "cancel"}) {
        local::ScriptedOutcomes::Set(local::LocalDependencyCheck::kServiceName, outcome);
        Request(outcome);
        engine::Engine::Frame(1.0 / 60);
        EXPECT_FALSE(QuorvexFirebaseDependencyChecker::CheckRunning());
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(QuorvexFirebaseDependencyChecker::CachedStatus(), std::nullopt);
    local::ScriptedOutcomes::Clear();
    Request("new");
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"fail Available", "cancel Available", "new Available"}));
}

TEST_F(DependencyCheckerTest, ALaterCheckerDestroysItselfAndAGoneRequesterIsNotCalled) {
    auto* first = QuorvexFirebaseDependencyChecker::Instance();
    engine::Object& second = scene.Root().AddChild("Second");
    second.Add<QuorvexFirebaseDependencyChecker>();
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(QuorvexFirebaseDependencyChecker::Instance(), first);
    EXPECT_EQ(scene.Find("Second"), nullptr);

    auto life = std::make_shared<engine::Life>();
    bool called = false;
    first->CheckAndFixDependenciesAsync([&](DependencyStatus) { called = true; }, false, life);
    // The requester goes away after asking but before the answer, so the checker has to look at
    // the life when it answers, not just when the request is made.
    life->alive = false;
    engine::Engine::Frame(1.0 / 60);
    EXPECT_FALSE(called);
}

TEST(DependencyCheckerLookup, WithoutACheckerTheLookupLogsAndGivesNone) {
    engine::Engine::Reset();
    // Compared as a difference, so errors logged by earlier tests do not matter.
    const int errors = engine::Log::ErrorCount();
    EXPECT_EQ(QuorvexFirebaseDependencyChecker::Instance(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

}  // namespace
