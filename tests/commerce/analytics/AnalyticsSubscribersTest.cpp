#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../../engine/storage/TempFolder.h"
#include "commerce/analytics/AppsFlyerAnalyticsSubscriber.h"
#include "commerce/analytics/FacebookAnalyticsSubscriber.h"
#include "commerce/analytics/FirebaseAnalyticsSubscriber.h"
#include "commerce/analytics/FlurryAnalyticsSubscriber.h"
#include "commerce/analytics/GameAnalyticsSubscriber.h"
#include "local/LocalAnalytics.h"
#include "local/ScriptedOutcomes.h"

using namespace Quorvex::Analytics;
using nlohmann::json;

namespace {

// The five services on files of a temporary data folder, started as at start-up, and the five
// subscribers on the broadcaster in start-up order.
class AnalyticsSubscribersTest : public ::testing::Test {
protected:
    // The services come first, then the agents' own start calls, then the subscribers' Init. All
    // five write below the same folder, to files named after the service.
    void SetUp() override {
        const std::string folder = data.Path().string();
        services::AnalyticsServices::SetFacebook(std::make_unique<local::LocalFacebookAppEvents>(folder));
        services::AnalyticsServices::SetFirebase(std::make_unique<local::LocalFirebaseAnalytics>(folder));
        services::AnalyticsServices::SetGameAnalytics(std::make_unique<local::LocalGameAnalytics>(folder));
        services::AnalyticsServices::SetAppsFlyer(std::make_unique<local::LocalAppsFlyer>(folder));
        services::AnalyticsServices::SetFlurry(std::make_unique<local::LocalFlurry>(folder));
        services::AnalyticsServices::Flurry()->Build("ABCDEFGHIJ0123456789", {});
        services::AnalyticsServices::AppsFlyer()->InitSDK("abcdefghijKLMNOPQRST12", "com.example.game");
        services::AnalyticsServices::AppsFlyer()->StartSDK();
        facebook.Init();
        firebase.Init();
        // Init alone leaves the Firebase subscriber holding back ordinary events. This answer
        // opens it, and without it the Firebase expectations below would find no events.
        firebase.DependenciesChecked(services::DependencyStatus::Available);
        gameAnalytics.Init();
        appsFlyer.Init();
        flurry.Init();
    }
    // Both are static, so a scripted failure or a service writing to this test's folder would
    // otherwise carry over into the next test.
    void TearDown() override {
        local::ScriptedOutcomes::Clear();
        services::AnalyticsServices::Clear();
    }

    // The lines of a service's file that record a call, without the time.
    std::vector<json> Calls(const std::string& service, const std::string& call) const {
        // The file is read afresh on each call, so the result covers the whole test so far, in the
        // order written. Tests that log more than once must take differences or pick an index.
        std::istringstream text(testing_support::TempFolder::ReadAll(data / ("analytics/" + service + ".jsonl")));
        std::vector<json> calls;
        for (std::string line; std::getline(text, line);) {
            json entry = json::parse(line);
            if (entry["call"] != call) continue;
            // The time differs from run to run and the call name is already known from the filter.
            // With both gone, a whole entry can be compared for equality, which also catches
            // unexpected extra keys.
            entry.erase("time");
            entry.erase("call");
            calls.push_back(std::move(entry));
        }
        return calls;
    }

