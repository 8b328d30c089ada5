// The in-level tutorial over a small chain of recording steps: starting, stepping on accepted
// reports only, switching kitchen objects, and giving the buttons back at the end.

#include "tutorial/GameTutorialManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialStateList.h"

using namespace tutorial;

namespace {

// A step that blocks everything but one kind and is done by one kind of report.
class RecordingStep : public TutorialState {
public:
    // The log is held by reference and belongs to the fixture, so a step must not outlive the test
    // that made it.
    RecordingStep(TutorialEvent doneBy, std::vector<std::string>& log, std::string name)
        : doneBy(doneBy), log(log), name(std::move(name)) {}
    void StartState(engine::Object* source, engine::Object* destination) override {
        log.push_back(name + " from " + (source ? source->Name() : "none") + " to " +
                      (destination ? destination->Name() : "none"));
        // Logged after the step's own line because the block reaches the fixture's handler through
        // OnTutorialize, so each start leaves two entries: the name, then the block.
        ChangeRaycast(data::FoodTypeData::Create(data::FoodType_Part1::Drink, data::FoodType_Part2::_1),
                      kitchen::SlotType::OneTapCell, true);
    }
    // Only answers whether the report is the awaited one. It logs nothing, so a refused report
    // leaves no trace.
    bool EndState(TutorialEvent tutorialEvent, engine::Object*, engine::Object*) override {
        return tutorialEvent == doneBy;
    }

private:
    TutorialEvent doneBy;
    std::vector<std::string>& log;
    std::string name;
};

class GameTutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        scene.Activate();
        manager = &scene.Root().AddChild("MainMenu").Add<GameTutorialManager>();
        auto& buttons = manager->GetObject().AddChild("Buttons");
        live = &buttons.AddChild("Pause").Add<engine::Button>();
        dead = &buttons.AddChild("Locked").Add<engine::Button>();
        // Locked before the tutorial begins, to show that the end restores the earlier state of
        // each button and does not simply enable them all.
        dead->interactable = false;
        // The handler captures the fixture, so its id is kept for TearDown to remove it by.
        broadcasts =
            GameTutorialManager::OnTutorialize.Add([this](data::FoodTypeData, kitchen::SlotType slot, bool condition) {
                log.push_back(condition ? "block " + std::to_string(static_cast<int>(slot)) : "release");
            });
    }
    void TearDown() override {
        GameTutorialManager::OnTutorialize.Remove(broadcasts);
        // The table is static while its steps refer to this fixture's log, so the chain has to go
        // before the fixture does. Erasing it also leaves the key without a chain for the test
        // that expects none.
        TutorialStateList::TutorialDic().erase(kKey);
        engine::Engine::Reset();
    }
    // Without a level or map the manager asks the table for map 0, level 0.
    static constexpr const char* kKey = "00_00";
    // Replaces whatever chain the key had. The table owns the steps, and they run in the order
    // they are added.
    void Register(TutorialEvent first, const char* firstName, TutorialEvent second, const char* secondName) {
        auto& chain = TutorialStateList::TutorialDic()[kKey];
        chain.clear();
        chain.push_back(std::make_unique<RecordingStep>(first, log, firstName));
        chain.push_back(std::make_unique<RecordingStep>(second, log, secondName));
    }
    void RegisterTwoSteps() { Register(TutorialEvent::CellTapped, "tap", TutorialEvent::TipTaken, "tip"); }
    // The first step does not start within StartTutorial, so three frames, 0.05 seconds in all,
    // are run to get past its short wait.
    void Start() {
        manager->Init();
        manager->StartTutorial(nullptr);
        for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(1.0 / 60);
    }

    engine::Scene scene{"MainMenu"};
    GameTutorialManager* manager = nullptr;
    engine::Button* live = nullptr;
    engine::Button* dead = nullptr;
    std::vector<std::string> log;
    int broadcasts = 0;
};

