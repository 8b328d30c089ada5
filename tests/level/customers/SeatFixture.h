/*
 * Builds the scene in which seat, tip and combo tests play. SetUp opens the scene, adds the shared
 * data, the menus and the canvas from kSeatCanvas, looks up the parts and gives the dishes their
 * pools. A test then seats a customer with SeatCustomer(Order(...)) and hands over dishes with
 * Serve(), which spawns a priced dish in the holder and offers it to the seat. Time moves only
 * through Frames() and Seconds(), so each step is repeatable.
 */
#pragma once
// A small level canvas of its own: one seat with its tip spot between two creation areas, a
// holder to serve from, the game menu's combo display, the level controller, the first map's
// tables and the shipped customers. Dishes are plain test items of two kinds.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../LevelSceneTest.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/storage/Preferences.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "level/GamePlayController.h"
#include "level/customers/ComboBar.h"
#include "level/customers/ComboTime.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerCell.h"
#include "level/customers/TipCell.h"
#include "shell/menus/CanvasInfo.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/GameTutorialManager.h"

namespace level::testing {

// The names are part of the contract: SetUp and the tests look up Holder, OrderBox/DropArea and
// OrderBox/LikeGoalObject by path. The order of the three Tip children matters as well, since tips
// are chosen by an id from 0 to 2.
inline constexpr const char* kSeatCanvas = R"(
<Object name="Map01GameCanvas" size="1920 1080">
  <GamePlayController/>
  <Object name="AreaWest" pos="-384 0" size="300 400"><CustomerCreationArea/></Object>
  <Object name="AreaEast" pos="384 0" size="300 400"><CustomerCreationArea/></Object>
  <Object name="Seat" size="300 400">
    <Object name="Cell" size="300 400"><Image/><CustomerCell/></Object>
    <Object name="OrderBox" pos="0 320" size="220 240">
      <Object name="OrderTimeTube">
        <Object name="OrderTimeImage" size="18 292"><Image type="filled" fillMethod="vertical"/><TimeBar/></Object>
      </Object>
      <Object name="DropArea" size="120 120"/>
      <Object name="LikeGoalObject"><Object name="LikeGoalAnimParent" size="60 60"/></Object>
    </Object>
    <Object name="Tip" pos="180 -40" size="110 110">
      <Image/>
      <TipCell/>
      <Object name="Small"><Tip/></Object>
      <Object name="Middle"><Tip/></Object>
      <Object name="Large"><Tip/></Object>
    </Object>
  </Object>
  <Object name="Holder" pos="0 -400" size="120 120"><Image/><DragAndDropCell cellType="DragAndDrop"/></Object>
</Object>)";

// The raw pointers below are borrowed from the scene tree; the fixture itself owns just the dish
// templates.
class SeatTest : public testing_support::LevelSceneTest {
protected:
    SeatTest() : LevelSceneTest("customer-seat") {}

    // OpenScene() must run first, because it resets the engine, clears the tweens and opens the
    // save that the parts added afterwards work with.
    void SetUp() override {
        OpenScene();
        engine::Animator::Install();
        scene.Root().AddChild("Variables").Add<data::CommonVariables>();
        common = &scene.Root().AddChild("Common").Add<data::CommonDataManager>();
        // As in the main menu scene: the level canvas and the menus under one top object.
        auto& root = scene.Root().AddChild("MainMenu");
        tutorialManager = &root.Add<tutorial::GameTutorialManager>();
        common->SetDataManager(1);
        auto& menus = root.AddChild("MenuCanvas");
        for (const char* name : {"MapsMenu", "GameMenu"}) menus.AddChild(name).Add<shell::MenuScreen>();
        gameMenu = menus.Find("GameMenu");
        // The same path as in the shipped menu, where the combo display sits below the coin
        // container.
        auto& holder = gameMenu->AddChild("ButtonHolder").AddChild("CoinContainer");
        engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/ComboSystem"), holder);
        menus.Add<shell::MenuSystem>();
        root.AddChild("FlyCanvas").Add<shell::CanvasFinder>();
        // The canvas comes first, as the level loader puts it.
        auto& canvas = engine::SceneFiles::Build(engine::ParseXml(kSeatCanvas, "SeatCanvas.xml"), root);
        canvas.SetSiblingIndex(0);
        controller = canvas.Get<GamePlayController>();
        seat = canvas.FindInChildren<CustomerCell>();
        tip = canvas.FindInChildren<TipCell>();
        holderCell = canvas.Find("Holder")->Get<kitchen::DragAndDropCell>();
        comboBar = root.FindInChildren<ComboBar>(true);
        comboTime = root.FindInChildren<ComboTime>(true);
        AddDishKind("Drink_0");
        AddDishKind("SideFood_0");
        AddDishKind("SideFood_1");
        controller->SpawnNewComboPool();
        Frames(2);
        gameMenu->SetActive(true);  // the level is being played
        // Zero for each upgrade gives the base values that the tests count on: 24 s of patience
        // and a tip of 14 percent per step.
        seat->UpgradeWaitTimeAndTipAmount(0, 0, 0);
    }

