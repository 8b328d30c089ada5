// The fortune cookies, the fortune wheel and the slot machine of the shipped main menu, driven
// through their buttons on a virtual clock.

#include <chrono>
#include <cmath>
#include <set>

#include "../../level/screens/ScreensFixture.h"
#include "commerce/ads/AdsManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "local/LocalAds.h"
#include "local/ScriptedOutcomes.h"
#include "meta/cookies/CookiesGameMenuController.h"
#include "meta/slots/SlotMachine.h"
#include "meta/wheel/FortuneWheel.h"
#include "services/ServiceAnswers.h"

namespace meta {
namespace {

using data::MoneyType;
using data::SaveManager;
using std::chrono::minutes;

// Ends with a slash so that a child's path can be appended to it; the constants below are whole
// paths, and what is appended to those must bring its own slash.
constexpr const char* kCookies = "CookiesGameMenu/";
constexpr const char* kPanel = "CookiesGameMenu/CookiesWindow/CookiesPanel";
constexpr const char* kCookieVideo = "CookiesGameMenu/Bottom/RotateButtonHolder/WatchVideoButton";
constexpr const char* kBuyOne = "CookiesGameMenu/Bottom/RotateButtonHolder/BuyOnePick";
constexpr const char* kSpin = "FortuneWheelMenu/Buttons/SpinButton";
constexpr const char* kWheelVideo = "FortuneWheelMenu/Buttons/WatchVideoButton";

// The helpers here reach the games through their shipped object paths and real buttons, so a
// renamed object in the menu breaks these tests as surely as a changed rule does.
class LuckGamesTest : public level::testing::ScreensTest {
protected:
    // The clock is fixed before the base class builds the screens, so the waits they work out
    // start from a known moment.
    void SetUp() override {
        engine::Clock::SetVirtual(engine::Date(2027, 3, 3, 10, 0, 0, 0, engine::DateKind::Local));
        ScreensTest::SetUp();
    }
    // The screens go down while the clock is still virtual. Clock, ad service and scripted
    // outcomes are shared by the whole process, so what is left set here would reach the next
    // test.
    void TearDown() override {
        ScreensTest::TearDown();
        engine::Clock::UseReal();
        services::AdsService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
    }
    // Must run before a video button is pressed: it installs the service answers and the local ad
    // service, then starts the provider on top of them.
    static void UseAds(const char* outcome) {
        services::ServiceAnswers::Install();
        services::AdsService::Set(std::make_unique<local::LocalAds>());
        commerce::AdsManager::StartProvider();
        // The outcome is stored under the service's name, so a test can change it between two
        // videos with another Set and need not start the provider again.
        local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, outcome);
    }
    static bool Usable(const std::string& path) { return Menu(path).Get<engine::Button>()->IsInteractable(); }
    static CookiesGameMenuController& Cookies() { return *Menu("CookiesGameMenu").Get<CookiesGameMenuController>(); }
    // Takes each child of the panel for a cookie and reads the panel anew at each call, in child
    // order.
    static std::vector<CookieButton*> Tray() {
        std::vector<CookieButton*> cookies;
        engine::Object& panel = Menu(kPanel);
        for (size_t i = 0; i < panel.ChildCount(); ++i) cookies.push_back(panel.Child(i).Get<CookieButton>());
        return cookies;
    }
    // Gives null when no cookie fits. The callers dereference the result at once, so ask only for
    // a kind the tray is sure to hold.
    static CookieButton* First(bool (*holds)(const CookieButton&)) {
        for (CookieButton* cookie : Tray())
            if (holds(*cookie)) return cookie;
        return nullptr;
    }
    static void Tap(CookieButton& cookie) { cookie.GetObject().Get<engine::Button>()->Press(); }
    // One saved moment serves both games, although its name speaks of the wheel alone; setting it
    // moves the video waits of the cookies and the wheel together.
    static void SetLastVideo(engine::Date when) { SaveManager::SetLastFortuneWheelTime(when); }
};

TEST(CookieTierTest, EveryThreeThousandOfThePoolLiftsOneTierUpToTheFifth) {
    // The pairs sit on the edges: 2999 is still tier 0 and 3000 is tier 1, 8999 / 3000 gives 2,
    // and 90000 would give 30 but is held at 5. A negative pool counts as tier 0.
    const std::pair<int, int> cases[] = {{0, 0}, {2999, 0}, {3000, 1}, {8999, 2}, {15000, 5}, {90000, 5}, {-500, 0}};
    for (auto [pool, tier] : cases) EXPECT_EQ(CookiesGameMenuController::TierOf(pool, 3000), tier) << pool;
}

TEST(CookieTierTest, AReadPastAListsEndTakesItsLastEntryAndAnEmptyListNothing) {
    std::vector<Prize> list(2);
    list[0].currencyReward.amount = 100;
    list[1].currencyReward.amount = 250;
    EXPECT_EQ(CookiesGameMenuController::AmountAt(list, 1), 250);
    // Index 7 in a list of two falls back to the last entry, 250, so a tier may be higher than a
    // prize list is long.
    EXPECT_EQ(CookiesGameMenuController::AmountAt(list, 7), 250);
    EXPECT_EQ(CookiesGameMenuController::AmountAt({}, 0), 0);
}

TEST_F(LuckGamesTest, APickBoughtFillsTheTierOfThePoolAndADiamondWonLowersIt) {
    SaveManager::SetMoneyCount(MoneyType::Coin, 1000);
    // 2500 alone is tier 0. What the purchase adds has to carry the pool to 3000 or more, so the
    // tier 1 prizes below also prove that the tray is filled after the pool has grown.
    SaveManager::SaveCookieValue(2500);
    Open("CookiesGameMenu");
    Press(kBuyOne);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 500);
    EXPECT_EQ(SaveManager::GetCookieValue(), 2500) << "the pool is saved with the next tap";
    EXPECT_EQ(TextOf(std::string(kCookies) + "CookiesWindow/CookieClickAmountText"), "1");
    // Buying is blocked while a pick waits to be used; the button comes back once the tap further
    // down has spent it.
    EXPECT_FALSE(Usable(kBuyOne));

