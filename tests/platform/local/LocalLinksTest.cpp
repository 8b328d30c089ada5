/*
 * Checks that links can be shortened, resolved and opened, with a folder as the only thing two
 * devices have in common. Shortening and opening answer through callbacks that need an engine
 * frame, while resolving and building a long link return directly. Scripted outcomes stand in for
 * a service that fails or is cancelled.
 */
#include "local/LocalLinks.h"

#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "engine/core/Engine.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

using local::LocalDynamicLinks;
using services::TaskOutcome;

namespace {

// Scripted outcomes and the engine are static state, so they are reset on both sides of a test;
// the folder is new for each one.
class LocalLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
    }
    void TearDown() override {
        local::ScriptedOutcomes::Clear();
        engine::Engine::Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }
    // The callback writes into a local variable by reference, so the frame has to run before the
    // return. Without an answer the result is an empty string.
    std::string ShortLink(LocalDynamicLinks& links, const std::string& target) {
        std::string made;
        links.CreateShortLink({target, "https://grillmont.page.example", {}}, false,
                              [&](TaskOutcome outcome, std::string link, auto) {
                                  EXPECT_EQ(outcome, TaskOutcome::Completed);
                                  made = std::move(link);
                              });
        Frames(1);
        return made;
    }

    testing_support::TempFolder folder{"links"};
};

TEST_F(LocalLinksTest, AShortLinkMadeOnOneDeviceOpensOnAnotherAsItsTarget) {
    LocalDynamicLinks first(folder.Path().string());
    const std::string target = "https://grillmont.example/invite?invitedby=cook-a";
    const std::string link = ShortLink(first, target);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(link.rfind("https://grillmont.page.example/", 0), 0u) << link;
    // The same target yields the same short link again, and a target longer by one letter yields a
    // different one.
    EXPECT_EQ(ShortLink(first, target), link);
    EXPECT_NE(ShortLink(first, target + "b"), link);
    // The second object never made the link and can know it only through the shared folder. Long
    // links resolve to their target with the extra parameters left out, and an address that is no
    // short link comes back unchanged.
    LocalDynamicLinks second(folder.Path().string());
    EXPECT_EQ(second.Resolve(link), target);
    EXPECT_EQ(second.Resolve(second.LongLink({target, "https://grillmont.page.example", {{"apn", "g"}}})), target);
    EXPECT_EQ(second.Resolve(target), target);
}

TEST_F(LocalLinksTest, ALinkOpenedBeforeAnyoneListensWaitsForTheFirstListener) {
    LocalDynamicLinks links(folder.Path().string());
    links.Open("https://grillmont.example/invite?invitedby=cook-a");
    // These frames pass with no listener set, and the link must survive them.
    Frames(3);
    std::vector<std::string> received;
    links.SetListener([&](const std::string& url) { received.push_back(url); });
    Frames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"https://grillmont.example/invite?invitedby=cook-a"}));
    // With a listener in place a new link arrives on the next frame. A total of two also shows
    // that the first link wasn't delivered again.
    links.Open("https://grillmont.example/invite?invitedby=cook-b");
    Frames(1);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(LocalLinksTest, AFailedOrCancelledShortLinkGivesNoLink) {
    LocalDynamicLinks links(folder.Path().string());
    // Each pass replaces the scripted outcome and starts with an empty answer, so nothing carries
    // over from the failed request to the cancelled one.
    for (const char* outcome : {"fail", "cancel"}) {
        local::ScriptedOutcomes::Set(LocalDynamicLinks::kServiceName, outcome);
        std::optional<TaskOutcome> answer;
        links.CreateShortLink({"https://grillmont.example/invite", "https://grillmont.page.example", {}}, false,
                              [&](TaskOutcome result, const std::string&, auto) { answer = result; });
        Frames(1);
        EXPECT_NE(answer, TaskOutcome::Completed) << outcome;
    }
}

}  // namespace
