#include "StationFixture.h"
#include "engine/animation/AnimatorController.h"
#include "kitchen/core/ItemFinder.h"
#include "kitchen/core/PlateItem.h"
#include "kitchen/plates/PlateCell.h"
#include "kitchen/stations/PouringCezve.h"

namespace kitchen::testing {
namespace {

// A cup that coffee is poured into, and the coffee, whose mark shows where the pour ends.
constexpr const char* kCup = R"(
<Object name="Cup 1" pos="0 -200" size="120 120">
  <Object name="Cell" size="120 120"><Image/><PlateCell cellType="DropOnly"/></Object>
  <Object name="Item" size="120 120"><Image/><PlateItem initialFoodTypeID="Plate_3" isMainItem="true"/></Object>
  <Object name="Locations" size="120 120">
    <LocationHolderManager/>
    <Object name="Coffee" size="80 80"><LocationHolder acceptedTypeDatas="Drink_1"/></Object>
  </Object>
  <Object name="Pot" size="100 100"><Animator/><PouringCezve/>
    <Object name="Pouring" size="80 80"><Image/><AnimatedObjectFinder/></Object>
  </Object>
</Object>)";
constexpr const char* kCoffee = R"(
<Object name="Coffee 1" size="80 80">
  <Object name="Item" size="80 80"><Image sprite="ferry/tea-full"/><SpriteChangableItem initialFoodTypeID="Drink_1"/></Object>
  <Object name="Mark" size="80 80"><Image/><ItemFinder/></Object>
</Object>)";
// A pour that plays at twice the speed: half a second.
constexpr const char* kPour = R"(<Controller><Bool name="canPour"/><Layer name="Base" default="pour">
  <State name="pour" speed="2"><Clip length="1"/></State></Layer></Controller>)";

class PouringTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        Pool("Plate_3", kCup);
        Pool("Drink_1", kCoffee);
    }
    // A cup from the pool with a coffee laid in it, as an order is made up.
    engine::Object& FilledCup() {
        engine::Object* cup = controller->SpawnNewItem(Kind("Plate_3"));
        cup->Find("Pot")->Get<engine::Animator>()->SetController(
            engine::AnimatorController::Parse(engine::ParseXml(kPour, "pour"), "Animations/Pour"));
        auto& coffee = Spawn("Drink_1");
        EXPECT_TRUE(cup->FindInChildren<PlateCell>()->PlaceTheItem(&coffee, false));
        return *cup;
    }
    static float MarkAlpha(engine::Object& cup) {
        return cup.FindInChildren<ItemFinder>()->GetObject().Get<engine::Image>()->color.a;
    }
};

TEST_F(PouringTest, APourHidesTheCoffeeUntilItEndsAndPlaysOncePerUse) {
    const engine::Object* first = nullptr;
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        engine::Object& cup = FilledCup();
        if (use == 0) first = &cup;
        EXPECT_EQ(&cup, first);  // the second use is the same cup, back out of its pool
        auto& pot = *cup.FindInChildren<PouringCezve>();
        pot.CheckAndPlayAnimCoroutine();
        EXPECT_EQ(MarkAlpha(cup), 0);
        EXPECT_TRUE(cup.Find("Pot/Pouring")->ActiveSelf());
        Seconds(0.45);
        EXPECT_EQ(MarkAlpha(cup), 0);
        Seconds(0.1);
        EXPECT_EQ(MarkAlpha(cup), 1);
        EXPECT_FALSE(cup.Find("Pot/Pouring")->ActiveSelf());
        pot.CheckAndPlayAnimCoroutine();  // once per use
        EXPECT_EQ(MarkAlpha(cup), 1);
        cup.FindInChildren<PlateItem>()->RemoveTheItem();
        Frame();
    }
}

}  // namespace
}  // namespace kitchen::testing
