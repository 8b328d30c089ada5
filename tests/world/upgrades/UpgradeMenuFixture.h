#pragma once
// The main menu's upgrade screen as the game ships it, over the Morning Ferry's real tables and a
// fresh save, with the timed interior upgrades' controller beside it and a wall clock that moves
// only when told.

#include <string>

#include "../../shell/SavedGameFixture.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "data/records/LevelUnlockInfo.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "world/interior/InteriorVisualsController.h"
#include "world/upgrades/InfoBox.h"
#include "world/upgrades/UpgradeMenuKitchen.h"
#include "world/upgrades/UpgradeObject.h"

namespace world::testing {

inline constexpr int kFerry = 1;

class UpgradeMenuTest : public shell::testing::SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Clock::SetVirtual(*engine::Date::ParseIso("2026-03-01T12:00:00"));
        data::SaveManager::Init();
        common = &Root().AddChild("Data").Add<data::CommonDataManager>();
        Frame();
        SetProgress(0);
        canvas = &Root().AddChild("MenuCanvas");
        canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        engine::Pools::Clear();
        engine::Clock::UseReal();
        SavedGameTest::TearDown();
    }

    // The screen and the controller, as the main menu scene has them; the screen is left showing.
    void OpenMenu() {
        menuObject =
            &engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/Menus/LevelMenu"), *canvas);
        controller = &canvas->AddChild("InteriorUpgrades").Add<InteriorVisualsController>();
        Frame();
        menu = menuObject->Get<UpgradeMenuKitchen>();
        box = menu->InfoBox();
    }
    void ShowTab(KitchenUpgrade tab) {
        menu->ActivateToggle(tab);
        Frame(2);
    }

    // Stars on the first `passed` levels of the Morning Ferry, saved, and its data read again.
    void SetProgress(int passed) {
        data::LevelUnlockInfo stars(40);
        for (int i = 0; i < passed; ++i) stars.LevelStars[static_cast<size_t>(i)] = 1;
        data::SaveManager::SaveLevelUnlockInfo(data::MapId::Text(kFerry), stars);
        common->SetDataManager(kFerry);
    }
    void SetLevel(const std::string& key, int level) {
        auto record = data::SaveManager::GetMapUpgradeInfo(data::MapId::Text(kFerry)).value();
        record.UpgradeValues[key] = level;
        data::SaveManager::SaveMapUpgradeInfo(data::MapId::Text(kFerry), record);
        common->dataManager->upgradeInfo = record;
    }
    static int SavedLevel(const std::string& key) {
        const auto record = data::SaveManager::GetMapUpgradeInfo(data::MapId::Text(kFerry));
        const int* level = record ? record->UpgradeValues.Find(key) : nullptr;
        return level ? *level : 0;
    }
    static data::MapInfo SavedMapInfo() {
        return data::SaveManager::GetMapInfo(data::MapId::Text(kFerry), data::SaveManager::kMapInfoVersion).value();
    }
    static void SetMoney(int coins, int diamonds) {
        data::SaveManager::SetMoneyCount(data::MoneyType::Coin, coins);
        data::SaveManager::SetMoneyCount(data::MoneyType::Diamond, diamonds);
    }
    static int Coins() { return data::SaveManager::GetMoneyCount(data::MoneyType::Coin); }
    static int Diamonds() { return data::SaveManager::GetMoneyCount(data::MoneyType::Diamond); }

    // The list's button for an upgrade key, or none.
    UpgradeObject* Button(const std::string& key) const {
        for (const auto& button : menu->UpgradeObjects())
            if (button && button->UpgradableObject().GetUpgradeName() == key) return button.Get();
        return nullptr;
    }
    std::vector<std::string> ListedKeys() const {
        std::vector<std::string> keys;
        for (const auto& button : menu->UpgradeObjects()) keys.push_back(button->UpgradableObject().GetUpgradeName());
        return keys;
    }
    // Presses a button of the list, then the box's upgrade button.
    void Choose(const std::string& key) {
        UpgradeObject* button = Button(key);
        ASSERT_NE(button, nullptr) << key;
        menu->OnValueChanged(static_cast<int>(std::find_if(menu->UpgradeObjects().begin(), menu->UpgradeObjects().end(),
                                                           [&](const auto& b) { return b.Get() == button; }) -
                                              menu->UpgradeObjects().begin()));
        Frame();
    }
    void Buy(const std::string& key) {
        Choose(key);
        box->UpgradeButton();
        Frame();
    }

    // What the box shows: an object below it by path, and whether it shows.
    engine::Object& BoxPart(const std::string& path) const {
        engine::Object* found = box->GetObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool BoxShows(const std::string& path) const { return BoxPart(path).ActiveInHierarchy(); }
    std::string BoxText(const std::string& path) const { return BoxPart(path).Get<engine::Text>()->GetText(); }

    data::CommonDataManager* common = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* menuObject = nullptr;
    UpgradeMenuKitchen* menu = nullptr;
    InfoBox* box = nullptr;
    InteriorVisualsController* controller = nullptr;
};

}  // namespace world::testing
