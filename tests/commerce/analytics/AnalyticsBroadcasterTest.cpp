/*
 * Calls the broadcaster's logging functions with small handlers attached and checks what those
 * handlers receive. Each call goes to a static list of handlers, so whatever a test adds it must
 * also remove, or later tests would hear it. The cases separate the texts that are normalised,
 * where an empty one becomes "N/A", from the dictionaries of custom and ad events, which pass
 * through untouched. User properties are recorded by the fixture, because purchases set them as
 * well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"

using namespace Quorvex::Analytics;

namespace {

// What the user-property list last heard, copied, with absent dictionaries kept absent.
struct Heard {
    std::optional<TextParams> texts;
    std::optional<NumericParams> numbers;
    // Tells a call without dictionaries from no call at all, since both leave the two optionals
    // empty.
    int calls = 0;
};

class AnalyticsBroadcasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsBroadcaster::DelegateSetUserProperties.Add(
            [this](const TextParams* texts, const NumericParams* numbers) {
                ++properties.calls;
                // Copied because the broadcaster may have made the dictionary just for this call,
                // so the pointer must not be kept.
                properties.texts = texts ? std::optional(*texts) : std::nullopt;
                properties.numbers = numbers ? std::optional(*numbers) : std::nullopt;
            });
    }
    void TearDown() override { AnalyticsBroadcaster::DelegateSetUserProperties.RemoveAll(); }

    Heard properties;
};

TEST_F(AnalyticsBroadcasterTest, EmptyNamesReachEveryHandlerAsNotAvailableInOrder) {
    std::vector<std::string> heard;
    for (const char* service : {"first", "second"})
        AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [&heard, service](const std::string& event, const std::string& item, float value, const NumericParams*,
                              const TextParams* texts) {
                // The service is captured by value, one per handler, so the texts show the order
                // in which the handlers ran.
                heard.push_back(fmt::format("{} {} {} {} {}", service, event, item, value, texts->at(0).second));
            });
    const TextParams texts = {{"Map", ""}};
    AnalyticsBroadcaster::LogCustomEvent("", "", 1, nullptr, &texts);
    // The space at the end of each text is followed by the empty Map value, which has not become
    // "N/A".
    EXPECT_EQ(heard, (std::vector<std::string>{"first N/A N/A 1 ", "second N/A N/A 1 "}))
        << "custom events pass their dictionaries on unchanged";
    AnalyticsBroadcaster::DelegateLogCustomEvent.RemoveAll();
}

TEST_F(AnalyticsBroadcasterTest, APurchaseMarksThePurchaserOnlyWhenSomeoneHearsIt) {
    // Nobody listens for purchases yet, so the purchaser property must not be set either.
    AnalyticsBroadcaster::LogInAppPurchaseAndroid("Shop", "coins_1", "", "USD", "", "", 0.99f, "");
    EXPECT_EQ(properties.calls, 0);

    std::vector<std::string> order;
    AnalyticsBroadcaster::DelegateLogInAppPurchase.Add(
        [&](const std::string&, const std::string& item, const std::string& transaction, const std::string&,
            const std::string&, const std::string&, float, const std::string&, const std::string& platform) {
            order.push_back(item + " " + transaction + " " + platform);
            // Runs inside the handler, where the count is still 0; a flag set before the handlers
            // would make it 1.
            EXPECT_EQ(properties.calls, 0) << "the purchaser flag follows the handlers";
        });
    AnalyticsBroadcaster::LogInAppPurchaseAndroid("Shop", "coins_1", "", "USD", "", "", 0.99f, "");
    // The empty transaction arrives as "N/A", and the platform is added by the Android call
    // itself.
    EXPECT_EQ(order, (std::vector<std::string>{"coins_1 N/A Android"}));
    EXPECT_EQ(properties.texts, (TextParams{{"IsPurchaser", "true"}}));
    AnalyticsBroadcaster::DelegateLogInAppPurchase.RemoveAll();
}

TEST_F(AnalyticsBroadcasterTest, UserPropertiesMakeTheDictionaryTheyNeedAndNormaliseTheSendersTexts) {
    // The type of the value picks the dictionary: a text creates the texts and a number the
    // numbers, while the other one stays absent.
    AnalyticsBroadcaster::SetUserProperties("Friend_Count", std::string(), nullptr, nullptr);
    EXPECT_EQ(properties.texts, (TextParams{{"Friend_Count", "N/A"}}));
    EXPECT_EQ(properties.numbers, std::nullopt);

    AnalyticsBroadcaster::SetUserProperties("Total_Coins", 120.0, nullptr, nullptr);
    EXPECT_EQ(properties.texts, std::nullopt);
    EXPECT_EQ(properties.numbers, (NumericParams{{"Total_Coins", 120.0}}));

    TextParams senders = {{"Level", ""}, {"Map", "Map02"}};
    NumericParams numbers = {{"Total_Coins", 1}};
    AnalyticsBroadcaster::SetUserProperties("Total_Coins", 5.0, &senders, &numbers);
    // The sender's own dictionary is changed in place: its empty Level now reads "N/A", while Map
    // keeps its value.
    EXPECT_EQ(senders, (TextParams{{"Level", "N/A"}, {"Map", "Map02"}}));
    EXPECT_EQ(properties.numbers, (NumericParams{{"Total_Coins", 5.0}})) << "an existing entry is replaced";

    TextParams more = {{"Map", "Map03"}, {"Mode", ""}};
    AnalyticsBroadcaster::SetUserProperties("Map", std::string("Map04"), &more, nullptr);
    // Both rules at once: Map03 gives way to Map04 in the same position, and the empty Mode is
    // normalised.
    EXPECT_EQ(properties.texts, (TextParams{{"Map", "Map04"}, {"Mode", "N/A"}}));
}

TEST_F(AnalyticsBroadcasterTest, ErrorsAndCurrenciesNormaliseTheirTextsAndAdEventsPassUnchanged) {
    std::vector<std::string> heard;
    AnalyticsBroadcaster::DelegateLogCustomError.Add(
        [&](AnalyticsBroadcaster::ErrorSeverity severity, const std::string& message) {
            heard.push_back(fmt::format("{} {}", static_cast<int>(severity), message));
        });
    AnalyticsBroadcaster::DelegateLogSpendVirtualCurrency.Add(
        [&](const std::string& category, const std::string& item, const std::string& currency, float value) {
            heard.push_back(fmt::format("{} {} {} {}", category, item, currency, value));
        });
    AnalyticsBroadcaster::DelegateLogAdEvent.Add(
        [&](AnalyticsBroadcaster::AdCondition condition, const NumericParams*, const TextParams* texts) {
            heard.push_back(fmt::format("{} [{}]", static_cast<int>(condition), texts->at(0).second));
        });
    AnalyticsBroadcaster::LogCustomError(AnalyticsBroadcaster::ErrorSeverity::Error, "");
    AnalyticsBroadcaster::LogSpendVirtualCurrency("", "Boost", "", 3);
    const TextParams texts = {{"placement", ""}};
    AnalyticsBroadcaster::LogAdEvent(AnalyticsBroadcaster::AdCondition::Rewarded_Show, nullptr, &texts);
    AnalyticsBroadcaster::LogEarnVirtualCurrency("", "", "", 1) /* nobody listens: nothing happens */;
    // The numbers come from the enums, Error being 2 and Rewarded_Show 1, so reordering either
    // enum can break this line. The empty brackets hold the ad event's text, passed on as it was.
    EXPECT_EQ(heard, (std::vector<std::string>{"2 N/A", "N/A Boost N/A 3", "1 []"}));
    AnalyticsBroadcaster::DelegateLogCustomError.RemoveAll();
    AnalyticsBroadcaster::DelegateLogSpendVirtualCurrency.RemoveAll();
    AnalyticsBroadcaster::DelegateLogAdEvent.RemoveAll();
}

}  // namespace