    // Declared ahead of the subscribers, so it is destroyed after them, as members are destroyed
    // in reverse order.
    testing_support::TempFolder data{"analytics"};
    FacebookAnalyticsSubscriber facebook;
    FirebaseAnalyticsSubscriber firebase;
    GameAnalyticsSubscriber gameAnalytics;
    AppsFlyerAnalyticsSubscriber appsFlyer;
    FlurryAnalyticsSubscriber flurry;
};

// One broadcast carries an item, a main value of 340, one extra number and one text. It shows
// which services split the numbers into separate events and which keep a single event.
TEST_F(AnalyticsSubscribersTest, ALevelEndReachesEachServiceInItsOwnForm) {
    const NumericParams numbers = {{"Time_Left", 12}};
    const TextParams texts = {{"Is_Passed", "True"}};
    AnalyticsBroadcaster::LogCustomEvent("Level_End", "Map01_Level05-1", 340, &numbers, &texts);

    // Time_Left is absent here because this service gets numbers as events of their own. The item
    // and the texts are repeated on both events.
    const json facebookParams = {{"fb_description", "Map01_Level05-1"}, {"Is_Passed", "True"}};
    // Two numbers make two events: 340 under the suffix Main and 12 under the suffix Time_Left.
    EXPECT_EQ(Calls("Facebook", "LogAppEvent"),
              (std::vector<json>{{{"name", "Level_End_Main"}, {"valueToSum", 340.0}, {"params", facebookParams}},
                                 {{"name", "Level_End_Time_Left"}, {"valueToSum", 12.0}, {"params", facebookParams}}}));
    // The id joins event name, name of the number, item and text values with colons, so Is_Passed
    // contributes just its value, True.
    EXPECT_EQ(Calls("GameAnalytics", "AddDesignEvent"),
              (std::vector<json>{{{"eventId", "Level_End:Main:Map01_Level05-1:True"}, {"value", 340.0}},
                                 {{"eventId", "Level_End:Time_Left:Map01_Level05-1:True"}, {"value", 12.0}}}));
    // A single event holds everything, and the numbers stay numbers: 340.0, not "340".
    EXPECT_EQ(
        Calls("Firebase", "LogEvent"),
        (std::vector<json>{
            {{"name", "Level_End"},
             {"params",
              {{"item_name", "Map01_Level05-1"}, {"value", 340.0}, {"Time_Left", 12.0}, {"Is_Passed", "True"}}}}}));
    // This agent's values are text, so 340 becomes "340" with no decimals, and the item and main
    // value go under the agent's own af_ keys.
    EXPECT_EQ(Calls("AppsFlyer", "SendEvent"), (std::vector<json>{{{"name", "Level_End"},
                                                                   {"values",
                                                                    {{"af_description", "Map01_Level05-1"},
                                                                     {"af_value", "340"},
                                                                     {"Is_Passed", "True"},
                                                                     {"Time_Left", "12"}}}}}));
    // Also text values in one event, but with Item_Name and Value as the keys for the item and the
    // main value.
    EXPECT_EQ(
        Calls("Flurry", "LogEvent"),
        (std::vector<json>{
            {{"name", "Level_End"},
             {"params",
              {{"Item_Name", "Map01_Level05-1"}, {"Value", "340"}, {"Is_Passed", "True"}, {"Time_Left", "12"}}}}}));
}

// The ad condition's name serves as the event name for AppsFlyer, while Facebook, Firebase and
// Flurry see a custom event whose item is Ad_Event.
TEST_F(AnalyticsSubscribersTest, AnAdEventGoesUnderItsOwnNameToTheAttributionAgentAndAsACustomEventElsewhere) {
    const TextParams texts = {{"SourceType", "DoubleCoin"}};
    AnalyticsBroadcaster::LogAdEvent(AnalyticsBroadcaster::AdCondition::Rewarded_Completion, nullptr, &texts);

    // No numbers were passed, so the text is the whole dictionary: neither af_description nor
    // af_value is added for an ad event.
    EXPECT_EQ(Calls("AppsFlyer", "SendEvent"),
              (std::vector<json>{{{"name", "Rewarded_Completion"}, {"values", {{"SourceType", "DoubleCoin"}}}}}));
    EXPECT_EQ(Calls("Facebook", "LogAppEvent").at(0)["params"]["fb_description"], "Ad_Event");
    EXPECT_EQ(Calls("Firebase", "LogEvent").at(0)["params"]["item_name"], "Ad_Event");
    EXPECT_EQ(Calls("Flurry", "LogEvent").at(0)["params"]["Item_Name"], "Ad_Event");
    EXPECT_TRUE(Calls("GameAnalytics", "AddDesignEvent").empty()) << "the agent does not follow ad events";
}

// Two kinds of failure are tried, a key clash inside one subscriber and a service that fails. In
// both, the broadcast must still reach the other subscribers.
TEST_F(AnalyticsSubscribersTest, AFailingServiceLosesOnlyItsOwnCopy) {
    // A key that the attribution agent's own dictionary already holds.
    const TextParams clash = {{"af_description", "twice"}};
    AnalyticsBroadcaster::LogCustomEvent("Clash", "item", 1, nullptr, &clash);
    // The clash costs the whole event, not just the doubled key: nothing is written for AppsFlyer,
    // while Flurry still has its copy.
    EXPECT_TRUE(Calls("AppsFlyer", "SendEvent").empty());
    EXPECT_EQ(Calls("Flurry", "LogEvent").size(), 1u);

    // The script stays in force until TearDown clears it, so it affects the second event and not
    // the first.
    local::ScriptedOutcomes::Set(local::LocalFacebookAppEvents::kServiceName, "fail");
    AnalyticsBroadcaster::LogCustomEvent("Unreachable", "item", 1);
    // The one entry is Clash, logged before the failure was scripted. It has no extra numbers, so
    // it made one Main event.
    EXPECT_EQ(Calls("Facebook", "LogAppEvent").size(), 1u) << "only the first event";
    EXPECT_EQ(Calls("AppsFlyer", "SendEvent").back()["name"], "Unreachable");
    EXPECT_EQ(Calls("Flurry", "LogEvent").back()["name"], "Unreachable");
    // Without texts the id ends after the item and has no trailing colon.
    EXPECT_EQ(Calls("GameAnalytics", "AddDesignEvent").back()["eventId"], "Unreachable:Main:item");
}

// Five texts go in, and the values 1, 2 and 3 are appended in list order. The keys a to e never
// appear in the id, and 4 and 5 are dropped without affecting the event itself.
TEST_F(AnalyticsSubscribersTest, TheDesignEventCarriesOnlyTheFirstThreeTextValues) {
    const TextParams texts = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}};
    AnalyticsBroadcaster::LogCustomEvent("Pick", "Cookie", 1, nullptr, &texts);
    EXPECT_EQ(Calls("GameAnalytics", "AddDesignEvent").at(0)["eventId"], "Pick:Main:Cookie:1:2:3");
}

