// The level controller's main loop over a small canvas of two seats whose customers order one
// drink each and are never served: customers come on time, a restart does not let the old play
// seat anyone, and a missed goal offers more customers again after an accepted offer.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LevelSceneTest.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/storage/Preferences.h"
#include "level/GamePlayController.h"
#include "level/customers/CustomerCell.h"
#include "shell/menus/MenuSystem.h"
#include "shell/menus/PopUpMenu.h"

using namespace level;

namespace {

// One text serves both seats: fmt::format puts the seat's number in {0} and its x position in {1},
// so seat 0 stands at -300 and seat 1 at 300. Any other brace in this text would be taken for a
// placeholder.
constexpr const char* kSeatXml = R"(
  <Object name="Seat_{0}" pos="{1} 0" size="300 400">
    <Object name="Cell" size="300 400"><Image/><CustomerCell/></Object>
    <Object name="OrderBox" pos="0 320" size="220 240">
      <Object name="OrderTimeTube">
        <Object name="OrderTimeImage" size="18 292"><Image type="filled" fillMethod="vertical"/><TimeBar/></Object>
      </Object>
      <Object name="DropArea" size="120 120"/>
    </Object>
    <Object name="Tip" pos="180 -40" size="110 110">
      <Image/>
      <TipCell/>
      <Object name="Small"><Tip/></Object>
      <Object name="Middle"><Tip/></Object>
      <Object name="Large"><Tip/></Object>
    </Object>
  </Object>)";

// Holds the only owner of the drink template. The controller's dictionary keeps a plain pointer to
// it, so the template has to live as long as the plays that spawn from it.
class GamePlayControllerLoopTest : public testing_support::LevelSceneTest {
protected:
    GamePlayControllerLoopTest() : LevelSceneTest("level-loop") {}

    void SetUp() override {
        OpenScene();
        auto& root = scene.Root();
        root.AddChild("Variables").Add<data::CommonVariables>();
        common = &root.AddChild("Common").Add<data::CommonDataManager>();
        // Selects the first map's tables. Schedule() writes into them through dataManager, so this
        // has to come before it.
        common->SetDataManager(1);
        auto& menus = root.AddChild("MenuCanvas");
        for (const char* name : {"MapsMenu", "GameMenu", "RestartMenu"}) menus.AddChild(name).Add<shell::MenuScreen>();
        for (const char* name : {"BoostMoreTimeCustomerPopUp", "BoostSecondChancePopUp"})
            menus.AddChild(name).Add<shell::PopUpMenu>();
        menuSystem = &menus.Add<shell::MenuSystem>();
        std::string canvas = R"(<Object name="Map01GameCanvas" size="1920 1080"><GamePlayController/>
          <Object name="AreaWest" pos="-900 0" size="300 400"><CustomerCreationArea/></Object>
          <Object name="AreaEast" pos="900 0" size="300 400"><CustomerCreationArea/></Object>)";
        // The canvas element was left open above, so the two seats become its children before the
        // closing tag is added.
        canvas += fmt::format(kSeatXml, 0, -300) + fmt::format(kSeatXml, 1, 300) + "</Object>";
        auto& built = engine::SceneFiles::Build(engine::ParseXml(canvas, "LoopCanvas.xml"), root);
        built.SetSiblingIndex(0);
        controller = built.Get<GamePlayController>();
        const std::string dish = R"(<Object name="Drink_0 1" size="100 100"><Object name="Dish" size="100 100">
          <Image/><DragAndDropItem initialFoodTypeID="Drink_0" isMainItem="true"/></Object></Object>)";
        drink = std::make_unique<engine::Template>("Test/Drink_0", engine::ParseXml(dish, "Drink_0.xml"));
        controller->prefabDictinary["Drink_0"] = drink.get();
        engine::Pools::Create(*drink, 6, 8);
        // Four customers for two seats. The first two fill the seats, so the third, due at 22,
        // finds none free, and the last time, 30, sets the length of the level.
        Schedule({2, 12, 22, 30});
        Frames(2);
    }

    // The first level's customers, each wanting one drink.
    void Schedule(std::initializer_list<float> times) {
        // A reference, so the map's own table is changed in place. The controller takes the
        // schedule up at the next StartTheGame().
        auto& level = common->dataManager->levelInfoList->LevelList[0];
        level.CustomerDatas.clear();
        for (float time : times) {
            CustomerData customer;
            customer.CustomerCreationTime = time;
            customer.AcceptedItems.resize(1);
            // The same kind as the key registered in prefabDictinary, so the order asks for an
            // item the controller can spawn.
            customer.AcceptedItems[0].NewItemTypesEnum = {
                data::FoodTypeData::Create(data::FoodType_Part1::Drink, data::FoodType_Part2::_0)};
            level.CustomerDatas.push_back(customer);
        }
    }
    template <class F>
    bool RunUntil(F condition, double seconds) {
        // The condition is tried before each frame and once more after the last, so one that
        // already holds costs no frame. The limit counts frames rather than game time, so the wait
        // still ends when the time scale is 0.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (condition()) return true;
            engine::Engine::Frame(kFrame);
        }
        return condition();
    }
    bool AllSeatsFree() const {
        for (const auto& seat : controller->CustomerCells())
            if (!seat->IsCellAvailable()) return false;
        return true;
    }
    // A closing offer stays active until its fade is over, so this remains true for a while after
    // the player has chosen.
    bool Offered() const { return menuSystem->GetScreen("BoostMoreTimeCustomerPopUp")->GetObject().ActiveSelf(); }

    data::CommonDataManager* common = nullptr;
    shell::MenuSystem* menuSystem = nullptr;
    GamePlayController* controller = nullptr;
    std::unique_ptr<engine::Template> drink;
};

