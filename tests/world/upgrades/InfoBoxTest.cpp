// The info box: what it shows of a thing, what buying charges and records, and the timed interior
// upgrades it starts and finishes.

#include "../../engine/storage/AssetsWithoutMap.h"
#include "../../engine/storage/TempFolder.h"
#include "UpgradeMenuFixture.h"
#include "data/bundles/ParsedAssets.h"
#include "data/upgrades/LevelBasedUpgradeDatas.h"
#include "engine/core/Object.h"
#include "tutorial/menu/FocusMaskManager.h"
#include "world/interior/InteriorMenuScale.h"

namespace world::testing {
namespace {

constexpr const char* kPlaces = "UpgradeInfoArea/FirstRow/Current/Value";
constexpr const char* kNextPlaces = "UpgradeInfoArea/FirstRow/Next/Value";
constexpr const char* kSeconds = "UpgradeInfoArea/SecondRow/Current/Value";
constexpr const char* kNextSeconds = "UpgradeInfoArea/SecondRow/Next/Value";
constexpr const char* kCoinPrice = "ButtonHolder/UpgradeButton/PriceInfoArea/CoinPrice";
constexpr const char* kDiamondPrice = "ButtonHolder/UpgradeButton/PriceInfoArea/DiamondPrice";
constexpr const char* kButtonLabel = "ButtonHolder/UpgradeButton/Label";

TEST_F(UpgradeMenuTest, BuyingASlotChargesItsPriceAndShowsTheNextLevelAtOnce) {
    SetMoney(1000, 20);
    OpenMenu();
    ShowTab(KitchenUpgrade::Slot);
    Choose("Cooker_0");
    EXPECT_EQ(BoxText(kPlaces), "1");
    EXPECT_EQ(BoxText(kNextPlaces), "2");
    EXPECT_EQ(BoxText(kSeconds), "10");
    EXPECT_EQ(BoxText(kNextSeconds), "9");
    EXPECT_EQ(BoxText(kCoinPrice + std::string("/Amount")), "300");
    EXPECT_FALSE(BoxShows(kDiamondPrice));

    box->UpgradeButton();
    Frame();
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(SavedLevel("Cooker_0"), 2);
    EXPECT_EQ(common->dataManager->UpgradeInfo()->UpgradeValues.Find("Cooker_0") != nullptr, true);
    EXPECT_EQ(*common->dataManager->UpgradeInfo()->UpgradeValues.Find("Cooker_0"), 2);
    const data::MapInfo record = SavedMapInfo();
    EXPECT_EQ(record.UpgradedSlotCount, 1);
    EXPECT_EQ(record.SpentCoinsToSlotUpgrade, 300);
    // Two places at levels 2 and 3: the next count is hidden, the time still falls.
    EXPECT_EQ(BoxText(kPlaces), "2");
    EXPECT_FALSE(BoxShows("UpgradeInfoArea/FirstRow/Next"));
    EXPECT_EQ(BoxText(kNextSeconds), "8");
    EXPECT_EQ(BoxText(kCoinPrice + std::string("/Amount")), "800");
    EXPECT_EQ(BoxText(kDiamondPrice + std::string("/Amount")), "10");
    EXPECT_EQ(BoxText("Horizontal/SlotNumberText"), "x2");

    // The last level: the button gives way to the completed mark.
    SetMoney(5000, 50);
    box->UpgradeButton();
    Frame();
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(SavedLevel("Cooker_0"), 4);
    EXPECT_FALSE(BoxShows("ButtonHolder/UpgradeButton"));
    EXPECT_TRUE(BoxShows("CompletedCheckImage"));
    EXPECT_TRUE(BoxShows("Horizontal/FinalUpgradeNotifier"));
    EXPECT_FALSE(BoxShows("UpgradeInfoArea/SecondRow/Next"));
    EXPECT_EQ(SavedMapInfo().SpentCoinsToSlotUpgrade, 300 + 800 + 1800);
    EXPECT_EQ(SavedMapInfo().SpentDiamondsToSlotUpgrade, 10 + 20);
}

TEST_F(UpgradeMenuTest, ShortMoneyChargesNothingAndKeepsTheLevel) {
    OpenMenu();
    ShowTab(KitchenUpgrade::Food);
    SetLevel("Food_0", 2);
    struct Case {
        int coins, diamonds;
    };
    // Level 2 of the halloumi costs 500 coins and 5 diamonds.
    for (const Case c : {Case{499, 5}, Case{500, 4}, Case{0, 0}}) {
        SetMoney(c.coins, c.diamonds);
        Buy("Food_0");
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Diamonds(), c.diamonds);
        EXPECT_EQ(SavedLevel("Food_0"), 2);
    }
    EXPECT_EQ(SavedMapInfo().UpgradedItemCount, 0);
}

TEST_F(UpgradeMenuTest, ShowingADishBringsWhatGoesWithItToItsLevel) {
    OpenMenu();
    ShowTab(KitchenUpgrade::Food);
    SetLevel("Food_0", 3);
    Choose("Food_0");
    EXPECT_EQ(SavedLevel("Plate_0"), 3);
    EXPECT_EQ(BoxText(kPlaces), "15");  // the halloumi's price at level 3
    EXPECT_EQ(BoxText(kNextPlaces), "18");
    EXPECT_FALSE(BoxShows("UpgradeInfoArea/SecondRow"));
    EXPECT_FALSE(BoxShows("Horizontal/SlotNumberText"));
}

// The wall clock's upgrade takes 600 s at its first level and the chairs' 300 s.
TEST_F(UpgradeMenuTest, AnInteriorUpgradeIsPaidAtItsStartAndAppliedOnceItsTimeIsOver) {
    SetMoney(2000, 20);
    OpenMenu();
    ShowTab(KitchenUpgrade::Interior);
    Choose("CustomerTime_0");
    EXPECT_EQ(BoxText(kPlaces), "1");  // bonuses count from 1 at the first level
    EXPECT_EQ(BoxText(kNextPlaces), "3");
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_TRUE(InteriorVisualsController::DoesActiveUpgObjectsContain(kFerry, "CustomerTime_0"));
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 1);
    EXPECT_TRUE(BoxShows("UpgradeInfoArea/TimerInterior"));
    EXPECT_EQ(BoxText(kButtonLabel), "Finish now");
    EXPECT_EQ(box->NeededDiamond(), 4);  // 300 s left: one diamond per started 90 s
    EXPECT_FALSE(BoxShows(kCoinPrice));
    EXPECT_EQ(BoxText(kDiamondPrice + std::string("/Amount")), "4");

