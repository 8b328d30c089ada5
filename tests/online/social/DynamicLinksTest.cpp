/*
 * Checks both directions of invitation links: an incoming link stores its inviter in the saved
 * progress, and an outgoing one carries the current user's id. The link component sits in the
 * scene of the shared social fixture, and the tests call it directly.
 */
#include "online/links/QuorvexFirebaseDynamicLinks.h"

#include "SocialFixture.h"

using Quorvex::FirebaseSystems::DynamicLinks::QuorvexFirebaseDynamicLinks;

namespace {

class DynamicLinksTest : public online::testing::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        links = &scene.Root().AddChild("Links").Add<QuorvexFirebaseDynamicLinks>();
        Frames(1);
    }
    static std::string Referrer() {
        const auto progress = data::SaveManager::GetProgressInfo();
        return progress ? progress->ReferrerID : std::string();
    }

    QuorvexFirebaseDynamicLinks* links = nullptr;
};

TEST_F(DynamicLinksTest, ALinkWithAnInviterRecordsItAndALaterOneReplacesIt) {
    links->OnDynamicLink("https://grillmont.example/invite?invitedby=cook-b");
    EXPECT_EQ(Referrer(), "cook-b");
    // An empty link, one without the parameter and one with an empty value all leave cook-b in
    // place.
    for (const char* ignored : {"", "https://grillmont.example/invite", "https://grillmont.example/invite?invitedby="})
        links->OnDynamicLink(ignored);
    EXPECT_EQ(Referrer(), "cook-b");
    links->OnDynamicLink("https://grillmont.example/invite?invitedby=cook-c");
    EXPECT_EQ(Referrer(), "cook-c");
}

TEST_F(DynamicLinksTest, ThePlayersLinkCarriesTheirIdAndNoUserMeansNoLink) {
    const auto description = links->CreateDynamicLinkComponents();
    ASSERT_TRUE(description);
    EXPECT_EQ(services::QueryParameter(description->link, "invitedby"), "cook-a");
    // The domain of the prefab's settings is not set here: shortening fails, after a frame.
    std::optional<std::optional<std::string>> answer;
    // True only means that the request was started; the failure comes through the callback. The
    // outer optional tells whether it was called, the inner one whether it brought a link.
    EXPECT_TRUE(links->CreateAndDisplayShortLinkAsync([&](const std::optional<std::string>& link) { answer = link; }));
    Frames(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    // Without a user there is no id to put into the link.
    auth->user.reset();
    EXPECT_FALSE(links->CreateDynamicLinkComponents());
}

}  // namespace