TEST_F(GamePlayControllerLoopTest, CustomersComeWhenTheyAreDueOnePerFreeSeat) {
    controller->StartTheGame(0);
    ASSERT_FALSE(controller->IsLevelRefused());
    // The last customer comes at 30 and the level runs 40 seconds beyond that, plus what the time
    // upgrade adds.
    EXPECT_FLOAT_EQ(controller->totalMapTime, 30 + 40 + controller->levelBasedUpgradeDatas.levelTimeUpg);
    // The first customer is due at 2, so the index is still 0 at 1.5 and has moved to 1 by 2.1.
    ASSERT_TRUE(RunUntil([&] { return controller->gamePlayData.gameTime > 1.5f; }, 3));
    EXPECT_EQ(controller->currentCustomerDataIndex, 0);
    ASSERT_TRUE(RunUntil([&] { return controller->gamePlayData.gameTime > 2.1f; }, 1));
    EXPECT_EQ(controller->currentCustomerDataIndex, 1);
    // By now the customers due at 2 and 12 hold both seats, and nobody serves them. The third was
    // due at 22, yet the index stays at 2 because it moves on only when a customer gets a seat.
    ASSERT_TRUE(RunUntil([&] { return controller->gamePlayData.gameTime > 22.1f; }, 21));
    EXPECT_EQ(controller->currentCustomerDataIndex, 2) << "the third waits for a free seat";
    EXPECT_FALSE(AllSeatsFree());
}

TEST_F(GamePlayControllerLoopTest, ThePlayTakesTheGoalGroupOfTheLevelsStars) {
    auto& groups = common->dataManager->levelInfoList->LevelList[0].targetGroups;
    // Each group gets its own value, 100 to 102, so the target's value tells which group was
    // chosen.
    for (int i = 0; i < 3; ++i) groups[i].targetValue = 100 + i;
    // Stars pick the group of the same number, but there are only three groups, so a level with 3
    // stars plays group 2 again.
    for (const auto& [stars, group] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
        common->dataManager->levelUnlockInfo->LevelStars[0] = stars;
        controller->StartTheGame(0);
        EXPECT_EQ(controller->Target().targetValue, 100 + group) << stars << " stars";
    }
}

