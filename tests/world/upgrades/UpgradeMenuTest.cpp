// The kitchen upgrade menu: what each tab lists and in which order, what progress opens, which
// button a tab opens on, and the badges that count what can be bought.

#include "UpgradeMenuFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "world/upgrades/ShopNotification.h"

namespace world::testing {
namespace {

bool Pressable(const UpgradeObject* button) {
    return button->GetObject().Get<engine::Button>()->interactable;
}

TEST_F(UpgradeMenuTest, TabsListWhatOpensFirstFirstAndDimWhatProgressHasNotOpened) {
    SetProgress(4);  // the fifth level is the last one open
    OpenMenu();
    ShowTab(KitchenUpgrade::Food);
    // Food without an opening level first, then by the level that brings it; plates and the eggs
    // follow their dishes and have no button.
    EXPECT_EQ(ListedKeys(), (std::vector<std::string>{"Food_0", "Drink_0", "Ingredient_0", "Food_1", "SideFood_0",
                                                      "ReadyToServe_0", "BurnablePlate_0"}));
    EXPECT_TRUE(Pressable(Button("Ingredient_0")));  // level 3
    EXPECT_TRUE(Pressable(Button("Food_1")));        // level 5
    EXPECT_FALSE(Pressable(Button("SideFood_0")));   // level 8
    EXPECT_FALSE(Pressable(Button("BurnablePlate_0")));

    ShowTab(KitchenUpgrade::Slot);
    EXPECT_EQ(ListedKeys(), (std::vector<std::string>{"Cooker_0", "PlateSlot_0", "DrinkMachine", "Cooker_1",
                                                      "PlateSlot_1", "Heater", "Fryer_0"}));
    EXPECT_TRUE(Pressable(Button("Cooker_1")));
    EXPECT_FALSE(Pressable(Button("Heater")));

    ShowTab(KitchenUpgrade::Interior);
    EXPECT_EQ(ListedKeys(), (std::vector<std::string>{"CustomerTime_0", "LevelTime_0", "TipAmount_0"}));
    EXPECT_TRUE(box->IsInterior());
    EXPECT_EQ(menuObject->Find("UpgradeWindow")->ActiveSelf(), true);
    ShowTab(KitchenUpgrade::Level);
    EXPECT_FALSE(menuObject->Find("UpgradeWindow")->ActiveSelf());
    EXPECT_TRUE(menuObject->Find("LevelWindow")->ActiveSelf());
}

TEST_F(UpgradeMenuTest, SortKeysPutCookersFirstAmongSlotsThatOpenAtOnce) {
    data::DataManager map;
    map.slotLevelBasedUpgradeMap.emplace()[kitchen::SlotType::Heater] = 8;
    (*map.slotLevelBasedUpgradeMap)[kitchen::SlotType::DrinkMachine] = 0;
    map.levelBasedUpgradeMap.emplace();
    data::FoodTypeData plate, food, drink;
    data::FoodTypeData::TryParseExact("Plate_2", plate);
    data::FoodTypeData::TryParseExact("Food_3", food);
    data::FoodTypeData::TryParseExact("Drink_0", drink);
    struct Case {
        data::UpgradableObject thing;
        int key;
    };
    const Case cases[] = {
        {data::UpgradableObject(kitchen::SlotType::Cooker_1), -1},
        {data::UpgradableObject(kitchen::SlotType::DrinkMachine), 0},
        {data::UpgradableObject(kitchen::SlotType::Heater), 18},
        {data::UpgradableObject(plate), -2},
        {data::UpgradableObject(food), -1},
        {data::UpgradableObject(drink), 0},
        {data::UpgradableObject(data::InteriorItemType::TipAmount_0), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(UpgradeMenu::SortKey(c.thing, map), c.key) << c.thing.GetUpgradeName();
}

TEST_F(UpgradeMenuTest, ATabOpensOnItsFirstThingBelowTheTopLevelAndStarsShowTheLevel) {
    SetLevel("Cooker_0", 4);
    SetLevel("PlateSlot_0", 4);
    SetLevel("DrinkMachine", 3);
    OpenMenu();
    ShowTab(KitchenUpgrade::Slot);
    EXPECT_EQ(menu->SnapToObjectIndex(), 2);
    EXPECT_EQ(menu->SelectionIndex(), 2);
    EXPECT_EQ(box->CurrentUpgradeObject(), Button("DrinkMachine"));
    const auto stars = [&](const std::string& key) {
        int shown = 0;
        engine::Object* group = Button(key)->GetObject().Find("StarGroup");
        for (size_t i = 0; i < group->ChildCount(); ++i) shown += group->Child(i).Find("StarActive")->ActiveSelf();
        return shown;
    };
    EXPECT_EQ(stars("Cooker_0"), 3);
    EXPECT_EQ(stars("DrinkMachine"), 2);
    EXPECT_EQ(stars("Cooker_1"), 0);
}

// Every interior object at the top level leaves no button to open on: the kept choice of a
// longer tab would point past the list, so the first button is chosen.
TEST_F(UpgradeMenuTest, AFullyUpgradedTabOpensOnItsFirstButton) {
    SetLevel("Heater", 1);
    for (const char* key : {"Cooker_0", "PlateSlot_0", "DrinkMachine", "Cooker_1", "PlateSlot_1"}) SetLevel(key, 4);
    for (const char* key : {"CustomerTime_0", "LevelTime_0", "TipAmount_0"}) SetLevel(key, 4);
    OpenMenu();
    ShowTab(KitchenUpgrade::Slot);
    ASSERT_EQ(menu->SnapToObjectIndex(), 5);
    ShowTab(KitchenUpgrade::Interior);
    EXPECT_EQ(menu->SnapToObjectIndex(), 0);
    EXPECT_EQ(box->CurrentUpgradeObject(), Button("CustomerTime_0"));
    EXPECT_TRUE(BoxShows("CompletedCheckImage"));
}

TEST_F(UpgradeMenuTest, BadgesCountAffordableUpgradesOfOpenedThingsAndCapTheirText) {
    engine::Object& badgeHolder = canvas->AddChild("Badge");
    engine::Object& badge = badgeHolder.AddChild("Count");
    badge.AddChild("Text").Add<engine::Text>();
    // Without a level running the badge keeps whatever it showed.
    auto& notification = badgeHolder.Add<ShopNotification>();
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{0, false, ""}, Case{9, true, "9"}, Case{10, true, "9+"}}) {
        ShopNotification::ShowCount(badge, c.count);
        EXPECT_EQ(badge.ActiveSelf(), c.shown) << c.count;
        if (c.shown) {
            EXPECT_EQ(badge.FindInChildren<engine::Text>(true)->GetText(), c.text);
        }
    }
    // Level 5 is open: the badge counts by the index of the last open level, so the pastry
    // (from level 5) waits one more level, and its oven and saucer mat too.
    SetProgress(4);
    SetMoney(250, 0);
    EXPECT_EQ(notification.GetItemInfoNotificationCount(), 3);  // halloumi, tea, tomato: 200, 150, 120
    EXPECT_EQ(notification.GetSlotInfoNotificationCount(), 2);  // ring board and samovar at 250
    SetProgress(5);
    SetMoney(300, 0);
    EXPECT_EQ(notification.GetItemInfoNotificationCount(), 4);
    EXPECT_EQ(notification.GetSlotInfoNotificationCount(), 4);  // grill and pastry's saucer mat at 300
    SetLevel("Food_0", 4);
    EXPECT_EQ(notification.GetItemInfoNotificationCount(), 3);
}

}  // namespace
}  // namespace world::testing