    Seconds(301);
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 2);
    EXPECT_FALSE(InteriorVisualsController::DoesActiveUpgObjectsContain(kFerry, "CustomerTime_0"));
    const data::MapInfo record = SavedMapInfo();
    EXPECT_EQ(record.UpgradedInteriorCount, 1);
    EXPECT_EQ(record.SpentCoinsToInteriorUpgrade, 500);
    EXPECT_EQ(record.SpentDiamondsToInteriorUpgrade, 5);
    // The box shows the next level's price again, not the finish price of the ended upgrade.
    EXPECT_EQ(BoxText(kButtonLabel), "Upgrade");
    EXPECT_EQ(BoxText(kCoinPrice + std::string("/Amount")), "1200");
    EXPECT_EQ(box->CurrentCoinCost(), 1200);
    EXPECT_EQ(box->CurrentDiamondCost(), 15);
    // And the current map's data, which the next level reads, has the new level.
    data::LevelBasedUpgradeDatas bonuses;
    bonuses.UpgradeDatas();
    EXPECT_EQ(bonuses.CustomerWaitingTimeUpg(), 2);
}

TEST_F(UpgradeMenuTest, FinishingEarlyChargesTheDiamondsLeftAndTheWaitThenDoesNothing) {
    SetMoney(2000, 20);
    OpenMenu();
    ShowTab(KitchenUpgrade::Interior);
    Buy("LevelTime_0");  // 600 coins, 5 diamonds, 600 s
    Seconds(100);
    box->UpgradeButton();  // 500 s left: 6 diamonds
    Frame();
    EXPECT_EQ(Diamonds(), 20 - 5 - 6);
    EXPECT_EQ(SavedLevel("LevelTime_0"), 2);
    Seconds(501);
    EXPECT_EQ(SavedLevel("LevelTime_0"), 2);
    const data::MapInfo record = SavedMapInfo();
    EXPECT_EQ(record.UpgradedInteriorCount, 1);
    EXPECT_EQ(record.SpentDiamondsToInteriorUpgrade, 11);
    EXPECT_EQ(record.SpentCoinsToInteriorUpgrade, 600);
}

