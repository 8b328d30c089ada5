/*
 * Checks how the current time is taken from the Date header of a web answer: first the cutting and
 * parsing of the text, then the whole routine, run in a scene against a web service the test has
 * set. Run starts the routine and steps frames until its callback comes, while the fixture
 * collects logged errors. The web service, the clock, the log listener and the page are global
 * state, so each has to be put back after use.
 */
#include "data/time/InternetTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../engine/storage/TempFolder.h"
#include "data/time/InternetTimeValidator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "local/LocalWeb.h"
#include "services/ServiceAnswers.h"

using data::InternetTime;
using engine::Date;
using engine::DateKind;
using namespace std::chrono_literals;

namespace {

TEST(InternetTimeTest, TheHeaderIsCutAtGmtAndReadAsItsMoment) {
    // The cut falls after the first "GMT", so the second one goes with the rest.
    const std::string cut = InternetTime::ParseDateHeader("Tue, 29 Dec 2026 03:02:12 GMT; and more GMT");
    EXPECT_EQ(cut, "Tue, 29 Dec 2026 03:02:12 GMT");
    const auto parsed = InternetTime::ParseWebDate(cut);
    ASSERT_TRUE(parsed.date) << parsed.error;
    EXPECT_EQ(*parsed.date, Date(2026, 12, 29, 3, 2, 12));
    EXPECT_EQ(parsed.date->Kind(), DateKind::Utc);
    // Without "GMT" the text comes back whole; refusing it is left to ParseWebDate.
    EXPECT_EQ(InternetTime::ParseDateHeader("no zone"), "no zone");

    // Refused in turn: a weekday that does not fit the date (29 December 2026 is a Tuesday), a
    // misspelt month, a day February lacks, a one-digit hour, no weekday or zone, text after the
    // zone, and no text at all.
    for (const char* bad :
         {"Wed, 29 Dec 2026 03:02:12 GMT", "Tue, 29 Dek 2026 03:02:12 GMT", "Tue, 31 Feb 2026 03:02:12 GMT",
          "Tue, 29 Dec 2026 3:02:12 GMT", "29 Dec 2026 03:02:12", "Tue, 29 Dec 2026 03:02:12 GMT+1", ""}) {
        const auto refused = InternetTime::ParseWebDate(bad);
        EXPECT_FALSE(refused.date) << bad;
        // The error has to carry the refused text.
        EXPECT_NE(refused.error.find(bad), std::string::npos) << refused.error;
    }
}

// Answers every request at once with the headers it is given.
class HeaderWeb final : public services::WebService {
public:
    services::TaskOutcome outcome = services::TaskOutcome::Completed;
    Headers headers;

    // The callback runs before the call returns, so whoever waits for the answer must cope with
    // having it already.
    void Download(std::string_view, Done done) override { done(outcome, ""); }
    void Request(std::string_view, Answered answered) override { answered({true, outcome, "", headers}); }
};

class InternetTimeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        engine::Log::ResetCounts();
        // The listener holds this fixture's address, so TearDown has to remove it before the
        // fixture goes; a later log line would otherwise write to a dead list.
        engine::Log::SetListener([this](engine::Log::Level level, std::string_view message) {
            if (level == engine::Log::Level::Error) errors.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::SetListener(nullptr);
        engine::Log::ResetCounts();
        services::WebService::Set(nullptr);
        engine::Clock::UseReal();
        engine::Engine::Reset();
    }

    // Runs GetTime to its end and gives what it delivered.
    std::optional<Date> Run() {
        engine::Scene scene("Test");
        auto& host = scene.Root().AddChild("Clock").Add<data::InternetTimeValidator>();
        scene.Activate();
        // Kept apart from the time, because an empty answer is a valid result and must be told
        // from no answer.
        bool delivered = false;
        std::optional<Date> time;
        // The callback writes to locals of Run by reference, so it may only be called while the
        // loop below is running.
        host.StartRoutine(InternetTime::GetTime([&](std::optional<Date> answer) {
            delivered = true;
            time = answer;
        }));
        // Five frames at most, so a routine that does not answer fails the test instead of hanging
        // it.
        for (int frame = 0; frame < 5 && !delivered; ++frame) engine::Engine::Frame(1.0 / 60);
        EXPECT_TRUE(delivered);
        return time;
    }

    std::vector<std::string> errors;
};

TEST_F(InternetTimeRunTest, ALocalPageIsDatedWithTheServersClock) {
    testing_support::TempFolder cloud("time");
    // The place under "web", host first and then path, matches the page set below.
    cloud.Write("web/clock.example/now.txt", "tick");
    services::WebService::Set(std::make_unique<local::LocalWeb>(cloud.Path().string()));
    InternetTime::SetPage("https://clock.example/now.txt");
    // LocalWeb dates its answers by the engine's clock, so a fixed clock gives a fixed time to
    // expect.
    engine::Clock::SetVirtual(Date(2026, 12, 29, 3, 2, 12, 0, DateKind::Utc));

    const auto time = Run();
    ASSERT_TRUE(time);
    // The answer is in local time. Converting it back makes the check hold in whatever time zone
    // the test runs.
    EXPECT_EQ(time->ToUniversal(), Date(2026, 12, 29, 3, 2, 12));
    EXPECT_EQ(time->Kind(), DateKind::Local);
    EXPECT_TRUE(errors.empty());
    // TearDown does not touch the page, so it is put back here.
    InternetTime::SetPage(std::string(InternetTime::kDefaultPage));
}

TEST_F(InternetTimeRunTest, AFailedRequestOrAMissingOrBadHeaderGivesNoTime) {
    struct Case {
        services::TaskOutcome outcome;
        services::WebService::Headers headers;
        std::string error;
    };
    // A failed request gives no time even with a good header, and logs no error here. The
    // lower-case "date" is still found: the complaint is about its value, not about a missing key.
    const Case cases[] = {
        {services::TaskOutcome::Faulted, {{"Date", "Tue, 29 Dec 2026 03:02:12 GMT"}}, ""},
        {services::TaskOutcome::Completed, {{"Server", "tiny"}}, "InternetTime: Key 'Date' not found"},
        {services::TaskOutcome::Completed, {{"date", "soon GMT"}}, "InternetTime: \"soon GMT\" is no date"},
    };
    for (const auto& [outcome, headers, error] : cases) {
        SCOPED_TRACE(error);
        auto web = std::make_unique<HeaderWeb>();
        web->outcome = outcome;
        web->headers = headers;
        services::WebService::Set(std::move(web));
        // Run appends to the same list in each round.
        errors.clear();
        EXPECT_FALSE(Run());
        if (error.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            // Searching backwards from position 0 can only match at the start, so the expected
            // text must open the message, and more may follow it.
            EXPECT_EQ(errors[0].rfind(error, 0), 0u) << errors[0];
        }
    }
}

}  // namespace
