/*
 * Checks the mailto link for support mail: its address, subject, body and escaping.
 */
#include "online/links/Support.h"

#include <gtest/gtest.h>

#include "engine/core/App.h"

using online::SendEmail;

namespace {

TEST(SupportTest, MailTextsAreEscapedWithSpacesAsPercentTwenty) {
    // The é becomes two escapes because it is two bytes in UTF-8.
    EXPECT_EQ(SendEmail::MyEscapeURL("a b+c/d\n~é"), "a%20b%2Bc%2Fd%0A~%C3%A9");
    EXPECT_EQ(engine::App::EscapeUrl("tea & cake"), "tea+%26+cake");
}

TEST(SupportTest, TheMailGoesToSupportWithTheGameAndTheAccountInIt) {
    SendEmail mail;
    mail.SetFirebaseID("uid 42");
    const std::string link = mail.MailLink();
    EXPECT_EQ(link.rfind("mailto:support@example.com?subject=Grillmont%3AFEEDBACK%2FSUGGESTION&body=", 0), 0u) << link;
    EXPECT_NE(link.find("Firebase%20ID%3A%20uid%2042%0A"), std::string::npos) << link;
    EXPECT_NE(link.find("Application%20Version%3A%20" + engine::App::EscapeUrl(engine::App::Version())),
              std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // Mail programs read a plus in a mailto link as a real plus, so spaces must not become one.
    EXPECT_EQ(link.find('+'), std::string::npos);
}

}  // namespace
