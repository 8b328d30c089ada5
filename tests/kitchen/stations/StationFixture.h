/*
 * Sets up a small playable kitchen before each test and offers helpers to reach its objects, spawn
 * items, send taps and let time pass. SetUp works in a fixed order: the data tables are filled in
 * memory, the canvas is built from its XML file, then the item pools are registered with the level
 * controller found on that canvas. Tests address objects by path from the canvas root and read
 * results straight from the components. TearDown clears the static state that would otherwise leak
 * into the next test.
 */
#pragma once
// The stations' test kitchen with a level controller, item pools of its own, and the map's tables
// (item prices, slot rows and upgrade levels) that the stations read. One step is 0.1 second.

#include <memory>
#include <string>
#include <vector>

#include "../../shell/SavedGameFixture.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "level/GamePlayController.h"
#include "tutorial/GameTutorialManager.h"

namespace kitchen::testing {

// Item templates: halloumi that cooks and burns, tea, soup, a cucumber cut into slices, doner
// slices, and a pizza for the oven.
inline constexpr const char* kHalloumi = R"(
<Object name="Halloumi 1" size="100 60">
  <Object name="Item" size="100 60"><Image sprite="ferry/halloumi-raw"/>
    <BurnableItem initialFoodTypeID="Food_0" isMainItem="true" beforePreparedSprite="ferry/halloumi-raw"
                  preparedSprite="ferry/halloumi-cooked-1" preparedInHandSprite="ferry/halloumi-cooked-1"
                  readyToServeSprite="ferry/halloumi-cooked-1" burnedSprite="ferry/halloumi-burnt"/>
  </Object>
</Object>)";
inline constexpr const char* kTea = R"(
<Object name="Tea 1" size="80 100">
  <Object name="Item" size="80 100"><Image sprite="ferry/tea-empty"/>
    <TeaItem initialFoodTypeID="Drink_0" beforePreparedSprite="ferry/tea-empty" preparedSprite="ferry/tea-full"
             readyToServeSprite="ferry/tea-full"/>
  </Object>
</Object>)";
inline constexpr const char* kSoup = R"(
<Object name="Soup 1" size="100 80">
  <Object name="Item" size="100 80"><Image sprite="ferry/soup-bowl-1"/><SpriteChangableItem initialFoodTypeID="SideFood_0"/></Object>
</Object>)";
// A tap turns the cucumber into the kind Ingredient_3, so that kind needs a pool of its own, which
// SetUp fills from kSlices.
inline constexpr const char* kCucumber = R"(
<Object name="Cucumber 1" size="100 60">
  <Object name="Item" size="100 60"><Image sprite="ferry/tomato"/>
    <IngredientItem initialFoodTypeID="Ingredient_2"/>
    <TapBehaviour afterTapType="Ingredient_3" OnBoardSprites="ferry/tomato-slice, ferry/eggs, ferry/biscuit-1"/>
  </Object>
  <Object name="TapEffect" size="10 10"><ParticleSystem playOnAwake="false"/></Object>
</Object>)";
inline constexpr const char* kSlices = R"(
<Object name="Slices 1" size="100 60">
  <Object name="Item" size="100 60"><Image sprite="ferry/tomato-slice"/><SpriteChangableItem initialFoodTypeID="Ingredient_3"/></Object>
</Object>)";
inline constexpr const char* kDoner = R"(
<Object name="Doner 1" size="100 60">
  <Object name="Item" size="100 60"><Image sprite="ferry/tomato-slice"/><SpriteChangableItem initialFoodTypeID="Food_2"/></Object>
</Object>)";
// It has no PlateCell or location holders, unlike kPan, so it starts to cook as soon as it is
// placed, with nothing laid in it first.
inline constexpr const char* kPizza = R"(
<Object name="Pizza 1" size="150 90">
  <Object name="Item" size="150 90"><Image sprite="ferry/pan-eggs-raw"/>
    <BurnableItem initialFoodTypeID="BurnablePlate_0" isMainItem="true" beforePreparedSprite="ferry/pan-eggs-raw"
                  preparedSprite="ferry/pan-eggs-cooked-1" burnedSprite="ferry/pan-eggs-burnt"/>
  </Object>
</Object>)";

