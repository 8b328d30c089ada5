/*
 * Prepares a playable kitchen for each test and takes it down again. The order of the setup
 * matters: the data manager and its prices come first, then the kitchen is built from XML, which
 * brings the level controller, and only then can the item pools be entered in that controller.
 * Tests lay items through the controller and a cell, and find objects by their path below the
 * kitchen's root.
 */
#pragma once
// The test kitchen with a running level controller, item pools of its own and an item table, for
// the kitchen's tests. Taps go through the real input and hit test.

#include <memory>
#include <string>
#include <vector>

#include "../shell/SavedGameFixture.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "level/GamePlayController.h"

namespace kitchen::testing {

// Item templates: a tomato (not a main item), a bread (a main item), a plate that takes two
// tomatoes, a tray whose own dish is no main item, and a wrap filled with a tomato.
inline constexpr const char* kTomato = R"(
<Object name="Tomato 2" size="80 80">
  <Object name="Item" size="80 80"><Image/><IngredientItem initialFoodTypeID="Ingredient_0"/></Object>
</Object>)";
inline constexpr const char* kBread = R"(
<Object name="Bread 1" size="80 80">
  <Object name="Item" size="80 80"><Image/><IngredientItem initialFoodTypeID="Ingredient_1" isMainItem="true"/></Object>
</Object>)";
// Each of the two places accepts Ingredient_0 alone, so bread finds none here and a third tomato
// has no room.
inline constexpr const char* kPlate = R"(
<Object name="Plate 1" size="200 120">
  <Object name="Cell" size="200 120"><Image/><PlateCell cellType="DropOnly"/></Object>
  <Object name="Dish" size="200 120"><Image/><PlateItem initialFoodTypeID="Plate_0" isMainItem="true"/></Object>
  <Object name="Locations" size="200 120">
    <LocationHolderManager/>
    <Object name="Left" pos="-50 0" size="80 80"><LocationHolder acceptedTypeDatas="Ingredient_0"/></Object>
    <Object name="Right" pos="50 0" size="80 80"><LocationHolder acceptedTypeDatas="Ingredient_0"/></Object>
  </Object>
</Object>)";
// Takes two breads and two tomatoes, each kind in places of its own. Its dish lacks the isMainItem
// mark that the other two dishes carry.
inline constexpr const char* kTray = R"(
<Object name="Tray 1" size="200 120">
  <Object name="Cell" size="200 120"><Image/><PlateCell cellType="DropOnly"/></Object>
  <Object name="Dish" size="200 120"><Image/><PlateItem initialFoodTypeID="Plate_1"/></Object>
  <Object name="Locations" size="200 120">
    <LocationHolderManager/>
    <Object name="Bread A" size="40 40"><LocationHolder acceptedTypeDatas="Ingredient_1"/></Object>
    <Object name="Bread B" size="40 40"><LocationHolder acceptedTypeDatas="Ingredient_1"/></Object>
    <Object name="Tomato A" size="40 40">
      <LocationHolder acceptedTypeDatas="Ingredient_0"/>
      <Object name="Mark" size="10 10"><Image/><ItemFinder/></Object>
    </Object>
    <Object name="Tomato B" size="40 40"><LocationHolder acceptedTypeDatas="Ingredient_0"/></Object>
  </Object>
</Object>)";

// The single place lists Ingredient_0 as accepted at first and Ingredient_1 for the time after its
// preparation.
inline constexpr const char* kWrap = R"(
<Object name="Wrap 1" size="200 120">
  <Object name="Cell" size="200 120"><Image/><RollablePlateCell cellType="DropOnly" frameRate="10" SpecLocIndex="0"/></Object>
  <Object name="Dish" size="200 120"><Image/><PlateItem initialFoodTypeID="Plate_2" isMainItem="true"/></Object>
  <Object name="Locations" size="200 120">
    <LocationHolderManager/>
    <Object name="Filling" size="80 80">
      <LocationHolderDiffPrepared acceptedTypeDatas="Ingredient_0" afterPrepAcceptedTypeDatas="Ingredient_1"/>
    </Object>
  </Object>
</Object>)";

