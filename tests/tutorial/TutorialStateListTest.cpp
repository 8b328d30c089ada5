// The table of chains: what each taught level asks of the player, in order, the levels that teach
// nothing, the bin's side chain, and the tutor experiment's variant without talking steps.

#include "tutorial/TutorialStateList.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "commerce/abtests/ABTestManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tutorial/DisposeState.h"
#include "tutorial/OneTapCellState.h"
#include "tutorial/RollState.h"
#include "tutorial/TalkStates.h"
#include "tutorial/TutorialInfo.h"
#include "tutorial/WaitNewCustomer.h"
#include "tutorial/WaitPrepareState.h"

using namespace tutorial;

namespace {

// A chain written as the table reads: "Tap Food_0", "Serve Plate_0", "Welcome Tutorial_Welcome".
std::vector<std::string> Steps(const TutorialState* first) {
    // The walk follows NextState until it is null, so a chain that looped back on itself would
    // never return. The comparison with an expected list covers order, count and kind of the steps
    // at once.
    std::vector<std::string> steps;
    const TutorialState* previous = nullptr;
    for (const TutorialState* at = first; at; previous = at, at = at->NextState) {
        // Since previous starts as null, the head must have a null PreviousState too. This is a
        // non-fatal check, so a broken back link is reported and the rest of the chain is still
        // written out.
        EXPECT_EQ(at->PreviousState, previous) << "linked both ways";
        // The first cast that matches names the step, so a type deriving from another one in this
        // ladder has to be tried before its base. A step kind without a branch comes out as "?",
        // which no expected chain contains, so the comparison fails instead of the step going
        // missing.
        if (const auto* welcome = dynamic_cast<const WelcomeState*>(at))
            steps.push_back("Welcome " + welcome->i2key);
        else if (const auto* talk = dynamic_cast<const TapContinueState*>(at))
            steps.push_back(talk->mainFoodType.ToString() == "Garbage_9" ? "Close"
                                                                         : "Talk " + talk->mainFoodType.ToString());
        else if (const auto* tap = dynamic_cast<const OneTapCellState*>(at))
            steps.push_back("Tap " + tap->foodType.ToString());
        else if (const auto* serve = dynamic_cast<const OneTapToCustomerState*>(at))
            steps.push_back("Serve " + serve->foodType.ToString());
        else if (const auto* wait = dynamic_cast<const WaitPrepareState*>(at))
            steps.push_back(
                std::string(wait->message == WaitPrepareState::Message::PRODUCT ? "Wait product " : "Wait ") +
                wait->foodType->ToString());
        else if (dynamic_cast<const WaitNewCustomer*>(at))
            steps.emplace_back("New customer");
        else if (const auto* roll = dynamic_cast<const RollState*>(at))
            steps.push_back("Roll " + roll->sourceType.ToString());
        else if (dynamic_cast<const DisposeState*>(at))
            steps.emplace_back("Dispose");
        else
            steps.emplace_back("?");
    }
    return steps;
}

using Chain = std::vector<std::string>;

TEST(TutorialStateListTest, TheMorningFerrysChainsTeachEachNewDishInTheOrderItIsMade) {
    const std::pair<int, Chain> chains[] = {
        {1,
         {"Welcome Tutorial_Welcome", "Tap Food_0", "Wait Food_0", "Tap Plate_0", "Tap Food_0", "Serve Plate_0",
          "New customer", "Serve Drink_0", "Close"}},
        {3,
         {"Welcome Tutorial_OpenNewItem", "Tap Plate_0", "Tap Food_0", "Wait Food_0", "Tap Food_0", "Tap Ingredient_0",
          "Serve Plate_0", "Close"}},
        {5,
         {"Welcome Tutorial_OpenNewItem", "Tap Plate_1", "Tap Food_1", "Wait Food_1", "Tap Food_1", "Serve Plate_1",
          "Close"}},
        {8, {"Welcome Tutorial_OpenNewItem", "Tap SideFood_0", "Wait SideFood_0", "Serve SideFood_0", "Close"}},
        {13, {"Welcome Tutorial_OpenNewItem", "New customer", "Serve ReadyToServe_0", "Close"}},
    };
    // A failing row does not stop the loop, and the level streamed at the end tells which row it
    // was.
    for (const auto& [level, chain] : chains) EXPECT_EQ(Steps(TutorialStateList::GetState(1, level)), chain) << level;
}

TEST(TutorialStateListTest, TheOtherRestaurantsOpenWithTheirOwnWelcomeAndTeachTheirOwnWays) {
    // This is the chain that covers the PRODUCT form of the wait: it reads "Wait product Drink_0",
    // where a default wait would read "Wait Drink_0".
    EXPECT_EQ(Steps(TutorialStateList::GetState(3, 6)), (Chain{"Welcome Tutorial_OpenNewItem", "New customer",
                                                               "Wait product Drink_0", "Serve Drink_0", "Close"}));
    EXPECT_EQ(Steps(TutorialStateList::GetState(3, 8)),
              (Chain{"Welcome Tutorial_OpenNewItem", "Tap Food_0", "Wait Food_0", "Tap Food_0", "Tap Food_3",
                     "Roll Plate_0", "Tap Plate_2", "Tap Plate_0", "Serve Plate_2", "Close"}));
    EXPECT_EQ(Steps(TutorialStateList::GetState(4, 6)),
              (Chain{"Welcome Tutorial_OpenNewItem", "Talk Plate_2", "Tap Plate_2", "Wait Plate_2", "Tap Ingredient_3",
                     "Tap Plate_2", "Close"}));
    // Only the head is compared, so the rest of these chains may change freely. Calling front()
    // needs a non-empty list, so level 1 of maps 2 to 5 must keep a chain.
    for (int map = 2; map <= 5; ++map)
        EXPECT_EQ(Steps(TutorialStateList::GetState(map, 1)).front(), "Welcome Tutorial_WelcomeNewMap") << map;
}

TEST(TutorialStateListTest, LevelsThatTeachNothingAndKeysBeyondTwoDigitsHaveNoChain) {
    // The pair {0, 0} gives the key "00_00", under which LevelTutorialTest stores its own chain.
    // When both run in one process, this row relies on that fixture erasing the entry in its
    // TearDown.
    const std::pair<int, int> untaught[] = {{1, 2}, {1, 40}, {2, 2}, {10, 1}, {1, 100}, {0, 0}};
    for (const auto& [map, level] : untaught)
        EXPECT_EQ(TutorialStateList::GetState(map, level), nullptr) << TutorialStateList::Key(map, level);
    EXPECT_EQ(TutorialStateList::Key(10, 1), "10_01");
    // Two digits are a minimum width, not a limit: level 100 keeps its third digit and so cannot
    // be mistaken for level 10, "01_10".
    EXPECT_EQ(TutorialStateList::Key(1, 100), "01_100");
}

TEST(TutorialStateListTest, TheFirstFormOfLessonDataStillLoadsWithItsLists) {
    auto node = engine::ParseXml(R"(<TutorialInfo>
        <TutorialList LevelID="3" TutorialItems="Plate_0, Food_1" CustomerOrderFinishIndexes="0, 2"/>
        <TutorialList LevelID="8" TutorialItems="Drink_0" CustomerOrderFinishIndexes="1"/>
      </TutorialInfo>)",
                                 "t");
    TutorialInfo info;
    engine::ReadRecord(info, node);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(info.TutorialList.size(), 2u);
    // The copy has to be taken before the clear: if the two records shared one list, the copy
    // would then show 0 items instead of 2.
    const TutorialInfo copy = info;
    info.TutorialList[0].TutorialItems.clear();
    EXPECT_EQ(copy.TutorialList[0].LevelID, 3);
    EXPECT_EQ(copy.TutorialList[0].TutorialItems.size(), 2u) << "a copy keeps its own lists";
    EXPECT_EQ(copy.TutorialList[0].CustomerOrderFinishIndexes, (std::vector<int>{0, 2}));
    EXPECT_EQ(copy.TutorialList[1].TutorialItems[0].ToString(), "Drink_0");
}