    // Rounds to the nearest whole frame, so 2.9 s is 174 frames and 0.1 s is 6. Plain truncation
    // could lose a frame when the division lands just below a whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // A pooled dish of a kind, as the level's item pools give them.
    void AddDishKind(const std::string& kind) {
        // Follows the shape that Pick() expects: an outer object that gets placed, with the item
        // on a child marked as the main item.
        const std::string xml =
            "<Object name=\"" + kind + " 1\" size=\"100 100\"><Object name=\"Dish\" size=\"100 100\">" +
            "<Image/><DragAndDropItem initialFoodTypeID=\"" + kind + "\" isMainItem=\"true\"/>" + "</Object></Object>";
        // Held by pointer so that a template keeps its address when the vector grows; the
        // controller's table stores that address.
        dishes.push_back(std::make_unique<engine::Template>("Test/" + kind, engine::ParseXml(xml, kind + ".xml")));
        controller->prefabDictinary[kind] = dishes.back().get();
        engine::Pools::Create(*dishes.back(), 6, 8);
    }
    static data::FoodTypeData Kind(const char* text) {
        // Orders and picked dishes both get their type here, so equal names compare as equal
        // kinds.
        return data::FoodTypeData::Parse(text, data::FoodType_Part1::Plate);
    }
    static CustomerData Order(std::initializer_list<const char*> kinds) {
        CustomerData data;
        for (const char* kind : kinds) {
            data::ItemData item;
            // Each entry accepts exactly one kind. A name given twice makes two entries, so such a
            // customer wants two dishes.
            item.NewItemTypesEnum = {Kind(kind)};
            data.AcceptedItems.push_back(item);
        }
        return data;
    }
    // Calls a customer and waits until it sits and shows its order.
    void SeatCustomer(const CustomerData& order) {
        seat->CallNewCustomer(order);
        // The limit of 600 frames is ten seconds; a customer who never sits down then fails the
        // assertion below and doesn't hang the test.
        for (int i = 0; i < 600 && seat->CustomerState() != CustomerCell::StateOfTheCustomer::Waiting; ++i) Frames(1);
        ASSERT_EQ(seat->CustomerState(), CustomerCell::StateOfTheCustomer::Waiting);
        Frames(1);  // the order's copies are laid out at the end of the frame
    }
    // A dish in the holder, picked as a tap picks it, worth `price`.
    kitchen::DragAndDropItem* Pick(const char* kind, int price) {
        engine::Object* root = controller->SpawnNewItem(Kind(kind));
        auto* item = kitchen::DragAndDropItem::GetMainItem(root);
        // Puts the spawned dish into the holder, so that it starts from a real cell as it would in
        // play.
        holderCell->ArrangeTransformSettings(*root, *holderCell->RootTransform());
        Frames(1);
        item->SetPriceOfTheItem(price);
        // These three static fields together describe a pick in progress. They outlive the call,
        // so a later pick overwrites them and a test may have to clear them after a refusal.
        kitchen::DragAndDropItem::draggedItem = item;
        kitchen::DragAndDropItem::attachedCell = holderCell;
        kitchen::DragAndDropItem::isDropped = false;
        return item;
    }
    // Returns whether the seat took the dish. Order and money change at once, but the dish is
    // still flying, so a finished order shows its effects some frames later.
    bool Serve(const char* kind, int price) { return seat->PlaceItemForCells(Pick(kind, price)); }
    // -1 stands for an empty seat, which can't be confused with the moods 0 to 2.
    int Mood() const { return seat->CurrentCustomer() ? seat->CurrentCustomer()->ActiveMood() : -1; }
    // A reference, so tests can switch boosts such as isDoublePriceEnabled directly on the running
    // play.
    GamePlayData& Figures() { return controller->GamePlayData(); }

    tutorial::GameTutorialManager* tutorialManager = nullptr;
    data::CommonDataManager* common = nullptr;
    engine::Object* gameMenu = nullptr;
    GamePlayController* controller = nullptr;
    CustomerCell* seat = nullptr;
    TipCell* tip = nullptr;
    kitchen::DragAndDropCell* holderCell = nullptr;
    ComboBar* comboBar = nullptr;
    ComboTime* comboTime = nullptr;
    std::vector<std::unique_ptr<engine::Template>> dishes;
};

}  // namespace level::testing