// Nothing is registered under the key here. The buttons must stay usable, and a report sent anyway
// must be ignored although there is no current step.
TEST_F(GameTutorialManagerTest, ALevelWithoutAChainPlaysAsIfThereWereNoTutorial) {
    Start();
    EXPECT_FALSE(manager->isTutorialActive);
    EXPECT_EQ(manager->GetCurrentState(), nullptr);
    EXPECT_TRUE(live->interactable);
    manager->UpdateState(TutorialEvent::CellTapped, nullptr, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameTutorialManagerTest, StepsAdvanceOnAcceptedReportsAndTheEndGivesEverythingBack) {
    RegisterTwoSteps();
    manager->Init();
    manager->StartTutorial(nullptr);
    EXPECT_FALSE(manager->isTutorialActive) << "the first step waits a moment";
    // The buttons are locked at once, before the first step starts, so nothing can be pressed
    // during the wait.
    EXPECT_FALSE(live->interactable);
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(1.0 / 60);
    ASSERT_TRUE(manager->isTutorialActive);

    manager->UpdateState(TutorialEvent::TipTaken, nullptr, nullptr);  // not what the first step waits for
    engine::Object& cup = scene.Root().AddChild("Cup");
    engine::Object& seat = scene.Root().AddChild("Seat");
    // Gives the list something to lose: finding it empty later shows that moving to the next step
    // clears it.
    manager->tutorializedObjects.emplace_back(&cup);
    std::vector<std::string> reports;
    using Quorvex::Analytics::AnalyticsBroadcaster;
    // Listens around a single report, after the first step has started, so exactly one start is
    // expected. The handler writes to a local vector and must be removed before that goes out of
    // scope.
    const int analytics = AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
        [&](const std::string& event, const std::string& item, float, auto*, const auto* texts) {
            std::string line = event + " " + item;
            for (const auto& [name, value] : *texts) line += fmt::format(" {}={}", name, value);
            reports.push_back(line);
        });
    manager->UpdateState(TutorialEvent::CellTapped, &cup, &seat);
    AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(analytics);
    // Each step's start is reported with the report that led to it.
    EXPECT_EQ(reports, std::vector<std::string>{
                           "GameTutorial_StartState Map00_Level00_RecordingStep Source=Cup Destination=Seat"});
    EXPECT_TRUE(manager->tutorializedObjects.empty());
    manager->UpdateState(TutorialEvent::TipTaken, nullptr, nullptr);

    const std::string blockOneTap = "block " + std::to_string(static_cast<int>(kitchen::SlotType::OneTapCell));
    // Read as a trace: the first step starts and blocks; the accepted tap releases it, then the
    // second starts with the tap's objects and blocks; the accepted tip releases that step, and
    // the end of the tutorial releases once more. The refused tip at the start adds nothing.
    const std::vector<std::string> expected = {
        "tap from none to none", blockOneTap, "release", "tip from Cup to Seat", blockOneTap, "release", "release"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(manager->isTutorialActive);
    EXPECT_TRUE(live->interactable);
    EXPECT_FALSE(dead->interactable) << "a button locked before the tutorial stays locked";
}

// Stops halfway, with the second step current, and starts again. With the log cleared, its first
// entry shows that the chain went back to its first step and did not resume.
TEST_F(GameTutorialManagerTest, AChainCanBeReplayedFromTheStart) {
    RegisterTwoSteps();
    Start();
    manager->UpdateState(TutorialEvent::CellTapped, nullptr, nullptr);
    log.clear();
    Start();
    ASSERT_TRUE(manager->isTutorialActive);
    EXPECT_EQ(log.front(), "tap from none to none");
}

TEST_F(GameTutorialManagerTest, AReportFromAnObjectBeingSwitchedDoesNotEndTheNextStep) {
    // Both steps wait for the same kind of report, so the nested one would be accepted by
    // whichever step was current if the manager let it through.
    Register(TutorialEvent::CellTapped, "first", TutorialEvent::CellTapped, "second");
    Start();
    bool reentered = false;
    const int reporter =
        GameTutorialManager::OnTutorialize.Add([&](data::FoodTypeData, kitchen::SlotType, bool condition) {
            // Reacts to the first release only, which is sent while the outer report is still
            // being handled. The flag is set before the nested call, so a release caused by that
            // call cannot recurse.
            if (condition || reentered) return;
            reentered = true;
            manager->UpdateState(TutorialEvent::CellTapped, nullptr, nullptr);
        });
    manager->UpdateState(TutorialEvent::CellTapped, nullptr, nullptr);
    GameTutorialManager::OnTutorialize.Remove(reporter);
    EXPECT_TRUE(reentered);
    // A nested report taken by the first step would start the second twice; one taken by the
    // second would finish the chain and leave the tutorial inactive. The two checks rule out both.
    EXPECT_EQ(std::count(log.begin(), log.end(), "second from none to none"), 1);
    EXPECT_TRUE(manager->isTutorialActive);
}

}  // namespace
