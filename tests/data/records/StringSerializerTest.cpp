/*
 * Checks that saved records survive the trip to XML text and back, and that the text keeps a fixed
 * form. SerializeObject writes the fields a type describes, in their order, and DeserializeObject
 * answers an optional that is empty when the text is damaged or belongs to another record. Most
 * tests therefore check that a result exists before looking inside it. Dates depend on the
 * engine's global time zone, which a test sets before it serializes and hands back to the system
 * afterwards.
 */
#include "data/records/StringSerializer.h"

#include <gtest/gtest.h>

#include "data/records/BadgeDataList.h"
#include "data/records/EpochTimeConverter.h"
#include "data/records/GiftRewardData.h"
#include "data/records/MissionList.h"
#include "data/records/ProfileInfo.h"
#include "data/records/ProgressInfo.h"
#include "data/records/SavedUpgradeObject.h"
#include "data/records/SerializableDictionary.h"
#include "data/records/UpgradeInfo.h"
#include "engine/core/Clock.h"

using namespace data;
using engine::Date;
using engine::DateKind;

namespace {

// Fixes the offset at three hours so that the expected date texts hold on any machine. The zone is
// global, so it is returned to the system's after each test.
class StringSerializerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TimeZone::SetOffset(std::chrono::hours(3)); }
    void TearDown() override { engine::TimeZone::UseSystem(); }
};

// Removes line breaks and indentation, which readers ignore.
std::string Compact(const std::string& text) {
    // Only spaces at the start of a line are dropped; those inside a line stay, so the space in
    // "<int />" is still compared. Line breaks inside a value would be lost too, so values with
    // breaks are checked by reading them back.
    std::string out;
    bool lineStart = false;
    for (char c : text) {
        if (c == '\n') {
            lineStart = true;
            continue;
        }
        if (lineStart && c == ' ') continue;
        lineStart = false;
        out += c;
    }
    return out;
}

// The full text is compared because saves written earlier have to stay readable: a renamed or
// moved field would show here.
TEST_F(StringSerializerTest, ProgressWritesEveryFieldInOrderAndReadsBack) {
    ProgressInfo progress(2);
    progress.CompletedLevelCounts = {12, 3};
    progress.TotalStarCounts = {30, 4};
    // The 250 milliseconds are written as .25 without the trailing zero, and the local kind adds
    // the offset +03:00.
    progress.appStartDate = Date(2026, 12, 29, 4, 20, 5, 250, DateKind::Local);
    progress.PlayCountForExp = -2;
    // Both < and & have to be escaped in the text and come back as single characters.
    progress.ReferrerID = "a<b&c";
    progress.isPurchaser = true;

    const std::string text = StringSerializer::SerializeObject(progress);
    EXPECT_EQ(Compact(text),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?><ProgressInfo>"
              "<CompletedLevelCounts><int>12</int><int>3</int></CompletedLevelCounts>"
              "<TotalStarCounts><int>30</int><int>4</int></TotalStarCounts>"
              "<appStartDate>2026-12-29T04:20:05.25+03:00</appStartDate>"
              "<PlayCountForExp>-2</PlayCountForExp><ReferrerID>a&lt;b&amp;c</ReferrerID>"
              "<isPurchaser>true</isPurchaser></ProgressInfo>");

    const auto back = StringSerializer::DeserializeObject<ProgressInfo>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CompletedLevelCounts, progress.CompletedLevelCounts);
    EXPECT_EQ(back->TotalStarCounts, progress.TotalStarCounts);
    EXPECT_EQ(back->appStartDate, progress.appStartDate);
    EXPECT_EQ(back->appStartDate.Kind(), DateKind::Local);
    EXPECT_EQ(back->PlayCountForExp, -2);
    EXPECT_EQ(back->ReferrerID, "a<b&c");
    EXPECT_TRUE(back->isPurchaser);
}

