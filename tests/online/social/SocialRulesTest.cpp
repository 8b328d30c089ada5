// The small rules of the social features, each as a table of cases.

#include <gtest/gtest.h>

#include "online/social/AvatarScreenControl.h"
#include "online/social/FriendListData.h"
#include "online/social/FriendUIButton.h"
#include "online/social/InviteMenu.h"
#include "services/LinkService.h"

namespace {

using engine::Date;

TEST(FriendGiftTest, AFriendMayBeSentAGiftAgainOnlyAfterTheWholeCooldown) {
    const Date sent(2026, 12, 29, 10, 0, 0, 0, engine::DateKind::Local);
    struct Case {
        double minutesLater;
        bool may;
    };
    // The limit itself is still refused: with a cooldown of 1440 minutes, exactly one day later is
    // too early and minute 1441 is the first one tried that passes.
    for (const Case c : {Case{0, false}, Case{1439, false}, Case{1440, false}, Case{1441, true}})
        EXPECT_EQ(online::FriendUIButton::MayGiftAgain(sent, sent.AddMinutes(c.minutesLater), 1440), c.may)
            << c.minutesLater;
    // A friend never sent a gift has the earliest date: giftable at once.
    EXPECT_TRUE(online::FriendUIButton::MayGiftAgain(Date(), sent, 1440));
}

TEST(FriendGiftTest, TheSummaryReadsInItsOwnForm) {
    EXPECT_EQ((online::FirebaseInfo{7, 120, 500, 9}.ToString()), "level : 7 , exp : 120 , coin : 500 , diamond: 9");
}

TEST(AvatarTest, AnIndexOutsideTheListShowsTheFirstAvatar) {
    struct Case {
        int saved;
        int shown;
    };
    // With 8 avatars the valid indices are 0 to 7, so 8 and -1 both fall back to 0.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, 0}, Case{-1, 0}})
        EXPECT_EQ(online::AvatarScreenControl::ShownAvatarIndex(c.saved, 8), c.shown) << c.saved;
    // An empty list gives 0 as well, so a result of 0 does not prove that there is an avatar to
    // show.
    EXPECT_EQ(online::AvatarScreenControl::ShownAvatarIndex(2, 0), 0);
}

TEST(InviteMenuTest, ABonusNeedsTwoNumbersAndOneOfTheFirstTwoAtLeastOne) {
    struct Case {
        std::vector<int> given;
        bool kept;
    };
    // {5} fails on length although its number is large enough, and {0, 0} fails on value. {0, 1}
    // shows that either of the first two will do, and {2, 0, 9} that further numbers are kept.
    const Case cases[] = {{{}, false}, {{5}, false}, {{0, 0}, false}, {{0, 1}, true}, {{2, 0, 9}, true}};
    for (const Case& c : cases) {
        // Starting from an old bonus shows that refused input clears it instead of leaving it
        // standing.
        std::optional<std::vector<int>> bonus = std::vector<int>{42};
        online::InviteMenu::SetBonus(bonus, c.given);
        EXPECT_EQ(bonus.has_value(), c.kept);
        if (c.kept) {
            EXPECT_EQ(*bonus, c.given);
        }
    }
}

TEST(LinkTest, AQueryParameterIsFoundDecodedAndNeverTakenFromTheFragment) {
    struct Case {
        const char* url;
        std::optional<std::string> inviter;
    };
    // An empty parameter gives an empty string, while an absent one gives nullopt. In the second
    // case %2F becomes a slash and the plus a space. The name must match in full, so invitedbyx
    // does not count.
    const Case cases[] = {
        {"https://grillmont.example/invite?invitedby=abc", "abc"},
        {"https://grillmont.example/invite?x=1&invitedby=a%2Fb+c&y=2", "a/b c"},
        {"https://grillmont.example/invite?invitedby=", ""},
        {"https://grillmont.example/invite?invitedbyx=abc", std::nullopt},
        {"https://grillmont.example/invite#invitedby=abc", std::nullopt},
        {"https://grillmont.example/invite", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(services::QueryParameter(c.url, "invitedby"), c.inviter) << c.url;
    // Writing uses %20 for a space, though reading accepts a plus too.
    EXPECT_EQ(services::EncodeQueryValue("a/b c&d"), "a%2Fb%20c%26d");
    // The value holds the query's own separators and a non-ASCII letter; unescaped, its & would
    // end the value early.
    EXPECT_EQ(services::QueryParameter("https://x.example/?v=" + services::EncodeQueryValue("é?&="), "v"), "é?&=");
}

}  // namespace
