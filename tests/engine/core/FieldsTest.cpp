/*
 * Tests how records are read from and written to nodes. A record lists its fields once in
 * Describe, and ReadRecord and WriteRecord both work from that list: simple values become
 * attributes, nested records become child elements tagged with the field's name. The tests centre
 * on the cases where the starting value matters, namely empty optionals and lists that already
 * hold rows.
 */
#include "engine/core/Fields.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using namespace engine;

namespace {

struct Stamp {
    Date at;
    static void Describe(Fields<Stamp>& fields) { fields("at", &Stamp::at); }
};

TEST(FieldsTest, DatesReadAndWriteAsTheirIsoText) {
    // A local date is written with the zone's offset, so the zone must be +03:00 for the text to
    // come back unchanged.
    TimeZone::SetOffset(std::chrono::hours(3));
    Node node;
    node.tag = "Stamp";
    node.SetAttribute("at", "2026-12-29T04:20:00.5+03:00");
    Stamp stamp;
    ReadRecord(stamp, node);
    EXPECT_EQ(stamp.at, Date(2026, 12, 29, 4, 20, 0, 500, DateKind::Local));
    EXPECT_EQ(*WriteRecord(stamp, "Stamp").Attribute("at"), "2026-12-29T04:20:00.5+03:00");

    node.SetAttribute("at", "soon");
    // Text that is no date fails the load instead of leaving the old value in place.
    EXPECT_THROW(ReadRecord(stamp, node), LoadError);
    TimeZone::UseSystem();
}

struct Maybe {
    std::optional<int> count;
    std::optional<Stamp> stamp;
    // Each call hands back something that can be called again, so the fields form one chain.
    static void Describe(Fields<Maybe>& fields) { fields("count", &Maybe::count)("stamp", &Maybe::stamp); }
};

TEST(FieldsTest, OptionalFieldsAreLeftOutWhenEmpty) {
    Node node;
    node.tag = "Maybe";
    Maybe maybe;
    ReadRecord(maybe, node);
    EXPECT_FALSE(maybe.count);
    EXPECT_FALSE(maybe.stamp);
    EXPECT_TRUE(WriteRecord(maybe, "Maybe").attributes.empty());
    EXPECT_TRUE(WriteRecord(maybe, "Maybe").children.empty());

    // Zero is a value, not an absence: the optional must hold 0 and write it out again.
    node.SetAttribute("count", "0");
    Node stamp;
    stamp.tag = "stamp";
    stamp.SetAttribute("at", "2026-01-02T00:00:00Z");
    node.children.push_back(stamp);
    ReadRecord(maybe, node);
    EXPECT_EQ(maybe.count, 0);
    ASSERT_TRUE(maybe.stamp);
    EXPECT_EQ(maybe.stamp->at, Date(2026, 1, 2, 0, 0, 0, 0, DateKind::Utc));
    const Node written = WriteRecord(maybe, "Maybe");
    EXPECT_EQ(*written.Attribute("count"), "0");
    ASSERT_EQ(written.children.size(), 1u);
    EXPECT_EQ(*written.children[0].Attribute("at"), "2026-01-02T00:00:00Z");
}

TEST(FieldsTest, ValuesNameTheirSavedElements) {
    EXPECT_EQ(ValueTypeOf<bool>()->elementName, "boolean");
    EXPECT_EQ(ValueTypeOf<int>()->elementName, "int");
    EXPECT_EQ(ValueTypeOf<int64_t>()->elementName, "long");
    EXPECT_EQ(ValueTypeOf<std::string>()->elementName, "string");
    EXPECT_EQ(ValueTypeOf<Date>()->elementName, "dateTime");
}

// A record that starts with three rows, as a level starts with three goal groups.
struct Rounds {
    struct Round {
        int value = 0;
        static void Describe(Fields<Round>& fields) { fields("value", &Round::value); }
    };
    // The round brackets make three default rows, while the braces below make one row holding 7.
    std::vector<Round> rounds = std::vector<Round>(3);
    std::vector<int> marks = {7};
    static void Describe(Fields<Rounds>& fields) { fields("rounds", &Rounds::rounds)("marks", &Rounds::marks); }
};

TEST(FieldsTest, ListsWrittenAsElementsReplaceTheRowsARecordStartsWith) {
    Node node;
    node.tag = "Rounds";
    for (const char* value : {"10", "20"}) {
        Node& round = node.children.emplace_back();
        round.tag = "rounds";
        round.SetAttribute("value", value);
    }
    Rounds read;
    ReadRecord(read, node);
    // Appending to the starting rows would give five, and overwriting them in place would leave
    // three.
    ASSERT_EQ(read.rounds.size(), 2u);
    EXPECT_EQ(read.rounds[0].value, 10);
    EXPECT_EQ(read.rounds[1].value, 20);
    EXPECT_EQ(read.marks, std::vector<int>{7});  // a list the file does not name keeps its rows

    // This copy already holds two rows, so reading its own output back would double them if lists
    // were appended to.
    Rounds again = read;
    ReadRecord(again, WriteRecord(read, "Rounds"));
    EXPECT_EQ(again.rounds.size(), 2u);
    EXPECT_EQ(again.marks, std::vector<int>{7});
}

// A bundle whose list may be absent, as a reward bundle is.
struct MaybeRounds {
    // Starts with a value of two rows, so reading meets a list that is already there and not an
    // empty optional.
    std::optional<std::vector<Rounds::Round>> rounds = std::vector<Rounds::Round>(2);
    static void Describe(Fields<MaybeRounds>& fields) { fields("rounds", &MaybeRounds::rounds); }
};

TEST(FieldsTest, AnOptionalListTakesEveryElementInPlaceOfWhatItStartsWith) {
    Node node;
    node.tag = "MaybeRounds";
    for (const char* value : {"1", "2", "3"}) {
        Node& round = node.children.emplace_back();
        round.tag = "rounds";
        round.SetAttribute("value", value);
    }
    MaybeRounds read;
    ReadRecord(read, node);
    ASSERT_TRUE(read.rounds);
    // The old rows must go once, before the first element. Clearing at each element would leave
    // one row, and never clearing would leave five.
    ASSERT_EQ(read.rounds->size(), 3u);
    EXPECT_EQ((*read.rounds)[0].value, 1);
    EXPECT_EQ((*read.rounds)[2].value, 3);
}

}  // namespace