// This is how a save made with fewer fields is read: the record is default-made first and only the
// members found in the text are set. An unknown element is skipped with its children, and a
// namespace declaration on the root does no harm.
TEST_F(StringSerializerTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    const auto progress = StringSerializer::DeserializeObject<ProgressInfo>(
        "<ProgressInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Unknown><x/></Unknown>"
        "<PlayCountForExp>4</PlayCountForExp></ProgressInfo>");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->PlayCountForExp, 4);
    EXPECT_EQ(progress->ReferrerID, "");
    // The list is absent from the text and keeps the length its constructor gave it, one entry for
    // each map.
    EXPECT_EQ(progress->CompletedLevelCounts, std::vector<int>(MapId::kTotalMapCount, 0));
}

// No list is written as an empty text and an empty list as an empty element. Merging the two would
// lose the difference between never saved and saved with nothing in it.
TEST_F(StringSerializerTest, NoneAndEmptyListsAreDifferentStates) {
    using Logins = std::vector<std::string>;
    EXPECT_EQ(StringSerializer::SerializeObject(std::optional<Logins>()), "");
    EXPECT_FALSE(StringSerializer::DeserializeObject<Logins>(""));

    const std::string empty = StringSerializer::SerializeObject(Logins{});
    EXPECT_EQ(Compact(empty), "<?xml version=\"1.0\" encoding=\"utf-16\"?><ArrayOfString />");
    const auto emptyBack = StringSerializer::DeserializeObject<Logins>(empty);
    ASSERT_TRUE(emptyBack);
    EXPECT_TRUE(emptyBack->empty());

    // The spaces around x belong to the value and must not be trimmed.
    const auto two =
        StringSerializer::DeserializeObject<Logins>(StringSerializer::SerializeObject(Logins{"Guest", " x "}));
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, (Logins{"Guest", " x "}));
}

// A small record made for these tests, with an optional list and an optional nested record.
// Describe names its members and fixes the order in which they are written.
struct Roster {
    std::optional<std::vector<int>> seats;
    std::optional<ProfileInfo> profile;
    static void Describe(engine::Fields<Roster>& fields) {
        fields("seats", &Roster::seats)("profile", &Roster::profile);
    }
};

TEST_F(StringSerializerTest, MembersThatHoldNothingAreLeftOutAndReadBackAsNothing) {
    const std::string none = StringSerializer::SerializeObject(Roster());
    // Neither member leaves an element behind, so an absent one can be told from an empty one when
    // reading.
    EXPECT_EQ(Compact(none), "<?xml version=\"1.0\" encoding=\"utf-16\"?><Roster />");
    const auto noneBack = StringSerializer::DeserializeObject<Roster>(none);
    ASSERT_TRUE(noneBack);
    EXPECT_FALSE(noneBack->seats);
    EXPECT_FALSE(noneBack->profile);

    Roster some;
    // This makes the list present but empty, so it is written as an empty element, while the
    // untouched list above was left out.
    some.seats.emplace();
    some.profile = ProfileInfo{1, 2, 3, 4};
    const std::string text = StringSerializer::SerializeObject(some);
    EXPECT_NE(Compact(text).find("<seats /><profile><TotalEarnedCoins>1</TotalEarnedCoins>"), std::string::npos)
        << text;
    const auto back = StringSerializer::DeserializeObject<Roster>(text);
    ASSERT_TRUE(back && back->seats && back->profile);
    EXPECT_TRUE(back->seats->empty());
    EXPECT_EQ(back->profile->TotalHappyCustomers, 4);
}

// Line ends are the one exception: as in any XML, a carriage return reads back as a line feed.
TEST_F(StringSerializerTest, AnyTextComesBackAsItWas) {
    // Each text is awkward in its own way: blanks and line feeds a reader might trim, control
    // characters that XML 1.0 does not allow, the end mark of a CDATA section, and "&amp;" as
    // plain text, which must not turn into a lone ampersand.
    const std::vector<std::string> texts = {"",    " ",    "  two  ", "a\nb\n", "\t", std::string("\x01\x1f", 2),
                                            "]]>", "&amp;"};
    for (const auto& text : texts) {
        ProgressInfo progress;
        progress.ReferrerID = text;
        const auto back =
            StringSerializer::DeserializeObject<ProgressInfo>(StringSerializer::SerializeObject(progress));
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->ReferrerID, text);
    }
}