// Entries saved before the app closed: overdue ones are applied at the start, once each, and
// the others go on waiting for what is left.
TEST_F(UpgradeMenuTest, TimeAwayFinishesOverdueUpgradesOnceAndShortensTheOthers) {
    const engine::Date now = engine::Clock::Now();
    ActiveUpgrades running;
    running.Add(data::SavedUpgradeObject(kFerry, "LevelTime_0"), now - std::chrono::seconds(700));
    // Long enough for its next level too: it must still rise only once.
    running.Add(data::SavedUpgradeObject(kFerry, "TipAmount_0"), now - std::chrono::hours(2));
    running.Add(data::SavedUpgradeObject(kFerry, "CustomerTime_0"), now - std::chrono::seconds(200));
    data::SaveManager::SaveTheObject(data::SaveManager::kInteriorUpgradeActiveObjects, running);
    OpenMenu();
    EXPECT_EQ(SavedLevel("LevelTime_0"), 2);
    EXPECT_EQ(SavedLevel("TipAmount_0"), 2);
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 1);
    EXPECT_EQ(SavedMapInfo().UpgradedInteriorCount, 2);
    EXPECT_EQ(InteriorVisualsController::SavedRecord()->Count(), 1u);
    data::LevelBasedUpgradeDatas bonuses;
    bonuses.UpgradeDatas();
    EXPECT_EQ(bonuses.LevelTimeUpg(), 3);
    EXPECT_EQ(bonuses.TipAmountUpg(), 5);

    ShowTab(KitchenUpgrade::Interior);
    Choose("CustomerTime_0");
    EXPECT_EQ(box->NeededDiamond(), 2);  // 100 s left
    Seconds(99);
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 1);
    Seconds(2);
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 2);
    EXPECT_EQ(SavedMapInfo().UpgradedInteriorCount, 3);
}

TEST_F(UpgradeMenuTest, EntriesOfAMapNotHereYetOrOfAnUnknownObjectWait) {
    testing_support::TempFolder game{"upgrade-menu-before-map-2"};
    engine::Assets::SetRoot(testing_support::LinkAssetsWithoutMap(game.Path(), "Map02"));
    data::ParsedAssets::Clear();
    const engine::Date past = engine::Clock::Now() - std::chrono::hours(10);
    ActiveUpgrades running;
    running.Add(data::SavedUpgradeObject(2, "LevelTime_0"), past);
    running.Add(data::SavedUpgradeObject(kFerry, "Sofa_3"), past);
    data::SaveManager::SaveTheObject(data::SaveManager::kInteriorUpgradeActiveObjects, running);
    OpenMenu();
    Seconds(1);
    EXPECT_EQ(InteriorVisualsController::SavedRecord()->Count(), 2u);
    EXPECT_FALSE(data::SaveManager::GetMapUpgradeInfo(data::MapId::Text(2)).has_value());
}

TEST(InteriorSumsTest, FinishPriceAndMenuFit) {
    struct Price {
        double secondsLeft;
        int diamonds;
    };
    for (const Price p : {Price{300, 4}, Price{90, 1}, Price{91, 2}, Price{1, 1}})
        EXPECT_EQ(InfoBox::DiamondsToFinish(p.secondsLeft), p.diamonds) << p.secondsLeft;
    struct Fit {
        float ratio, scale, y;
    };
    for (const Fit f : {Fit{2.2f, 0.82f, 15}, Fit{1.95f, 0.82f, 15}, Fit{1.5f, 0.8f, 15}, Fit{1.33f, 0.75f, 20}}) {
        const auto fit = InteriorMenuScale::FitFor(f.ratio);
        EXPECT_FLOAT_EQ(fit.scale.x, f.scale) << f.ratio;
        EXPECT_FLOAT_EQ(fit.scale.z, 0.8f);
        EXPECT_FLOAT_EQ(fit.position.y, f.y) << f.ratio;
    }
}

}  // namespace
}  // namespace world::testing