TEST(TutorialStateListTest, EveryLookupHandsOutTheSameStepsFreshlyLinked) {
    TutorialState* garbage = TutorialStateList::GetState(TutorialStateList::kGarbageChain);
    ASSERT_NE(garbage, nullptr);
    EXPECT_EQ(Steps(garbage), Chain{"Dispose"});
    // A garbage start links the bin's step into a running chain; the next lookup undoes it.
    TutorialState* level = TutorialStateList::GetState(1, 1);
    // Only the forward link is changed, and to the second step of the level's chain. The Steps
    // helper would now run on from Dispose into that chain.
    garbage->NextState = level->NextState;
    // The pointer comparison shows that the step is reused, not rebuilt, which is why a stale link
    // could survive at all. The lookup itself has to reset it, so it must come before the check of
    // NextState.
    EXPECT_EQ(TutorialStateList::GetState(TutorialStateList::kGarbageChain), garbage);
    EXPECT_EQ(garbage->NextState, nullptr);
    EXPECT_EQ(TutorialStateList::GetState(1, 1), level);
}

// Both the engine and the saved experiment key outlive a single test, so they are cleared around
// each one; otherwise a variant chosen here could carry over into later tests.
class TutorExperimentTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        engine::Engine::Reset();
        data::SaveManager::DeleteKey(commerce::ABTestManager::kSavedKey);
    }
    // The player is in this variant of the tutor experiment from now on.
    void Variant(int index) {
        // Every call starts over: engine reset, saved key deleted, new scene and manager. The
        // variant from the previous call therefore cannot answer for this one, and only the shared
        // table carries anything across.
        engine::Engine::Reset();
        data::SaveManager::DeleteKey(commerce::ABTestManager::kSavedKey);
        scene = std::make_unique<engine::Scene>("MainMenu");
        auto& manager = scene->Root().AddChild("ABTests").Add<commerce::ABTestManager>();
        scene->Activate();
        commerce::ABTestData test;
        test.id = TutorialStateList::kTutorExperiment;
        test.groupKey = "a";
        test.isActive = true;
        test.index = index;
        // Doubled braces are literal ones in fmt, so index 2 gives {"isActive": true, "index": 2}.
        // The payload repeats the fields set above and must agree with them.
        test.payload = fmt::format("{{\"isActive\": true, \"index\": {}}}", index);
        manager.ABTestDataChanged({test});
    }

    std::unique_ptr<engine::Scene> scene;
};