// The declaration names utf-16 because it is part of the fixed form, but the bytes are UTF-8. A
// reader that obeyed it would take the bytes in pairs and fail on each saved text.
TEST_F(StringSerializerTest, TheUtf16DeclarationIsIgnoredOverUtf8Text) {
    const auto logins = StringSerializer::DeserializeObject<std::vector<std::string>>(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString><string>Gökhan 日本</string></ArrayOfString>");
    ASSERT_TRUE(logins);
    EXPECT_EQ(logins->at(0), "Gökhan 日本");
}

// One bad value spoils the whole record. The result is empty and not a record with that field left
// at its default, so the caller can tell damage from missing fields.
TEST_F(StringSerializerTest, DamagedTextReadsAsNone) {
    const std::string good = StringSerializer::SerializeObject(ProgressInfo());
    // Starts from a text known to be good and cuts it in half, so the cut is the only thing wrong
    // with it.
    const std::vector<std::string> bad = {
        good.substr(0, good.size() / 2),                          // truncated
        "not xml at all",                                         // not XML
        "<ProfileInfo><TotalStars>1</TotalStars></ProfileInfo>",  // another record
        "<ProgressInfo><PlayCountForExp>many</PlayCountForExp></ProgressInfo>",
        "<ProgressInfo><PlayCountForExp>99999999999</PlayCountForExp></ProgressInfo>",
        "<ProgressInfo><isPurchaser>yes</isPurchaser></ProgressInfo>",
        "<ProgressInfo><appStartDate>yesterday</appStartDate></ProgressInfo>",
        "<ProgressInfo><PlayCountForExp><int>1</int></PlayCountForExp></ProgressInfo>",
    };
    // These include a number too large for an int, which must not wrap round, and "yes", which is
    // not an accepted boolean.
    for (const auto& text : bad) EXPECT_FALSE(StringSerializer::DeserializeObject<ProgressInfo>(text)) << text;

    // Entities are never expanded, so a saved text cannot pull in a file.
    const auto hostile = StringSerializer::DeserializeObject<ProgressInfo>(
        "<!DOCTYPE x [<!ENTITY e SYSTEM "
        "\"file:///etc/hostname\">]><ProgressInfo><ReferrerID>&e;</ReferrerID></ProgressInfo>");
    ASSERT_TRUE(hostile);
    // The reference stays in the value as the literal text &e; and the rest of the record is still
    // read.
    EXPECT_EQ(hostile->ReferrerID, "&e;");
}

// "b" is added before "a" and must come first in the text as well, so the entries are not sorted
// by key. Keys and values are each wrapped in an element named for their type.
TEST_F(StringSerializerTest, DictionaryKeepsInsertionOrderAndItsForm) {
    SerializableDictionary<std::string, std::string> values;
    values["b"] = "2";
    values["a"] = "1";
    const std::string text = StringSerializer::SerializeObject(values);
    EXPECT_EQ(Compact(text),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?><dictionary>"
              "<item><key><string>b</string></key><value><string>2</string></value></item>"
              "<item><key><string>a</string></key><value><string>1</string></value></item></dictionary>");
    EXPECT_EQ(StringSerializer::DeserializeObject<decltype(values)>(text), values);

    const auto empty =
        StringSerializer::DeserializeObject<decltype(values)>(StringSerializer::SerializeObject(decltype(values)()));
    // An empty dictionary reads back as present and empty, as an empty list does.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Empty());
}

// An entry needs its key first, then its value, each of the declared type. A repeated key is
// refused too, since keeping either value would silently drop the other.
TEST_F(StringSerializerTest, DictionaryOutOfFormReadsAsNone) {
    using Values = SerializableDictionary<std::string, int>;
    const std::string repeatedKey =
        "<dictionary><item><key><string>a</string></key><value><int>1</int></value></item>"
        "<item><key><string>a</string></key><value><int>2</int></value></item></dictionary>";
    const std::vector<std::string> bad = {
        repeatedKey,
        "<dictionary><item><value><int>1</int></value><key><string>a</string></key></item></dictionary>",
        "<dictionary><item><key><string>a</string></key></item></dictionary>",
        "<dictionary><item><key><int>1</int></key><value><int>1</int></value></item></dictionary>",
        "<dictionary><entry/></dictionary>",
    };
    for (const auto& text : bad) EXPECT_FALSE(StringSerializer::DeserializeObject<Values>(text)) << text;
}

// Covers a dictionary held inside another record, and one whose keys are records themselves and
// not plain texts.
TEST_F(StringSerializerTest, NestedAndRecordKeyedDictionariesRoundTrip) {
    BadgeDataList badges;
    badges.AddProgressCompleted(2, "Upgrades");
    const auto badgesBack =
        StringSerializer::DeserializeObject<BadgeDataList>(StringSerializer::SerializeObject(badges));
    ASSERT_TRUE(badgesBack);
    EXPECT_TRUE(badgesBack->IsProgressCompleted(2, "Upgrades"));
    // The other map must still read as not completed, so the progress came back under its own map.
    EXPECT_FALSE(badgesBack->IsProgressCompleted(1, "Upgrades"));

    // Record keys are each their own entry, so two equal ones both survive.
    SerializableDictionary<SavedUpgradeObject, Date> running;
    const Date end(2027, 1, 2, 3, 4, 5, 0, DateKind::Local);
    // Add makes a new entry on each call, so the same key given twice leaves two entries, and the
    // count of 2 below shows that both were written and read.
    running.Add(SavedUpgradeObject(1, "LevelTime_1"), end);
    running.Add(SavedUpgradeObject(1, "LevelTime_1"), end);
    const std::string text = StringSerializer::SerializeObject(running);
    EXPECT_NE(
        Compact(text).find(
            "<key><SavedUpgradeObject><mapID>1</mapID><typeName>LevelTime_1</typeName></SavedUpgradeObject></key>"),
        std::string::npos)
        << text;
    const auto back = StringSerializer::DeserializeObject<decltype(running)>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 2u);
    EXPECT_EQ(back->begin()->second, end);
}