// A pan that cooks once its eggs lie in it, and the eggs.
inline constexpr const char* kPan = R"(
<Object name="Pan 1" size="150 90">
  <Object name="Cell" size="150 90"><Image/><PlateCell cellType="DropOnly"/></Object>
  <Object name="Item" size="150 90"><Image sprite="ferry/pan-empty"/>
    <BurnableItem initialFoodTypeID="BurnablePlate_1" isMainItem="true" beforePreparedSprite="ferry/pan-empty"
                  preparedSprite="ferry/pan-eggs-cooked-1" burnedSprite="ferry/pan-eggs-burnt"/>
  </Object>
  <Object name="Locations" size="150 90">
    <LocationHolderManager/>
    <Object name="Eggs" size="100 60"><LocationHolder acceptedTypeDatas="Ingredient_1"/></Object>
  </Object>
</Object>)";
// The kind must match acceptedTypeDatas of the holder in kPan, or the pan would refuse the eggs
// and stay idle.
inline constexpr const char* kEggs = R"(
<Object name="Eggs 1" size="80 60">
  <Object name="Item" size="80 60"><Image sprite="ferry/eggs"/><IngredientItem initialFoodTypeID="Ingredient_1"/></Object>
</Object>)";

// Base of the station tests. A subclass that overrides SetUp calls this one first, because its
// helpers use the kitchen, the map and the controller set here.
class StationTest : public shell::testing::SavedGameTest {
protected:
    // At 60 frames a second, six frames are 0.1 s.
    static constexpr int kStepFrames = 6;

    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Animator::Install();
        engine::Object& data = Root().AddChild("Data");
        common = &data.Add<data::CommonDataManager>();
        // The static instance is how other code reaches the tables, so it is set before anything
        // of the kitchen is built.
        data::CommonDataManager::Instance = common;
        map = std::make_shared<data::DataManager>();
        common->dataManager = map;
        // These tables are optional values and start out empty. They must hold a value before
        // SetSlot writes through them.
        map->upgradeInfo.emplace();
        map->slotInfoList.emplace();
        auto& items = map->itemInfoList.emplace();
        // Prices per kind. Ingredient_1 and BurnablePlate_1 get a pool further down but no row
        // here, so they have no price in this map.
        for (const auto& [kind, price] : std::vector<std::pair<const char*, int>>{{"Food_0", 12},
                                                                                  {"Drink_0", 5},
                                                                                  {"SideFood_0", 8},
                                                                                  {"Ingredient_2", 7},
                                                                                  {"Ingredient_3", 30},
                                                                                  {"Food_2", 9},
                                                                                  {"BurnablePlate_0", 20}}) {
            data::ItemInfo info;
            data::FoodTypeData::TryParseExact(kind, info.ItemFoodType);
            info.FirstDetail = {price};
            items.ItemInfos.push_back(info);
        }
        // The arguments are the slot, its current upgrade level, then places and seconds with one
        // entry per level. Here Cooker_0 is at level 1 with 2 places and 10 s, and its last level
        // would give 3 places and 7 s.
        SetSlot(kitchen::SlotType::Cooker_0, 1, {2, 2, 3, 3}, {10, 9, 8, 7});
        SetSlot(kitchen::SlotType::DrinkMachine, 1, {1, 1, 1, 1}, {4, 4, 3, 3});
        SetSlot(kitchen::SlotType::Heater, 1, {2, 2, 2, 2}, {5, 4, 3, 2});
        SetSlot(kitchen::SlotType::TapBoard_0, 1, {1, 1, 1, 1}, {0, 0, 0, 0});
        SetSlot(kitchen::SlotType::FoodDeck, 1, {2, 2, 2, 2}, {6, 5, 4, 3});
        SetSlot(kitchen::SlotType::Fryer_1, 1, {1, 1, 1, 1}, {3, 3, 3, 3});
        SetSlot(kitchen::SlotType::Fryer_0, 1, {1, 1, 1, 1}, {6, 6, 6, 6});
        kitchen = &engine::SceneFiles::Build(
            engine::ParseXmlFile(GRILLMONT_SOURCE_DIR "/tests/kitchen/stations/StationKitchen.xml",
                                 "StationKitchen.xml"),
            Root());
        // The controller comes to life with the canvas, so it can be fetched only after the build,
        // and Pool needs it for its dictionary.
        controller = level::GamePlayController::Instance.Get();
        tutorial = kitchen->Get<tutorial::GameTutorialManager>();
        Pool("Food_0", kHalloumi);
        Pool("Drink_0", kTea);
        Pool("SideFood_0", kSoup);
        Pool("Ingredient_2", kCucumber);
        Pool("Ingredient_3", kSlices);
        Pool("Food_2", kDoner);
        Pool("BurnablePlate_0", kPizza);
        Pool("BurnablePlate_1", kPan);
        Pool("Ingredient_1", kEggs);
        Frame();
    }
    void TearDown() override {
        // The pick and the time scale are static and would carry over into the next test. The
        // pools are cleared after the base teardown but before the templates they were created
        // from, which live until the fixture is destroyed.
        DragAndDropItem::ClearPick();
        engine::Time::SetScale(1);
        SavedGameTest::TearDown();
        engine::Pools::Clear();
    }

    // A slot row of the map and the slot's upgrade level.
    void SetSlot(kitchen::SlotType slot, int level, std::vector<int> places, std::vector<int> seconds) {
        auto& rows = map->slotInfoList->SlotInfos;
        // Drops an earlier row of the same slot, so a slot has one row however often this is
        // called. StationEffectsTest relies on it: Fryer_0 goes from 6 s to 5 s without leaving
        // two rows behind.
        std::erase_if(rows, [slot](const data::SlotInfo& row) { return row.SlotType == slot; });
        data::SlotInfo row;
        row.SlotType = slot;
        row.FirstDetail = std::move(places);
        row.SecondDetail = std::move(seconds);
        rows.push_back(row);
        // Levels are kept under the name of the enum value, not its number.
        map->upgradeInfo->UpgradeValues[data::EnumName(slot)] = level;
    }
    void Pool(const char* kind, const char* xml) {
        // Each template sits behind its own pointer, so its address holds when the vector grows.
        // The controller's dictionary keeps that raw address.
        templates.push_back(std::make_unique<engine::Template>(kind, engine::ParseXml(xml, kind)));
        engine::Pools::Create(*templates.back(), 4, 6);
        // The key should be the same text as initialFoodTypeID in the XML, so that the spawned
        // item is of the kind that was asked for.
        controller->prefabDictinary[kind] = templates.back().get();
    }
    static data::FoodTypeData Kind(const char* text) {
        data::FoodTypeData kind;
        data::FoodTypeData::TryParseExact(text, kind);
        return kind;
    }

    // The path starts below the canvas root, as in Level/Doner/Spit, and has to exist; a missing
    // one is printed with the failure.
    engine::Object& At(const std::string& path) const {
        engine::Object* found = kitchen->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // The search takes in the object itself as well as what lies below it: the ladle's controller
    // sits on the named object, while a cooking place is found through its parent A or B.
    template <class T>
    T& Station(const std::string& path) const {
        return *At(path).FindInChildren<T>(true);
    }
    // A new item of a kind from the level's pools, not yet in any cell.
    template <class T = DragAndDropItem>
    T& Spawn(const char* kind) {
        engine::Object* spawned = controller->SpawnNewItem(Kind(kind));
        EXPECT_NE(spawned, nullptr) << kind;
        // T must fit the main item in the kind's template. BurnableItem works for Food_0, but
        // Food_2 has a SpriteChangableItem and the cast would give null.
        return *dynamic_cast<T*>(DragAndDropItem::GetMainItem(spawned));
    }
    // The main item lying in a cell's root, if any.
    template <class T = DragAndDropItem>
    T* ItemIn(const std::string& root) const {
        // The root must exist, but it may be empty, which gives null. Inactive children are passed
        // over, and the first active main item decides: if it isn't a T the result is null,
        // without a look at the rest.
        const engine::Object& holder = At(root);
        for (size_t i = 0; i < holder.ChildCount(); ++i)
            if (auto* item = DragAndDropItem::GetMainItem(&holder.Child(i)); item && holder.Child(i).ActiveSelf())
                return dynamic_cast<T*>(item);
        return nullptr;
    }
    // Steps(61) runs 366 frames, or 6.1 s, enough to pass the end of a 6 s countdown.
    void Steps(int count) { Frame(count * kStepFrames); }
    // A press and release on the middle of an object, through the hit test.
    void Tap(const engine::Object& target) {
        // The press goes to whatever the hit test finds at that pixel, so an object covered by
        // another doesn't receive it. The tap also costs one frame of game time.
        const glm::vec2 pixel = engine::Screen::ToPixels(target.WorldPosition());
        engine::Input::PointerDown(pixel);
        engine::Input::PointerUp(pixel);
        Frame();
    }
    void SetTutorialActive(bool active) { tutorial->isTutorialActive = active; }

    // These raw pointers don't own anything: the objects belong to the scene under Root and are
    // valid from SetUp to TearDown.
    engine::Object* kitchen = nullptr;
    level::GamePlayController* controller = nullptr;
    tutorial::GameTutorialManager* tutorial = nullptr;
    data::CommonDataManager* common = nullptr;
    // Shared with the common data manager, so a change made through SetSlot during a test is seen
    // by the stations' tables as well.
    std::shared_ptr<data::DataManager> map;
    std::vector<std::unique_ptr<engine::Template>> templates;
};

}  // namespace kitchen::testing