    // Tier 1 of the shipped list: the second diamond entry, the second and third coin entries and
    // three tickets, each cookie holding one of them.
    std::multiset<int> diamonds, coins, tickets;
    // The prizes are gathered in multisets because a cookie's place on the tray is not part of the
    // rule, while repeated amounts still have to be counted.
    for (CookieButton* cookie : Tray()) {
        EXPECT_TRUE(cookie->GetObject().Get<engine::Button>()->IsInteractable());
        // Each comparison counts as 0 or 1, so a sum of 1 means one kind of prize and no more.
        // Together with the three sets below, of 1, 2 and 3 entries, this fixes the tray at six
        // cookies.
        EXPECT_EQ((cookie->coinCount > 0) + (cookie->diamondCount > 0) + (cookie->ticketCount > 0), 1);
        if (cookie->diamondCount) diamonds.insert(cookie->diamondCount);
        if (cookie->coinCount) coins.insert(cookie->coinCount);
        if (cookie->ticketCount) tickets.insert(cookie->ticketCount);
    }
    EXPECT_EQ(diamonds, (std::multiset<int>{2}));
    EXPECT_EQ(coins, (std::multiset<int>{150, 250}));
    EXPECT_EQ(tickets, (std::multiset<int>{2, 3, 4}));

    // This tap uses the only pick, which is why the tray is whole again half a second later
    // instead of lacking a cookie.
    Tap(*First([](const CookieButton& c) { return c.diamondCount > 0; }));
    Seconds(0.5);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 2);
    for (CookieButton* cookie : Tray())
        EXPECT_EQ(cookie->GetObject().Find<engine::Image>("Picture")->color.a, 1) << "the tray shows whole again";
    // The tap makes the save that the purchase had put off, and by then the diamond has brought
    // the pool down to 0.
    EXPECT_EQ(SaveManager::GetCookieValue(), 0);
    EXPECT_EQ(TextOf(std::string(kCookies) + "AnimationControl/Animation/CookieClickWinText"), "2");
    EXPECT_TRUE(Shown(std::string(kCookies) + "AnimationControl/Animation"));
    EXPECT_TRUE(Usable(kBuyOne));
    // Still tappable with no pick left, so that a tap can say why nothing opens.
    for (CookieButton* cookie : Tray()) EXPECT_TRUE(cookie->GetObject().Get<engine::Button>()->IsInteractable());

    Press(std::string(kCookies) + "AnimationControl/Animation/Block/AnimationButton");
    Seconds(0.5);
    EXPECT_FALSE(Shown(std::string(kCookies) + "AnimationControl/Animation"));

    // A tap without a pick wobbles the cookie and pays nothing; the cookie comes back to its tilt.
    CookieButton& unpicked = *Tray().front();
    // Read before the tap, since the wobble turns this same rotation. The check after 0.1 seconds
    // falls within the wobble, the one a second later after its end.
    const float tilt = unpicked.GetObject().GetTransform().rotation.z;
    Tap(unpicked);
    Seconds(0.1);
    EXPECT_NE(unpicked.GetObject().GetTransform().rotation.z, tilt);
    Seconds(1);
    EXPECT_FLOAT_EQ(unpicked.GetObject().GetTransform().rotation.z, tilt);
    EXPECT_FALSE(Shown(std::string(kCookies) + "AnimationControl/Animation"));
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 2);
    EXPECT_EQ(TextOf(std::string(kCookies) + "CookiesWindow/CookieClickAmountText"), "0");
}