namespace world::testing {
namespace {

constexpr const char* kRemoteConfiguration = R"(
<Object name="RemoteConfiguration"><RemoteConfigContainer/>
  <Object name="general"><RemoteConfigIntegrator configType="GeneralConfig" configKey="general"/></Object>
</Object>)";

// The menu tutorial of the upgrade tabs runs: the level menu's guided buttons are collected.
class MenuTutorialUpgradeTest : public UpgradeMenuTest {
protected:
    void SetUp() override {
        UpgradeMenuTest::SetUp();
        engine::SceneFiles::Build(engine::ParseXml(kRemoteConfiguration, "remote"), Root());
        Frame();
        OpenMenu();
        canvas->Add<tutorial::FocusMaskManager>();
        Frame();
        ASSERT_TRUE(tutorial::FocusMaskManager::Continues("Interior"));
    }
};

TEST_F(MenuTutorialUpgradeTest, UpgradesOfTheWalkAreFreeAndCountAsCostingNothing) {
    SetMoney(1000, 10);
    ShowTab(KitchenUpgrade::Slot);
    Choose("Cooker_0");
    EXPECT_EQ(BoxText(kCoinPrice + std::string("/Amount")), "FREE");
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(SavedLevel("Cooker_0"), 2);
    // The walk gives one level: the next shows its price, while the tutorial still dims the button.
    EXPECT_NE(BoxText(kCoinPrice + std::string("/Amount")), "FREE");

    // The chairs take three seconds, and finishing them early reads and costs nothing either.
    ShowTab(KitchenUpgrade::Interior);
    Choose("CustomerTime_0");
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(BoxText(kDiamondPrice + std::string("/Amount")), "FREE");
    EXPECT_EQ(box->NeededDiamond(), 1);
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 2);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Diamonds(), 10);
    const data::MapInfo record = SavedMapInfo();
    EXPECT_EQ(record.UpgradedSlotCount + record.UpgradedInteriorCount, 2);
    EXPECT_EQ(record.SpentCoinsToSlotUpgrade + record.SpentDiamondsToSlotUpgrade + record.SpentCoinsToInteriorUpgrade +
                  record.SpentDiamondsToInteriorUpgrade,
              0);
}

// A lesson that has moved past its upgrade step, or one that has not reached it, frees nothing:
// only the step that points at the upgrade button does.
TEST_F(MenuTutorialUpgradeTest, OnlyTheStepThatPointsAtTheUpgradeButtonIsFree) {
    data::SaveManager::SetTutorialButtonIndex("Slot", 1);
    SetMoney(1000, 10);
    ShowTab(KitchenUpgrade::Slot);
    Choose("Cooker_0");
    EXPECT_EQ(BoxText(kCoinPrice + std::string("/Amount")), "300");
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(SavedLevel("Cooker_0"), 2);

    ShowTab(KitchenUpgrade::Food);
    Choose("Food_0");
    EXPECT_EQ(BoxText(kCoinPrice + std::string("/Amount")), "FREE");
    box->UpgradeButton();
    Frame();
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(SavedLevel("Food_0"), 2);

    // The decor lesson's build, once it has left its upgrade step, takes its full time.
    data::SaveManager::SetTutorialButtonIndex("Interior", 1);
    ShowTab(KitchenUpgrade::Interior);
    Choose("CustomerTime_0");
    box->UpgradeButton();
    Seconds(4);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(SavedLevel("CustomerTime_0"), 1);
}

TEST_F(MenuTutorialUpgradeTest, TheTutorialsInteriorUpgradeEndsByItselfAfterThreeSeconds) {
    ShowTab(KitchenUpgrade::Interior);
    Choose("LevelTime_0");
    box->UpgradeButton();
    Seconds(2.5);
    EXPECT_EQ(SavedLevel("LevelTime_0"), 1);
    Seconds(1);
    EXPECT_EQ(SavedLevel("LevelTime_0"), 2);
}

}  // namespace
}  // namespace world::testing
