/*
 * Compares names with the letters A to Z folded to lower case, for EnumParser::Find.
 */
#include "EnumParser.h"

#include <algorithm>

namespace data {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

bool EnumParser::SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first, because std::equal reads b to the length of a.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace data
