/*
 * Checks small runtime helpers one at a time: text to enum, list shuffling, the persistent root
 * object and the time source. There is no fixture, so the tests that change the process-wide scene
 * builder or clock put them back themselves in their last lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "data/runtime/EnumParser.h"
#include "data/runtime/ListShuffler.h"
#include "data/runtime/QuorvexDontDestroyOnLoad.h"
#include "data/save/MoneyType.h"
#include "data/time/InternetTimeValidator.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace data;

namespace {

// Digits are read as the enum's value, so "2" gives Ticket, while a number outside the enum or a
// name with extra characters falls back to the default passed in.
TEST(EnumParserTest, NamesIgnoreCaseAndAnythingElseGivesTheDefault) {
    const std::vector<std::pair<std::string, MoneyType>> cases = {
        {"health", MoneyType::Health}, {"DIAMOND", MoneyType::Diamond}, {" Ticket ", MoneyType::Ticket},
        {"2", MoneyType::Ticket},      {"", MoneyType::Coin},           {"Gold", MoneyType::Coin},
        {"9", MoneyType::Coin},        {"-1", MoneyType::Coin},         {"Health2", MoneyType::Coin},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(EnumParser::ToEnum(text, MoneyType::Coin), expected) << text;
}

TEST(ListShufflerTest, KeepsTheItemsAndReachesEveryOrder) {
    std::vector<int> one{7};
    ListShuffler::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::map<std::vector<int>, int> seen;
    // 6000 rounds over 6 orders give about 1000 each. The limits lie 200 away, roughly seven
    // standard deviations, so an even shuffle practically never fails here.
    for (int round = 0; round < 6000; ++round) {
        std::vector<int> list{1, 2, 3};
        ListShuffler::Shuffle(list);
        ++seen[list];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

TEST(PersistentRootTest, TheFirstRootStaysAndLaterCopiesGo) {
    engine::Engine::Reset();
    // Set to the opposite of what is expected below, so the change can only come from the load.
    engine::App::SetScreenMaySleep(true);
    engine::Scenes::SetBuilder([](const std::string& name) {
        auto built = std::make_unique<engine::Scene>(name);
        // Each scene brings its own root, so the second load creates a rival to the first.
        built->Root().AddChild("PersistentRoot").Add<QuorvexDontDestroyOnLoad>();
        return built;
    });
    engine::Scenes::LoadNow("GameLogo");
    const auto first = QuorvexDontDestroyOnLoad::Instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(engine::App::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::App::ScreenMaySleep());

    engine::Scenes::LoadNow("MainMenu");
    engine::Engine::Frame(1.0 / 60);
    EXPECT_TRUE(first);
    EXPECT_EQ(QuorvexDontDestroyOnLoad::Instance, first);
    EXPECT_EQ(engine::Scenes::Active()->Find("PersistentRoot"), nullptr);
    engine::Engine::Reset();
    engine::Scenes::SetBuilder(nullptr);
}

}  // namespace

namespace {

TEST(InternetTimeValidatorTest, AlwaysAnswersWithTheDeviceClock) {
    engine::Clock::SetVirtual(engine::Date(2026, 12, 29, 4, 0, 0));
    ASSERT_TRUE(data::InternetTimeValidator::GetTheTime());
    EXPECT_EQ(*data::InternetTimeValidator::GetTheTime(), engine::Clock::Now());
    // The answer follows the clock back 30 hours instead of holding on to the later time it gave
    // before.
    engine::Clock::Move(std::chrono::hours(-30));  // the player turns the device clock back
    EXPECT_EQ(*data::InternetTimeValidator::GetTheTime(), engine::Clock::Now());
    EXPECT_EQ(data::InternetTimeValidator::GetTheTime()->Kind(), engine::DateKind::Local);
    engine::Clock::UseReal();
}

}  // namespace
