/*
 * Checks the reader that fills records from JSON, using a local record whose Describe pairs JSON
 * keys with members. Parse reads one record and ParseList an array of them. Three outcomes are
 * kept apart: a value, an empty optional for JSON null, and a JsonError for text that is malformed
 * or doesn't fit a field.
 */
#include <gtest/gtest.h>

#include "commerce/abtests/ABTestData.h"
#include "commerce/ads/AdConfiguration.h"
#include "data/remote/JsonRecords.h"

using data::JsonRecords;
using namespace commerce;

namespace {

enum class Layout { StarterPack, Campaign, OneProduct };

// A record of the shapes remote JSON carries: an enum, texts, a nested record and lists.
struct Offer {
    std::string id;
    Layout layout = Layout::StarterPack;
    std::string payload;
    AdConfiguration ads;
    std::vector<std::string> spriteNames;
    std::vector<ABTestPayload> steps;

    static void Describe(engine::Fields<Offer>& fields) {
        fields("id", &Offer::id)("layout", &Offer::layout)("payload", &Offer::payload)("ads", &Offer::ads)(
            "spriteNames", &Offer::spriteNames)("steps", &Offer::steps);
    }
};

}  // namespace

// Stands outside the unnamed namespace, whose names are still visible here. The texts follow the
// enumerators' order, so 2 and "OneProduct" mean the same value.
ENGINE_ENUM(Layout, "StarterPack", "Campaign", "OneProduct");

namespace {

TEST(JsonRecordsTest, EnumsComeByNumberOrNameAndTextsTakeObjects) {
    const auto offers = JsonRecords::ParseList<Offer>(R"([
        {"id": "a", "layout": 2, "payload": {"productID": "coins_1"}, "spriteNames": ["x", "y, z"],
         "ads": {"interstitialRatio": 0.5, "isBannerActive": true}, "steps": [{"index": 1}, {"index": 2}]},
        {"id": "b", "layout": "Campaign", "payload": "{\"productID\":\"coins_2\"}",
         "ads": "{\"interstitialTimeCap\": 90}", "unknown": [1, 2], "spriteNames": null}
    ])");
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->size(), 2u);
    const Offer& a = (*offers)[0];
    EXPECT_EQ(a.layout, Layout::OneProduct);
    // An object given for a text field is stored as compact JSON, without the blank after the
    // colon, so it can be parsed later like a payload sent as text.
    EXPECT_EQ(a.payload, R"({"productID":"coins_1"})");
    EXPECT_EQ(a.spriteNames, (std::vector<std::string>{"x", "y, z"}));
    EXPECT_FLOAT_EQ(a.ads.interstitialRatio, 0.5f);
    EXPECT_TRUE(a.ads.isBannerActive);
    EXPECT_EQ(a.steps.size(), 2u);
    EXPECT_EQ(a.steps[1].index, 2);
    const Offer& b = (*offers)[1];
    EXPECT_EQ(b.layout, Layout::Campaign);
    EXPECT_EQ(b.payload, "{\"productID\":\"coins_2\"}");
    EXPECT_FLOAT_EQ(b.ads.interstitialTimeCap, 90.0f) << "a record may come as a text holding its JSON";
    // A null list is left empty and the unknown key beside it is skipped; neither is an error.
    EXPECT_TRUE(b.spriteNames.empty());
}

TEST(JsonRecordsTest, NullGivesNoneAndMistypedOrHostileJsonThrows) {
    EXPECT_EQ(JsonRecords::Parse<AdConfiguration>("null"), std::nullopt);
    EXPECT_EQ(JsonRecords::ParseList<ABTestData>(" null "), std::nullopt);
    // The brackets balance, so the text is well formed but 100000 levels deep. Reading it has to
    // end in a JsonError and not in an exhausted stack, also when it sits under a key.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {std::string("{\"isActive\": \"yes\"}"), std::string("{\"index\": \"abc\"}"), std::string("{\"index\": 2.5}"),
          std::string("{\"index\": 1e300}"), std::string("[1, 2]"), std::string("{\"isActive\": tr"), std::string(""),
          std::string("{\"index\": {\"a\": 1}}"), deep, "{\"payload\": " + deep + "}"}) {
        // Cut to 40 characters because the deep texts would put some 200000 into a failure
        // message.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(JsonRecords::Parse<ABTestPayload>(text), JsonRecords::JsonError);
    }
    EXPECT_THROW(JsonRecords::ParseList<ABTestData>("{\"id\": \"a\"}"), JsonRecords::JsonError);
    EXPECT_THROW(JsonRecords::ParseList<Offer>("[{\"spriteNames\": \"x\"}]"), JsonRecords::JsonError);
    // The enumerators run from 0 to 2, so 7 is refused instead of being cast to a value without a
    // name.
    EXPECT_THROW(JsonRecords::ParseList<Offer>("[{\"layout\": 7}]"), JsonRecords::JsonError);
}

}  // namespace
