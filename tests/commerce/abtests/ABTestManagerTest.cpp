/*
 * Feeds hand-made experiment notices to the manager and compares what the save holds after each
 * one. Arriving builds the incoming records, Wake puts a manager into a scene, and Stored reads
 * the save back as short texts, so the order of the list is checked along with its content. The
 * first test builds the save through notices alone, while the second fills it before the manager
 * exists.
 */
#include <gtest/gtest.h>

#include "commerce/abtests/ABTestManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using data::SaveManager;
using namespace commerce;

namespace {

ABTestData Arriving(std::string id, bool active, int index, std::string group = "a") {
    ABTestData data;
    data.id = std::move(id);
    data.groupKey = std::move(group);
    data.isActive = active;
    data.index = index;
    // Doubled braces are literal ones in fmt, so true and 1 give {"isActive": true, "index": 1}.
    data.payload = fmt::format("{{\"isActive\": {}, \"index\": {}}}", active, index);
    return data;
}

// Unwraps the saved list without a check, so something must have been saved before the call.
std::vector<std::string> Stored() {
    std::vector<std::string> stored;
    const auto saved = SaveManager::GetTheObject<std::vector<ABTestData>>(ABTestManager::kSavedKey);
    for (const auto& data : saved.value())
        stored.push_back(fmt::format("{} {} {}", data.id, data.groupKey, data.index));
    return stored;
}

class ABTestManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // Activates the scene but runs no frame, which lets a test deliver notices before the
    // manager's start.
    ABTestManager& Wake() {
        auto& manager = scene.Root().AddChild("ABTests").Add<ABTestManager>();
        scene.Activate();
        return manager;
    }

    engine::Scene scene{"MainMenu"};
};

TEST_F(ABTestManagerTest, ExperimentsAreKeptFromTheirFirstActiveArrivalUntilTheyArriveInactive) {
    ABTestManager& manager = Wake();
    manager.ABTestDataChanged({Arriving("A", true, 1), Arriving("B", false, 3), Arriving("C", true, 2)});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"A a 1", "C a 2"}));

    // C is absent from this notice and still stays: only arriving inactive ends an experiment.
    manager.ABTestDataChanged({Arriving("A", true, 0, "b")});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"A a 1", "C a 2"})) << "group and variant stay the first ones";

    manager.ABTestDataChanged({Arriving("A", false, 0)});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C a 2"}));
    // Once removed, A counts as new: it takes variant 2 and goes to the end of the list.
    manager.ABTestDataChanged({Arriving("A", true, 2)});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C a 2", "A a 2"}));

    ASSERT_NE(manager.GetABTestData("A"), nullptr);
    EXPECT_EQ(manager.GetABTestData("A")->index, 2);
    EXPECT_EQ(manager.GetABTestData("a"), nullptr) << "ids match exactly";
    EXPECT_EQ(ABTestManager::Instance, &manager);
}

TEST_F(ABTestManagerTest, ANoticeBeforeStartMergesIntoTheStoredExperimentsInsteadOfSavingOverThem) {
    SaveManager::SaveTheObject(ABTestManager::kSavedKey,
                               std::vector<ABTestData>{Arriving("experiment_tutor", true, 3, "players-b")});
    ABTestManager& manager = Wake();
    manager.ABTestDataChanged({Arriving("other", true, 1)});  // as a scene load's notice would, before start
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"experiment_tutor players-b 3", "other a 1"}));
    const ABTestData* tutor = manager.GetABTestData("experiment_tutor");
    ASSERT_NE(tutor, nullptr);
    EXPECT_TRUE(tutor->isActive);

    engine::Destroy(manager.GetObject());
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(ABTestManager::Instance, nullptr);
}

}  // namespace
