#include <gtest/gtest.h>

#include "commerce/promotion/GamePromotionManager.h"

using commerce::GamePromotionManager;

namespace {

TEST(GamePromotionManagerTest, AListWithoutGamesOrThatDoesNotParseOffersNothing) {
    for (const char* json : {R"({"offers": []})", R"({"games": null})", R"({"games": [)", "not json", ""}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(GamePromotionManager::ParseList(json), std::nullopt);
    }
    const auto empty = GamePromotionManager::ParseList(R"({"games": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(GamePromotionManagerTest, GamesWhoseStorePageIsNoWebAddressAreLeftOut) {
    const auto games = GamePromotionManager::ParseList(R"json({"games": [
        {"name": "Farm", "package": "a.farm", "image": "https://x.example/farm.png", "message": "Grow!",
         "playStore": "https://store.example/farm", "iosStore": ""},
        {"name": "Script", "package": "a.script", "playStore": "javascript:alert(1)"},
        {"name": "Mail", "package": "a.mail", "playStore": "mailto:someone@example.com"},
        {"name": "Local", "package": "a.local", "playStore": "file:///etc/passwd"}]})json");
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ((*games)[0].package, "a.farm");
    EXPECT_EQ((*games)[0].GetStoreLink(), "https://store.example/farm");
    EXPECT_EQ((*games)[0].message, "Grow!");
}

}  // namespace