class KitchenTest : public shell::testing::SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Object& data = Root().AddChild("Data");
        common = &data.Add<data::CommonDataManager>();
        data::CommonDataManager::Instance = common;
        common->dataManager = std::make_shared<data::DataManager>();
        auto& items = common->dataManager->itemInfoList.emplace();
        // The bin's tests count on 7 for a tomato, the middle one of these, and on 15 for Plate_0:
        // a dish with two tomatoes is 15 + 7 + 7 = 29 and costs 15 to throw. Changing a price here
        // shifts those results.
        AddPrices(items, "Ingredient_0", {6, 7, 8});
        AddPrices(items, "Ingredient_1", {10});
        AddPrices(items, "Plate_0", {15});
        AddPrices(items, "Plate_1", {3});
        AddPrices(items, "Plate_2", {12});
        kitchen = &engine::SceneFiles::Build(
            engine::ParseXmlFile(GRILLMONT_SOURCE_DIR "/tests/kitchen/TestKitchen.xml", "TestKitchen.xml"), Root());
        // The controller is part of the kitchen's XML, so it can be fetched only after the build.
        controller = level::GamePlayController::Instance.Get();
        Pool("Ingredient_0", kTomato);
        Pool("Ingredient_1", kBread);
        Pool("Plate_0", kPlate);
        Pool("Plate_1", kTray);
        Pool("Plate_2", kWrap);
        Frame();
    }
    void TearDown() override {
        // The pick is static and would outlive the test, so it is dropped while its item still
        // exists.
        DragAndDropItem::ClearPick();
        SavedGameTest::TearDown();
        // Cleared here and not left to the destructor: the pools were created from the templates,
        // which are members and go only after TearDown.
        engine::Pools::Clear();
    }

    // The kind has to be the exact name of a food type, since it is parsed and not stored as text.
    static void AddPrices(data::ItemInfoList& items, const char* kind, std::vector<int> prices) {
        data::ItemInfo info;
        data::FoodTypeData::TryParseExact(kind, info.ItemFoodType);
        info.FirstDetail = std::move(prices);
        items.ItemInfos.push_back(info);
    }
    // Enters one template under its kind in both places that need it: the pool that copies come
    // from and the controller's table, which TemplateOf reads as well. Needs the controller, so it
    // cannot run before the kitchen is built.
    void Pool(const char* kind, const char* xml) {
        templates.push_back(std::make_unique<engine::Template>(kind, engine::ParseXml(xml, kind)));
        engine::Pools::Create(*templates.back(), 6, 8);
        controller->prefabDictinary[kind] = templates.back().get();
    }

    engine::Object& At(const std::string& path) const {
        engine::Object* found = kitchen->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // The path names the cell's root; the component itself may sit on an object below it, as the
    // Cell objects in the templates do.
    template <class T>
    T& Cell(const std::string& root) const {
        return *At(root).FindInChildren<T>(true);
    }
    const engine::Template& TemplateOf(const char* kind) const { return *controller->prefabDictinary.at(kind); }
    // The items lying directly in a cell's root, in child order.
    std::vector<DragAndDropItem*> ItemsIn(const std::string& root) const {
        // Children without an item and those switched off are left out, so an item that has gone
        // back to its pool does not count.
        std::vector<DragAndDropItem*> items;
        const engine::Object& holder = At(root);
        for (size_t i = 0; i < holder.ChildCount(); ++i)
            if (auto* item = DragAndDropItem::GetMainItem(&holder.Child(i)); item && holder.Child(i).ActiveSelf())
                items.push_back(item);
        return items;
    }
    // A new item of a kind, laid into a cell the way a station lays it.
    DragAndDropItem& Lay(const char* kind, const std::string& root) {
        // The copy comes from the kind's pool and may have been used before. What is returned is
        // the item inside it, not the spawned root; tests reach that through RootTransform, for
        // example to see whether it is still active.
        data::FoodTypeData foodType;
        data::FoodTypeData::TryParseExact(kind, foodType);
        engine::Object* spawned = controller->SpawnNewItem(foodType);
        EXPECT_NE(spawned, nullptr);
        Cell<DragAndDropCell>(root).PlaceItemForCells(DragAndDropItem::GetMainItem(spawned));
        return *DragAndDropItem::GetMainItem(spawned);
    }

    // A press and release on the middle of an item, through the hit test.
    void Tap(DragAndDropItem& item) {
        // Input takes pixels, so the item's world position is converted first. Press and release
        // share the one frame that follows, so a tap costs a single frame, which the frame counts
        // in the bin's tests include.
        const glm::vec2 pixel = engine::Screen::ToPixels(item.GetObject().WorldPosition());
        engine::Input::PointerDown(pixel);
        engine::Input::PointerUp(pixel);
        Frame();
    }
    int Earnings() const { return controller->gamePlayData.TotalEarnings(); }

    engine::Object* kitchen = nullptr;
    level::GamePlayController* controller = nullptr;
    data::CommonDataManager* common = nullptr;
    // Held by pointer so that each template keeps its address while the list grows; the
    // controller's table stores those addresses.
    std::vector<std::unique_ptr<engine::Template>> templates;
};

}  // namespace kitchen::testing