TEST_F(LuckGamesTest, AMissCookieGrantsNothingAndTooFewCoinsOfferTheConverter) {
    // Exactly the price of three picks, which is less than three single ones at 500 each; the
    // balance ends at 0.
    SaveManager::SetMoneyCount(MoneyType::Coin, 1200);
    Open("CookiesGameMenu");
    Press(std::string(kCookies) + "Bottom/RotateButtonHolder/BuyThreePicks");
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
    // A cookie holding a ticket count is the miss: it shows MISS and leaves the ticket balance at
    // 0, whatever number it carries.
    CookieButton& miss = *First([](const CookieButton& c) { return c.ticketCount > 0; });
    Tap(miss);
    Frame();
    // Two picks are left, so the cracked cookie stays away and its button is off. The tray is made
    // whole only when the last pick is gone, as in the test above.
    EXPECT_EQ(miss.GetObject().Find<engine::Image>("Picture")->color.a, 0) << "a cracked cookie leaves the tray";
    EXPECT_FALSE(miss.GetObject().Get<engine::Button>()->IsInteractable());
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 0);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Ticket), 0);
    EXPECT_EQ(TextOf(std::string(kCookies) + "AnimationControl/Animation/CookieClickWinText"), "MISS");
    EXPECT_EQ(TextOf(std::string(kCookies) + "CookiesWindow/CookieClickAmountText"), "2");

    // The whole rest of the tray is tapped with two picks left. The taps beyond those two must not
    // push the count below 0.
    for (CookieButton* cookie : Tray())
        if (cookie != &miss) Tap(*cookie);
    EXPECT_EQ(TextOf(std::string(kCookies) + "CookiesWindow/CookieClickAmountText"), "0");
    // The cookies just opened may have paid coins, so the balance is emptied again to make sure
    // that the next purchase falls short.
    SaveManager::SetMoneyCount(MoneyType::Coin, 0);
    Press(std::string(kCookies) + "AnimationControl/Animation/Block/AnimationButton");
    Press(kBuyOne);
    Seconds(0.5);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoCoinsPopupMenu"));
    EXPECT_EQ(TextOf(std::string(kCookies) + "CookiesWindow/CookieClickAmountText"), "0");
}

TEST_F(LuckGamesTest, OnlyWatchedVideosPayAndEitherGameStartsTheWaitOfBoth) {
    UseAds("");
    // Enough for one pick and no more, so the later pick can have come only from the video.
    SaveManager::SetMoneyCount(MoneyType::Coin, 500);
    Open("CookiesGameMenu");
    ASSERT_TRUE(Usable(kCookieVideo));

    // Paid picks still to use keep the video away, even when the screen is shown again.
    Press(kBuyOne);
    // Leaving the screen must not lose the bought pick, nor may opening it again free the video
    // button while that pick is unused.
    menus->GoBack(0);
    Frame();
    Open("CookiesGameMenu");
    EXPECT_FALSE(Usable(kCookieVideo));
    // A ticket cookie is a miss, so the pick is used up without changing a balance, and the video
    // becomes available at once.
    Tap(*First([](const CookieButton& c) { return c.ticketCount > 0; }));
    EXPECT_TRUE(Usable(kCookieVideo));

    Press(std::string(kCookies) + "AnimationControl/Animation/Block/AnimationButton");
    Press(kCookieVideo);
    Seconds(5.5);
    EXPECT_EQ(TextOf(std::string(kCookies) + "CookiesWindow/CookieClickAmountText"), "1");
    EXPECT_EQ(SaveManager::GetCookieValue(), 1000);
    EXPECT_FALSE(Usable(kCookieVideo));
    EXPECT_TRUE(Shown(std::string(kCookieVideo) + "/VerticalLayout/TimerParent"));
    // The cookies wait ten minutes and a little of that has passed, so nine whole minutes remain.
    // Only the first five characters are compared because the rest runs on with the clock.
    EXPECT_EQ(TextOf(std::string(kCookieVideo) + "/VerticalLayout/TimerParent/TimerText").substr(0, 5), "00:09");
    menus->GoBack(0);
    Frame();

    // The wheel spins only for a video watched to its end, and that video starts the cookies'
    // wait as well: both games share one moment of the last video.
    engine::Clock::Move(minutes(46));
    struct Case {
        const char* outcome;
        bool spun;
    } cases[] = {{"skip", false}, {"", true}};
    // The order matters. A skipped video leaves the saved moment alone, so the wheel's button is
    // still open for the second case; the other way round the paid video would start the wait and
    // block the skipped one.
    for (const auto& [outcome, spun] : cases) {
        local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, outcome);
        const int64_t before = SaveManager::GetLastFortuneWheelTime();
        Open("FortuneWheelMenu");
        Press(kWheelVideo);
        Seconds(5.5);
        // After a spin the wheel leaves its buttons off until the screen is shown again, so a spin
        // button that is off is the sign that the video paid for a spin.
        EXPECT_EQ(Usable(kSpin), !spun) << outcome;
        EXPECT_EQ(SaveManager::GetLastFortuneWheelTime() != before, spun) << outcome;
        menus->GoBack(0);
        Frame();
    }
    // The cookies' own video is more than 46 minutes old by now, so only the wheel's video can be
    // keeping this button off.
    Open("CookiesGameMenu");
    EXPECT_FALSE(Usable(kCookieVideo));
}