// The table is shared by the whole run, so the variants are taken in one order here.
TEST_F(TutorExperimentTest, OnlyTheFirstVariantPlaysTheChainsWithoutTheirTalkAndTheTalkStaysOut) {
    const Chain full13 = {"Welcome Tutorial_OpenNewItem", "New customer", "Serve ReadyToServe_0", "Close"};
    const Chain full44 = {
        "Welcome Tutorial_OpenNewItem", "Talk Plate_2", "Tap Plate_2", "Wait Plate_2", "Tap Plate_2", "Close"};
    // These variants must come before the silent one, because they expect the talking steps to be
    // in the table still.
    for (int index : {0, 2, 3}) {
        Variant(index);
        EXPECT_EQ(Steps(TutorialStateList::GetState(1, 13)), full13) << index;
        EXPECT_EQ(Steps(TutorialStateList::GetState(4, 4)), full44) << index;
    }
    // Welcome, Talk and Close all go: level 13 shrinks from four steps to two, and level 4 of map
    // 4 from six to three. The Steps helper also checks that the remaining steps are linked to
    // each other and that the new head has no predecessor.
    Variant(TutorialStateList::kSilentTutorIndex);
    EXPECT_EQ(Steps(TutorialStateList::GetState(1, 13)), (Chain{"New customer", "Serve ReadyToServe_0"}));
    EXPECT_EQ(Steps(TutorialStateList::GetState(4, 4)), (Chain{"Tap Plate_2", "Wait Plate_2", "Tap Plate_2"}));
    // Leaving the silent variant does not bring the talk back. Tests in the same process that
    // expect a "Welcome" step therefore have to run before this one.
    Variant(0);
    EXPECT_EQ(Steps(TutorialStateList::GetState(1, 13)), (Chain{"New customer", "Serve ReadyToServe_0"}));
}

}  // namespace
