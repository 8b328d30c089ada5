/*
 * Loads scenes that each bring their own analytics initializer and checks that only the first one
 * stays and subscribes, and that destroying it takes its handlers away. The proof lies in handler
 * counts, so the fixture's own custom-event listener is part of each custom-event total.
 */
#include <gtest/gtest.h>

#include "commerce/analytics/AnalyticsInitializer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "services/ServiceAnswers.h"

using namespace Quorvex::Analytics;

namespace {

// Every scene holds an initializer, as if each scene carried the analytics start-up.
class AnalyticsInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        services::ServiceAnswers::Install();
        engine::Scenes::SetBuilder([](const std::string& name) {
            auto scene = std::make_unique<engine::Scene>(name);
            scene->Root().AddChild("Analytics").Add<AnalyticsInitializer>();
            return scene;
        });
        // The returned id lets TearDown remove just this listener, which captures the fixture.
        heard = AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [this](const std::string& event, const std::string& item, float, const NumericParams*, const TextParams*) {
                if (event == "Scene_Loaded") loads.push_back(item);
            });
    }
    void TearDown() override {
        AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(heard);
        engine::Engine::Reset();
    }

    int heard = 0;
    std::vector<std::string> loads;
};

TEST_F(AnalyticsInitializerTest, TheFirstInitializerServesTheRunAndTakesItsHandlersAlongWhenDestroyed) {
    engine::Scenes::LoadNow("MakerLogo");
    engine::Engine::Frame(1.0 / 60);
    ASSERT_NE(AnalyticsInitializer::Instance, nullptr);
    const size_t withSubscribers = AnalyticsBroadcaster::DelegateLogCustomEvent.Count();
    // The fixture's listener plus five services makes 6.
    EXPECT_EQ(withSubscribers, 1u + 5u) << "one custom-event handler per service";

    engine::Scenes::LoadNow("MainMenu");
    engine::Engine::Frame(1.0 / 60);
    // A second frame gives the duplicate time to be gone before the count.
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(AnalyticsBroadcaster::DelegateLogCustomEvent.Count(), withSubscribers)
        << "a later initializer destroys itself";
    // MakerLogo is missing because it had loaded before the first initializer started listening.
    EXPECT_EQ(loads, (std::vector<std::string>{"MainMenu"})) << "each load is reported once, from the first start on";

    // Taken before the destruction, so that exactly one listener fewer can be expected afterwards.
    const size_t sceneListeners = engine::Scenes::OnLoaded.Count();
    engine::Destroy(AnalyticsInitializer::Instance->GetObject());
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(AnalyticsInitializer::Instance, nullptr);
    // The one left is the fixture's own.
    EXPECT_EQ(AnalyticsBroadcaster::DelegateLogCustomEvent.Count(), 1u);
    EXPECT_EQ(AnalyticsBroadcaster::DelegateLogCustomError.Count(), 0u);
    EXPECT_EQ(engine::Scenes::OnLoaded.Count(), sceneListeners - 1) << "no listener is left for scene loads";
}

}  // namespace