TEST_F(LuckGamesTest, AVideoWaitEndingOnTheMinuteOpensTheButtonAFrameLater) {
    for (const char* screen : {"CookiesGameMenu", "FortuneWheelMenu"}) {
        // Wrapped in a string because comparing two character pointers would compare addresses,
        // not text.
        const int wait = std::string(screen) == "CookiesGameMenu" ? 10 : 45;
        // Puts the last video exactly one full wait back, ten minutes for the cookies and 45 for
        // the wheel, so that the time left is zero when the screen opens.
        SetLastVideo(engine::Clock::Now() - minutes(wait));
        Open(screen);
        Frame(2);
        EXPECT_TRUE(Usable(std::string(screen) == "CookiesGameMenu" ? kCookieVideo : kWheelVideo)) << screen;
        menus->GoBack(0);
        Frame();
    }
}

TEST(FortuneWheelAngleTest, ASliceStopsTwelfthsOfATurnBeyondTheFullTurns) {
    // Four turns are 1440 degrees and a slice is 360 / 12 = 30. Slice 3 lies two slices beyond the
    // first, which gives -(1440 + 60) = -1500. Slices count from 1, so 0 stops one slice short, at
    // -1410.
    EXPECT_FLOAT_EQ(FortuneWheelRotater::TargetAngle(4, 3, 12), -1500);
    EXPECT_FLOAT_EQ(FortuneWheelRotater::TargetAngle(4, 1, 12), -1440);
    EXPECT_FLOAT_EQ(FortuneWheelRotater::TargetAngle(4, 0, 12), -1410) << "a draw above every slice";
    // Three quarters of the way are done in half the time, so the wheel slows towards its end;
    // past the end the progress stays at 1 and the wheel cannot overshoot.
    EXPECT_FLOAT_EQ(FortuneWheelRotater::SpinProgress(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(FortuneWheelRotater::SpinProgress(1.2f), 1);
}

TEST_F(LuckGamesTest, ASpinTakesItsPriceTurnsOntoASliceAndLeavesTheButtonsOffUntilShownAgain) {
    // A spin costs 500, so 400 must open the converter and leave the wheel at rest, while the 600
    // set later leave 100.
    SaveManager::SetMoneyCount(MoneyType::Coin, 400);
    Open("FortuneWheelMenu");
    engine::Object& wheel = Menu("FortuneWheelMenu/WheelHolder/Wheel");
    Press(kSpin);
    Seconds(0.5);
    EXPECT_TRUE(Shown("WarningPopupHolder/WarningPopup/Window/NoCoinsPopupMenu"));
    EXPECT_EQ(wheel.GetTransform().rotation.z, 0);
    menus->GoBack(0);
    Frame();

    SaveManager::SetMoneyCount(MoneyType::Coin, 600);
    Open("FortuneWheelMenu");
    Press(kSpin);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 100);
    EXPECT_FALSE(Usable(kSpin));
    EXPECT_FALSE(Usable(kWheelVideo));
    Seconds(4.5);
    const float angle = wheel.GetTransform().rotation.z;
    // Wide bounds around four turns plus at most eleven slices, -1440 to -1770, because the slice
    // is drawn at random.
    EXPECT_LE(angle, -1400);
    EXPECT_GE(angle, -1800);
    // std::remainder measures to the nearest multiple of 30 on either side: -1499.8 gives 0.2.
    // std::fmod would give -29.8 there and fail a wheel that had settled well.
    EXPECT_NEAR(std::remainder(angle, 30.0f), 0, 0.5f) << "the wheel settles with a slice under the pointer";
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 100) << "the wheel pays nothing";
    EXPECT_FALSE(Usable(kSpin));

    menus->GoBack(0);
    Frame();
    Open("FortuneWheelMenu");
    EXPECT_TRUE(Usable(kSpin));
}