// The gifts differ in reward type, amount and flags, and the whole inbox is compared, so a
// mixed-up or dropped field would show.
TEST_F(StringSerializerTest, TheGiftInboxKeepsEachGiftWithItsReward) {
    GiftRewardInbox inbox;
    inbox["1767000000"] = GiftRewardData{"trade", "friend-7", CurrencyReward(MoneyType::Health, 1, false, true)};
    inbox["1767000100"] = GiftRewardData{"trade", "friend-9", CurrencyReward(MoneyType::Coin, 250, false, false)};
    const std::string text = StringSerializer::SerializeObject(inbox);
    EXPECT_NE(Compact(text).find("<value><GiftRewardData><type>trade</type><ftuid>friend-7</ftuid>"), std::string::npos)
        << text;
    const auto back = StringSerializer::DeserializeObject<GiftRewardInbox>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, inbox);
}

// Goes three lists deep: achievements hold rewards, which hold currency rewards. Statuses are
// stored by name and not by number.
TEST_F(StringSerializerTest, RecordsWithEnumsAndNestedListsRoundTrip) {
    MissionList missions;
    Achievement achievement("empty");
    achievement.status = Achievement::Status::CLAIMED;
    // The constructor already provides the first reward group with one default entry, so this adds
    // a second one behind it.
    achievement.rewards[0].currencyRewards.emplace_back(MoneyType::Health, 30, true, false);
    missions.achievements = {achievement, Achievement()};
    const std::string text = StringSerializer::SerializeObject(missions);
    EXPECT_NE(text.find("<status>CLAIMED</status>"), std::string::npos);
    EXPECT_NE(text.find("<rewards>"), std::string::npos);
    const auto back = StringSerializer::DeserializeObject<MissionList>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->achievements.size(), 2u);
    EXPECT_EQ(back->achievements[0].id, "empty");
    EXPECT_EQ(back->achievements[0].status, Achievement::Status::CLAIMED);
    // Exactly two entries must come back. A reader that appended to the entries a new achievement
    // starts with would give more.
    EXPECT_EQ(back->achievements[0].rewards[0].currencyRewards,
              (std::vector<CurrencyReward>{CurrencyReward(), CurrencyReward(MoneyType::Health, 30, true, false)}));
    // A status name the enum does not have makes the whole list unreadable, and no default status
    // is put in its place.
    EXPECT_FALSE(StringSerializer::DeserializeObject<MissionList>(
        "<MissionList><achievements><Achievement><status>LOST</status></Achievement></achievements></MissionList>"));
}