// The value's sign decides who hears of it: 5 goes to four services, 0 to none of them, and -2 to
// GameAnalytics alone.
TEST_F(AnalyticsSubscribersTest, CurrenciesOfNoValueAreNotSentAndNegativeOnesOnlyAsResourceFlows) {
    struct Case {
        float value;
        // Number of new entries expected in each of these three files for one call.
        size_t toFacebookFirebaseAndFlurry;
        size_t toGameAnalytics;
    };
    for (const Case& c : {Case{5, 1, 1}, Case{0, 0, 0}, Case{-2, 0, 1}}) {
        // The files keep growing through the loop, so each round notes the sizes first and checks
        // the increase.
        const size_t facebookBefore = Calls("Facebook", "LogAppEvent").size();
        const size_t firebaseBefore = Calls("Firebase", "LogEvent").size();
        const size_t flurryBefore = Calls("Flurry", "LogEvent").size();
        const size_t resourcesBefore = Calls("GameAnalytics", "AddResourceEvent").size();
        AnalyticsBroadcaster::LogSpendVirtualCurrency("Map_Purchase", "Map02", "Coin", c.value);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Calls("Facebook", "LogAppEvent").size() - facebookBefore, c.toFacebookFirebaseAndFlurry);
        EXPECT_EQ(Calls("Firebase", "LogEvent").size() - firebaseBefore, c.toFacebookFirebaseAndFlurry);
        EXPECT_EQ(Calls("Flurry", "LogEvent").size() - flurryBefore, c.toFacebookFirebaseAndFlurry);
        EXPECT_EQ(Calls("GameAnalytics", "AddResourceEvent").size() - resourcesBefore, c.toGameAnalytics);
    }
    // Index 0 is the round with value 5, the only one that Firebase and Flurry recorded.
    EXPECT_EQ(Calls("Firebase", "LogEvent").at(0)["name"], "spend_virtual_currency");
    EXPECT_EQ(Calls("Flurry", "LogEvent").at(0)["params"], (json{{"Item_Name", "Map02"},
                                                                 {"Value", "5"},
                                                                 {"Item_Category", "Map_Purchase"},
                                                                 {"Virtual_Currency_Name", "Coin"}}));
    // The zero round wrote no entry, so index 1 is the round with -2, not the second round.
    EXPECT_EQ(Calls("GameAnalytics", "AddResourceEvent").at(1)["flow"], "Sink");
}

