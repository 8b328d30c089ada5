/*
 * Checks that draws repeat for a seed, stay inside their range and spread evenly, and that
 * shuffles and Guids follow from the seed too. Random::Shared is state common to the whole
 * process, and Guid::New draws from it. Tests that compare shared results therefore reseed it just
 * before drawing, while the others use generators of their own.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <regex>
#include <set>

#include "engine/core/Guid.h"

using namespace engine;

namespace {

// Advances the generator it is given, so two results are comparable only if both generators were
// freshly seeded.
std::vector<int> Draws(Random& random, int count) {
    std::vector<int> values;
    values.reserve(size_t(count));
    for (int i = 0; i < count; ++i) values.push_back(random.Range(0, 1000));
    return values;
}

TEST(RandomTest, SameSeedRepeatsAndOtherSeedsDiffer) {
    Random first(42), second(42), other(43);
    const auto values = Draws(first, 100);
    EXPECT_EQ(values, Draws(second, 100));
    EXPECT_NE(values, Draws(other, 100));
    Random::SeedShared(42);
    EXPECT_EQ(values, Draws(Random::Shared(), 100));
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndReachEveryValue) {
    Random random(7);
    struct Case {
        int min, max;
    };
    // The upper bound is exclusive: {5, 6} can only give 5. From INT_MIN to INT_MAX the width is
    // 4294967295, which an int cannot hold.
    for (auto [min, max] : {Case{0, 6}, Case{-3, 2}, Case{5, 6}, Case{INT_MIN, INT_MAX}, Case{INT_MIN, INT_MIN + 2}}) {
        SCOPED_TRACE(min);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(min, max);
            ASSERT_GE(value, min);
            ASSERT_LT(value, max);
            seen.insert(value);
        }
        // Only ranges of up to 6 values are sure, in practice, to be seen whole in 2000 draws. The
        // subtraction is widened first because INT_MAX - INT_MIN overflows int.
        if (int64_t(max) - min <= 6) {
            EXPECT_EQ(seen.size(), size_t(int64_t(max) - min));
        }
    }
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);

    float lowest = 1, highest = -1;
    for (int i = 0; i < 10'000; ++i) {
        const float value = random.Range(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // About 50 of the 10000 draws should fall in the outermost 0.01 at each end of this range of
    // width 2.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, IntRangeIsEven) {
    Random random(2026);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60'000;
    for (int i = 0; i < kDraws; ++i) ++counts[size_t(random.Range(0, 6))];
    constexpr int kEach = kDraws / 6;
    // 1000 either way around 10000. The standard deviation is about 91, so an even generator stays
    // well inside.
    constexpr int kSlack = kDraws / 60;
    for (int count : counts) EXPECT_NEAR(count, kEach, kSlack);
}

TEST(RandomTest, ShuffleIsASeededPermutation) {
    std::vector<int> items(50), again;
    std::iota(items.begin(), items.end(), 0);
    again = items;
    Random first(9), second(9);
    first.Shuffle(std::span(items));
    second.Shuffle(std::span(again));
    EXPECT_EQ(items, again);
    EXPECT_FALSE(std::is_sorted(items.begin(), items.end()));
    std::sort(items.begin(), items.end());
    // The input held 0 to 49, so a last value of 49 and no equal neighbours show that no item was
    // doubled in place of another.
    EXPECT_EQ(items.back(), 49);
    EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
}

TEST(GuidTest, NewGuidsAreVersionFourTextAndRepeatWithTheSeed) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Random::SeedShared(5);
    std::vector<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        texts.push_back(Guid::New().ToString());
        ASSERT_TRUE(std::regex_match(texts.back(), form)) << texts.back();
    }
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
    Random::SeedShared(5);
    EXPECT_EQ(Guid::New().ToString(), texts.front());
}

TEST(GuidTest, ParsesItsTextAndRefusesOthers) {
    const Guid guid = Guid::New();
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    std::string upper = guid.ToString();
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    // Braces and capitals are both accepted on input, though ToString writes neither.
    EXPECT_EQ(Guid::Parse("{" + upper + "}"), guid);
    EXPECT_TRUE(Guid::Parse("00000000-0000-0000-0000-000000000000")->IsEmpty());
    // The longer texts break one rule at a time: no hyphens, a digit that is not hexadecimal, one
    // digit too many, a misplaced hyphen, an unclosed brace.
    for (const char* bad : {"", "123", "0123456789abcdef0123456789abcdef", "01234567-89ab-cdef-0123-456789abcdeg",
                            "01234567-89ab-cdef-0123-456789abcdef0", "0123456-789ab-cdef-0123-456789abcdef",
                            "{01234567-89ab-cdef-0123-456789abcdef"}) {
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    }
}

}  // namespace