TEST(SlotReelTest, EachReelTakesItsStepsOverTheSameTimeEachSlowerThanTheLast) {
    // For round 7 the first step takes 1/7 + 0.02, about 0.163 seconds, and the seventh about
    // 0.283. A higher round starts faster and so takes more steps.
    const std::pair<int, size_t> cases[] = {{7, 7}, {14, 11}, {21, 13}};
    for (auto [round, steps] : cases) {
        const std::vector<float> durations = SlotBar::StepDurations(3, round);
        // Stops the test on a wrong count, since front() below must not be called on an empty
        // list.
        ASSERT_EQ(durations.size(), steps) << round;
        EXPECT_NEAR(durations.front(), 1.0f / static_cast<float>(round) + 0.02f, 1e-5f);
        for (size_t i = 1; i < durations.size(); ++i) EXPECT_NEAR(durations[i] - durations[i - 1], 0.02f, 1e-5f);
    }
}

TEST_F(LuckGamesTest, ASpinSettlesEveryReelOnOneMiddleSymbolAndSpendsTheSecondReelsDraws) {
    Open("SlotMachineMenu");
    auto& machine = *Menu("SlotMachineMenu/Cabinet/SlotMachine").Get<SlotMachine>();
    ASSERT_EQ(machine.valueList.size(), 20u);
    Press("SlotMachineMenu/Cabinet/SpinButton");
    Press("SlotMachineMenu/Cabinet/Lever");  // ignored while the reels roll
    // A spin takes one to three of the 20 values out of the list; the draws are random, so only
    // the range can be checked.
    EXPECT_LE(machine.valueList.size(), 19u);
    EXPECT_GE(machine.valueList.size(), 17u);
    Seconds(6);
    EXPECT_FALSE(machine.Spinning());

    std::set<std::string> middles;
    for (int reel = 1; reel <= 3; ++reel) {
        const std::string path = "SlotMachineMenu/Cabinet/SlotMachine/Reel" + std::to_string(reel);
        // Two panels take turns in a reel's window. The one whose height is within a unit of the
        // window's is the one the player sees.
        const float window = Menu(path + "/Borders/Window").WorldPosition().y;
        int inWindow = 0;
        for (const char* panel : {"/Panel1", "/Panel2"}) {
            engine::Object& holder = Menu(path + panel);
            if (std::abs(holder.WorldPosition().y - window) > 1) continue;
            ++inWindow;
            middles.insert(holder.Find<engine::Image>("Symbol2")->sprite.value);
        }
        // Needed for the last check too: with one panel per reel, a set holding a single name
        // proves that all three middle symbols are equal.
        EXPECT_EQ(inWindow, 1) << reel;
    }
    EXPECT_EQ(middles.size(), 1u);
}

TEST(SlotPanelTest, SymbolsAreDrawnOnlyAmongThoseTheMachineHas) {
    engine::Object panel("Panel");
    std::vector<engine::Ref<engine::Image>> images;
    images.reserve(3);
    for (int i = 0; i < 3; ++i) images.emplace_back(&panel.AddChild("Symbol").Add<engine::Image>());
    SlotImageHolder holder;
    holder.imagesOfTheSlotPart = images;
    // Four symbols for three pictures, so the number of symbols and the number of pictures cannot
    // be mistaken for each other unnoticed.
    std::vector<SlotBox> boxes(4);
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].imageSource.value = "s" + std::to_string(i);
    // Random filling, with no list of indexes given. It is repeated because an index outside the
    // four boxes would turn up only now and then.
    for (int spin = 0; spin < 200; ++spin) holder.ChangeImage(boxes, {}, true);
    // With the flag off the given indexes are used in order, so picture 0 takes box 3 and picture
    // 2 takes box 2.
    holder.ChangeImage(boxes, {3, 0, 2}, false);
    EXPECT_EQ(images[0]->sprite.value, "s3");
    EXPECT_EQ(images[2]->sprite.value, "s2");
}

}  // namespace
}  // namespace meta