// The purchase arrives under a different call in different services: a purchase for Facebook, an
// ordinary event for Firebase and AppsFlyer, and a payment for Flurry.
TEST_F(AnalyticsSubscribersTest, APurchaseReachesEachServiceWithoutItsReceipt) {
    AnalyticsBroadcaster::LogInAppPurchaseAndroid("Shop", "coins_1", "T-1", "USD", "2026-12-29", "Purchased", 0.99f,
                                                  "secret-receipt");
    // The raw text of the file is searched instead of parsed calls, so the receipt would be found
    // under whatever key or call it had been written.
    for (const char* service : {"Facebook", "Firebase", "AppsFlyer", "Flurry"})
        EXPECT_EQ(testing_support::TempFolder::ReadAll(data / (std::string("analytics/") + service + ".jsonl"))
                      .find("secret-receipt"),
                  std::string::npos)
            << service;
    EXPECT_EQ(Calls("Facebook", "LogPurchase").at(0)["params"]["Transaction_ID"], "T-1");
    EXPECT_EQ(Calls("Firebase", "LogEvent").at(0)["name"], "add_to_cart");
    // The float price has to come out as "0.99", without the extra digits that 0.99f has when
    // widened to double.
    EXPECT_EQ(Calls("AppsFlyer", "SendEvent").at(0)["values"]["af_revenue"], "0.99");
    EXPECT_EQ(Calls("Flurry", "LogPayment").at(0)["productId"], "coins_1");
    // A purchase also marks the user as a purchaser, with the flag sent as text.
    EXPECT_EQ(Calls("Firebase", "SetUserProperty"), (std::vector<json>{{{"name", "IsPurchaser"}, {"value", "true"}}}));
}

// Built without the fixture, since that one declares the backend available during SetUp, and here
// the time before that answer is what matters.
TEST(AnalyticsSubscriberLifeTest, FirebaseKeepsOnlyErrorsUntilTheBackendIsCheckedAndDestroyLeavesOthersAlone) {
    testing_support::TempFolder data("analytics");
    services::AnalyticsServices::SetFirebase(std::make_unique<local::LocalFirebaseAnalytics>(data.Path().string()));
    // A handler that belongs to no subscriber. It counts three custom events, Early, StillEarly
    // and Late, and must survive the subscriber's Destroy between the second and third.
    int foreign = 0;
    AnalyticsBroadcaster::DelegateLogCustomEvent.Add([&foreign](const std::string&, const std::string&, float,
                                                                const NumericParams*,
                                                                const TextParams*) { ++foreign; });
    {
        FirebaseAnalyticsSubscriber firebase;
        firebase.Init();
        AnalyticsBroadcaster::LogCustomEvent("Early", "item", 1);
        AnalyticsBroadcaster::LogCustomError(AnalyticsBroadcaster::ErrorSeverity::Error, "copy failed");
        // An answer other than Available leaves the subscriber uninitialised, so the next event is
        // dropped just like the one before the check.
        firebase.DependenciesChecked(services::DependencyStatus::UnavailableMissing);
        AnalyticsBroadcaster::LogCustomEvent("StillEarly", "item", 1);
        EXPECT_FALSE(firebase.IsInitialized());
        firebase.Destroy();
    }
    AnalyticsBroadcaster::LogCustomEvent("Late", "item", 1);
    const std::string lines = testing_support::TempFolder::ReadAll(data / "analytics/Firebase.jsonl");
    EXPECT_NE(lines.find(R"("message":"Error: copy failed")"), std::string::npos);
    // "StillEarly" contains "Early", so this one search covers both events.
    EXPECT_EQ(lines.find("Early"), std::string::npos);
    EXPECT_EQ(foreign, 3) << "a subscriber removes only its own handlers";
    // The subscriber's error handler was the one at stake here: a count of zero shows that Destroy
    // took it off.
    EXPECT_EQ(AnalyticsBroadcaster::DelegateLogCustomError.Count(), 0u);
    // The lambda holds a reference to the local counter, so it must be off the static delegate
    // before this function returns.
    AnalyticsBroadcaster::DelegateLogCustomEvent.RemoveAll();
    services::AnalyticsServices::Clear();
}

}  // namespace
