/*
 * A downloaded game list is turned into offers by a static parser, and these tests feed it text
 * directly, without any network. The parser tells a list it cannot use, which gives no value, from
 * a valid list with no games, which gives an empty one. A single unsuitable game is dropped
 * without losing the rest. The iOS variant is run inside a real scene with a counting web service,
 * to show that it requests nothing.
 */
#include <gtest/gtest.h>

#include "commerce/promotion/GamePromotionManager.h"
#include "commerce/promotion/IOSPromotionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "services/ServiceAnswers.h"
#include "services/WebService.h"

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

// The three games left out have links with the schemes javascript, mailto and file. Farm stays
// although its iosStore is empty, so an empty iOS link does not drop a game here.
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

// Counts the downloads asked for and never answers.
class CountingWeb final : public services::WebService {
public:
    int* downloads;
    // The counter is borrowed, not owned, so it has to outlive the service.
    explicit CountingWeb(int* counter) : downloads(counter) {}
    void Download(std::string_view, Done) override { ++*downloads; }
};

TEST(IOSPromotionManagerTest, RemovesItselfAsItWakesAndNeverAsksForTheList) {
    engine::Engine::Reset();
    services::ServiceAnswers::Install();
    int downloads = 0;
    services::WebService::Set(std::make_unique<CountingWeb>(&downloads));
    engine::Scene scene("Test");
    engine::Object& holder = scene.Root().AddChild("GamePromotion");
    // A real address is set before the scene is activated, so the count of zero cannot be put down
    // to a missing one.
    holder.Add<commerce::IOSPromotionManager>().jsonURL = "https://games.example/list.json";
    scene.Activate();
    engine::Engine::Frame(1.0 / 60);
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(holder.Get<commerce::GamePromotionManager>(), nullptr);
    EXPECT_EQ(downloads, 0);
    // The service points at the local counter, so it is taken down before this function ends.
    services::WebService::Set(nullptr);
    engine::Engine::Reset();
}

}  // namespace