TEST_F(GamePlayControllerLoopTest, ARestartMidLevelSeatsNoCustomerOfTheOldPlay) {
    controller->StartTheGame(0);
    // Both seats are taken and the third customer waits for one when the player restarts.
    ASSERT_TRUE(RunUntil([&] { return controller->gamePlayData.gameTime > 22.5f; }, 30));
    ASSERT_EQ(controller->currentCustomerDataIndex, 2);
    // Starts as true, so the check below also fails if the start notice is never raised.
    bool seatTakenAtStart = true;
    // The seats are looked at during the notice itself, because a customer of the old play who was
    // seated and removed later would not show after the frames. The listener refers to a local
    // variable, so it is removed before the test returns.
    const int listener = GamePlayController::OnGameStart.Add([&] { seatTakenAtStart = !AllSeatsFree(); });
    controller->RestartTheLevel();
    Frames(3);
    GamePlayController::OnGameStart.Remove(listener);
    EXPECT_FALSE(seatTakenAtStart);
    // Three frames are far less than the 2 seconds before the first customer is due, so the new
    // play has seated nobody either.
    EXPECT_EQ(controller->currentCustomerDataIndex, 0);
}

TEST_F(GamePlayControllerLoopTest, AMissedGoalOffersMoreCustomersAndAgainAfterAnAcceptedOffer) {
    controller->StartTheGame(0);
    ASSERT_TRUE(RunUntil([&] { return Offered(); }, 150)) << "nobody was served, so the goal is missed";
    EXPECT_TRUE(AllSeatsFree());
    // The offer holds the clock while the player decides, and the level is not finished until they
    // decline.
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(controller->isGameFinished);

    Frames(40);  // the offer takes taps once it has faded in
    controller->ResetTheTimerForBoostCustomerRescue(3);
    controller->ResumeTheGame();
    // The first offer has to be gone before the next wait begins, or that wait would end at once
    // on the old one.
    ASSERT_TRUE(RunUntil([&] { return !Offered(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return Offered(); }, 150));
    // The 4 scheduled customers and the 3 from the offer make 7. All of them have been sent out
    // when the second offer opens.
    EXPECT_EQ(controller->totalCustomers, 7);
    EXPECT_EQ(controller->currentCustomerDataIndex, 7);
    EXPECT_FALSE(controller->isGameFinished);
}

TEST_F(GamePlayControllerLoopTest, ACanvasOrScheduleThatCannotBePlayedIsRefusedAndNobodyIsSeated) {
    // Declared before the faults because customerPrefabs holds its address while the last one is
    // in force.
    const engine::Template directed(
        "Test/Walker",
        engine::ParseXml(R"(<Object name="Walker"><Customer direction="WEST"/></Object>)", "Walker.xml"));
    // References to the controller's own lists, so the faults below change the live canvas and not
    // a copy.
    auto& seats = controller->CustomerCells();
    auto& areas = controller->CustomerCreationAreas();
    // Kept so that undo can put back exactly what make took away.
    const auto tip = seats[1]->tipCell;
    const auto east = areas.back();
    struct Fault {
        const char* name;
        std::function<void()> make, undo;
    };
    // Each entry breaks one thing and mends it before the next, so a refusal can have only one
    // cause. The first undo leaves a single customer at 2, which is enough for the starts that
    // follow.
    const Fault faults[] = {
        {"an empty schedule", [&] { Schedule({}); }, [&] { Schedule({2}); }},
        {"a seat without a tip spot", [&] { seats[1]->tipCell.Reset(); }, [&] { seats[1]->tipCell = tip; }},
        {"a customer who walks one way with one area",
         [&] {
             // Only the west area is left, while the added prefab has a fixed direction. It takes
             // both together to make the fault.
             areas.pop_back();
             controller->customerPrefabs.push_back(&directed);
         },
         [&] {
             areas.push_back(east);
             controller->customerPrefabs.pop_back();
         }},
    };
    for (const Fault& fault : faults) {
        fault.make();
        controller->StartTheGame(0);
        EXPECT_TRUE(controller->IsLevelRefused()) << fault.name;
        // The frames run on after the refusal so that a customer who came all the same would be
        // seen in a seat.
        Frames(200);
        EXPECT_TRUE(AllSeatsFree()) << fault.name;
        fault.undo();
    }
    // With everything mended the same level starts, which shows that a refusal does not outlast
    // the next valid start.
    controller->StartTheGame(0);
    EXPECT_FALSE(controller->IsLevelRefused());
}

}  // namespace
