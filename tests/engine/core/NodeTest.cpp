/*
 * Pins the nesting limit of ParseXml: 512 levels of tags still parse, while 513 or 200000 must end
 * in a LoadError and not exhaust the stack.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(NodeTest, DeeplyNestedTextIsALoadErrorNotACrash) {
    EXPECT_NO_THROW(ParseXml(Nested(512), "shallow.xml"));
    EXPECT_THROW(ParseXml(Nested(513), "deep.xml"), LoadError);
    EXPECT_THROW(ParseXml(Nested(200000), "hostile.xml"), LoadError);
}

}  // namespace
