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
    TimeZone::SetOffset(std::chrono::hours(3));
    Node node;
    node.tag = "Stamp";
    node.SetAttribute("at", "2026-12-29T04:20:00.5+03:00");
    Stamp stamp;
    ReadRecord(stamp, node);
    EXPECT_EQ(stamp.at, Date(2026, 12, 29, 4, 20, 0, 500, DateKind::Local));
    EXPECT_EQ(*WriteRecord(stamp, "Stamp").Attribute("at"), "2026-12-29T04:20:00.5+03:00");

    node.SetAttribute("at", "soon");
    EXPECT_THROW(ReadRecord(stamp, node), LoadError);
    TimeZone::UseSystem();
}

TEST(FieldsTest, ValuesNameTheirSavedElements) {
    EXPECT_EQ(ValueTypeOf<bool>()->elementName, "boolean");
    EXPECT_EQ(ValueTypeOf<int>()->elementName, "int");
    EXPECT_EQ(ValueTypeOf<int64_t>()->elementName, "long");
    EXPECT_EQ(ValueTypeOf<std::string>()->elementName, "string");
    EXPECT_EQ(ValueTypeOf<Date>()->elementName, "dateTime");
}

}  // namespace