// The text is written at +03:00 and read at -05:00. 12:00 at +3 is 09:00 universal, which is 04:00
// at -5, so the hour changes while the instant stays the same.
TEST_F(StringSerializerTest, LoneDatesKeepTheirInstantAcrossTimeZones) {
    const Date local(2026, 6, 1, 12, 0, 0, 0, DateKind::Local);
    const Date instant = local.ToUniversal();
    const std::string text = StringSerializer::SerializeObject(local);
    EXPECT_EQ(Compact(text),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?><dateTime>2026-06-01T12:00:00+03:00</dateTime>");
    // The zone changes between writing and reading, as when a player travels with a saved game.
    engine::TimeZone::SetOffset(std::chrono::hours(-5));
    const auto back = StringSerializer::DeserializeObject<Date>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind(), DateKind::Local);
    EXPECT_EQ(back->Hour(), 4);
    EXPECT_EQ(back->ToUniversal(), instant);
    EXPECT_FALSE(StringSerializer::DeserializeObject<Date>(""));
    // A trailing Z gives a universal date, while a numeric offset gives a local one.
    EXPECT_EQ(StringSerializer::DeserializeObject<Date>("<dateTime>2026-06-01T12:00:00Z</dateTime>")->Kind(),
              DateKind::Utc);
}

// 1.5 and 2.5 seconds both become 2, because a half goes to the even neighbour and not always up.
TEST(EpochTimeConverterTest, UnixSecondsRoundHalvesToEvenAndTreatUnstatedAsLocal) {
    engine::TimeZone::SetOffset(std::chrono::hours(2));
    const Date epoch = EpochTimeConverter::UnixEpoch;
    EXPECT_EQ(EpochTimeConverter::FromUnixTime(0), epoch);
    EXPECT_EQ(EpochTimeConverter::FromUnixTime(0).Kind(), DateKind::Utc);
    EXPECT_EQ(EpochTimeConverter::ToUnixTime(epoch.AddSeconds(1.5)), 2);
    EXPECT_EQ(EpochTimeConverter::ToUnixTime(epoch.AddSeconds(2.5)), 2);
    // No kind is given for this date, so it counts as local time. 02:00 at an offset of two hours
    // is midnight universal, which is second 0.
    EXPECT_EQ(EpochTimeConverter::ToUnixTime(Date(1970, 1, 1, 2, 0, 0)), 0);
    // This test has no fixture to restore the global zone, so it does so itself.
    engine::TimeZone::UseSystem();
}

}  // namespace

namespace {

// A reader that called itself for each level would run out of stack at this depth, so the text
// must be refused with an empty result and without a crash.
TEST(StringSerializerHostileTest, DeeplyNestedTextReadsAsNone) {
    constexpr int kDepth = 200000;
    std::string text = "<ProgressInfo>";
    for (int i = 0; i < kDepth; ++i) text += "<ReferrerID>";
    EXPECT_FALSE(data::StringSerializer::DeserializeObject<data::ProgressInfo>(text));
    // With the end tags added the text is well formed, so the second refusal cannot come from
    // unclosed elements.
    for (int i = 0; i < kDepth; ++i) text += "</ReferrerID>";
    text += "</ProgressInfo>";
    EXPECT_FALSE(data::StringSerializer::DeserializeObject<data::ProgressInfo>(text));
}

}  // namespace
