/*
 * Follows a customer at one seat from the call to the walk out. Patience runs down while the
 * customer waits, served dishes are matched against the order and refill it, and the money gathers
 * at the tip spot until the customer leaves and the tip is taken. That last step books the
 * earnings in the play's figures. Other tests cover time running out in mid flight, a seat that
 * can't get a customer, the like marker and the daily missions.
 */
#include "level/customers/CustomerCell.h"

#include "SeatFixture.h"
#include "data/records/MissionList.h"
#include "data/save/SaveManager.h"
#include "meta/missions/MissionManager.h"

using level::CustomerCell;
using level::testing::SeatTest;
using State = CustomerCell::StateOfTheCustomer;

namespace {

TEST_F(SeatTest, AnIgnoredCustomerIsAnnoyedAtHalfPatienceAngryAtAQuarterAndLeavesAtNone) {
    SeatCustomer(Order({"Drink_0"}));
    ASSERT_EQ(seat->CustomerWaitingTime(), 24);
    // With 24 s of patience, half is gone at 12 s and three quarters at 18 s. The marks lie 0.1 s
    // on either side of those limits and just before the end.
    const struct {
        double at;  // seconds since sitting down
        int mood;
    } marks[] = {{11.9, 0}, {12.1, 1}, {17.9, 1}, {18.1, 2}, {23.9, 2}};
    double now = 0;
    for (const auto& mark : marks) {
        // The marks are absolute times, so each round advances by the difference from the last
        // one.
        Seconds(mark.at - now);
        now = mark.at;
        EXPECT_EQ(Mood(), mark.mood) << "at " << mark.at << " s";
        EXPECT_EQ(seat->CustomerState(), State::Waiting) << "at " << mark.at << " s";
    }
    // This takes the wait to 24.1 s, just past the end of patience.
    Seconds(0.2);
    EXPECT_EQ(seat->CustomerState(), State::Leaving);
    EXPECT_FALSE(tip->IsActive()) << "nothing served, nothing to pay";
    Seconds(1.2);
    EXPECT_TRUE(seat->IsCellAvailable()) << "free as soon as the walk out ends";
}

TEST_F(SeatTest, EachDishRefillsAQuarterAndTheLastSendsAHappyCustomerHomeWithATip) {
    SeatCustomer(Order({"Drink_0", "SideFood_0"}));
    Seconds(2);  // about 22 of 24 seconds left
    EXPECT_FALSE(Serve("SideFood_1", 10)) << "nobody ordered it";
    // Pick() records the dish in static fields, so the refused one is cleared before another is
    // picked.
    kitchen::DragAndDropItem::ClearPick();
    EXPECT_TRUE(Serve("Drink_0", 50));
    // About 22 s were left and a quarter of 24 is 6, so without the cap this would read 28.
    EXPECT_FLOAT_EQ(seat->WaitingTimeLeft(), 24) << "a refill never goes above full";
    EXPECT_EQ(tip->InGameEarnings(), 50);
    EXPECT_EQ(Figures().OrdersServed(), 1);
    Seconds(1);
    EXPECT_EQ(seat->CustomerState(), State::Waiting);
    EXPECT_TRUE(Serve("SideFood_0", 30));
    Seconds(0.8);
    EXPECT_EQ(seat->CustomerState(), State::Leaving);
    EXPECT_EQ(Figures().CustomersServed(), 1);
    EXPECT_EQ(Figures().HappyCustomers(), 1);
    ASSERT_TRUE(tip->IsActive());
    EXPECT_EQ(tip->LastActivatedTipId(), 2);
    EXPECT_EQ(tip->TipEarnings(), 23);  // ceil(0.14 x 2 x 80)
    Seconds(0.6);
    EXPECT_FALSE(tip->IsActive()) << "taken by itself";
    // 50 + 30 for the dishes plus the tip of 23. Nothing taps the tip here; it pays out when its
    // own time is up.
    EXPECT_EQ(Figures().TotalEarnings(), 103);
    Seconds(1.5);
    EXPECT_TRUE(seat->IsCellAvailable());
}

TEST_F(SeatTest, ACustomerWhosePatienceRunsOutLeavesTheMoneyOfWhatWasServedWithoutATip) {
    SeatCustomer(Order({"Drink_0", "SideFood_0"}));
    EXPECT_TRUE(Serve("Drink_0", 40));
    // The dish was served straight after sitting down, when patience was almost full, so the
    // refill adds next to nothing and 25 s outlasts it.
    Seconds(25);
    EXPECT_NE(seat->CustomerState(), State::Waiting);
    // One of two dishes arrived, so the customer doesn't count as served although the 40 is still
    // paid.
    EXPECT_EQ(Figures().CustomersServed(), 0);
    EXPECT_EQ(Figures().TotalEarnings(), 40) << "the order money, and a tip of 0";
}

TEST_F(SeatTest, TimeUpPricesATipThatIsAlreadyWaitingOnlyOnce) {
    Figures().isDoublePriceEnabled = true;
    SeatCustomer(Order({"Drink_0"}));
    EXPECT_TRUE(Serve("Drink_0", 50));
    Seconds(0.8);
    ASSERT_TRUE(tip->IsActive());
    // The doubling is already in the amount once the tip waits: 50 has become 100, and the tip on
    // it is 0.14 x 2 x 100 = 28.
    EXPECT_EQ(tip->InGameEarnings(), 100);
    // Time runs out before the tip is taken: every occupied seat is sent away, then its tip taken.
    seat->WalkCustomerOutOfTheScene();
    tip->TakeTheTip();
    EXPECT_EQ(Figures().TotalEarnings(), 128) << "double the order money and the tip on it, once";
}

TEST_F(SeatTest, ADishStillFlyingWhenTheCustomerIsSentAwayCountsOnlyACompletedOrder) {
    struct Case {
        std::vector<const char*> served;
        int customersServed;
    };
    for (const Case& c : {Case{{"Drink_0"}, 0}, Case{{"Drink_0", "SideFood_0"}, 1}}) {
        SeatCustomer(Order({"Drink_0", "SideFood_0"}));
        // Both cases use the same seat and the same figures, so the count is compared with its
        // value before the round.
        const int before = Figures().CustomersServed();
        for (const char* kind : c.served) EXPECT_TRUE(Serve(kind, 10));
        seat->WalkCustomerOutOfTheScene();  // time is up while the dishes fly
        // Kept from the moment of sending away, because the dishes landing during the next second
        // must not put the customer back to waiting.
        const State leaving = seat->CustomerState();
        Seconds(1);
        EXPECT_EQ(Figures().CustomersServed() - before, c.customersServed) << c.served.size() << " served";
        EXPECT_NE(seat->CustomerState(), State::Waiting);
        EXPECT_EQ(leaving, State::Leaving);
        // Taking the tip and allowing two seconds for the walk out frees the seat for the next
        // case.
        tip->TakeTheTip();
        Seconds(2);
        ASSERT_TRUE(seat->IsCellAvailable());
    }
}

TEST_F(SeatTest, OrderCopiesAreTheCustomersInLayoutOrderAndTakeNoTaps) {
    SeatCustomer(Order({"Drink_0", "SideFood_0", "Drink_0"}));
    const auto& copies = seat->GetExpectedItems();
    ASSERT_EQ(copies.size(), 3u);
    for (const auto& copy : copies) {
        EXPECT_TRUE(copy->IsOnCustomer());
        // A copy may have no hit image at all; if it has one, it must not catch taps meant for the
        // seat below.
        EXPECT_FALSE(copy->HitImage() && copy->HitImage()->raycastTarget);
        EXPECT_TRUE(copy->RootTransform()->IsChildOf(*seat->RootTransform()->Find("OrderBox/DropArea")));
    }
    // Two equal dishes are taken one after the other, each by the first copy that matches.
    EXPECT_TRUE(Serve("Drink_0", 10));
    EXPECT_EQ(seat->GetExpectedItems().size(), 2u);
    // Taking the first drink from drink, side dish, drink leaves side dish, drink, so the side
    // dish moves to the front.
    EXPECT_EQ(seat->GetExpectedItems()[0]->CurrentTypeID(), Kind("SideFood_0"));
    EXPECT_TRUE(Serve("Drink_0", 10));
    EXPECT_FALSE(Serve("Drink_0", 10)) << "no third drink was ordered";
}

TEST_F(SeatTest, ACallFindsACustomerWhenEveryTemplateIsBusyAndAFailedOneFreesTheSeat) {
    auto& used = controller->UsedPrefabIndexes();
    // With each template index marked as used there is no unused customer left to choose, and the
    // call must still bring one.
    for (int i = 0; i < static_cast<int>(controller->CustomerPrefabs().size()); ++i) used.push_back(i);
    seat->CallNewCustomer(Order({"Drink_0"}));
    EXPECT_TRUE(seat->CurrentCustomer());
    EXPECT_EQ(seat->CustomerState(), State::Entrance);

    seat->WalkCustomerOutOfTheScene();
    Seconds(3);  // out from where it stood, at most across the counter
    ASSERT_TRUE(seat->IsCellAvailable());
    controller->customerPrefabs.clear();
    // With no templates the call fails. The seat must not stay reserved, or it would count as
    // occupied for good.
    seat->CallNewCustomer(Order({"Drink_0"}));
    EXPECT_TRUE(seat->IsCellAvailable()) << "nobody can come, so the level must still be able to end";
}

TEST_F(SeatTest, OnALikesLevelTheMarkerShrinksAtHalfPatienceAndComesBackWithADish) {
    engine::Object* likes = seat->RootTransform()->Find("OrderBox/LikeGoalObject");
    engine::Object* marker = likes->Find("LikeGoalAnimParent");
    level::GamePlayController::OnGameStart.Raise();
    EXPECT_FALSE(likes->ActiveSelf()) << "a coin level shows no like marker";

    level::TargetGroup goals;
    goals.target = level::MainTarget::Like;
    controller->SetTarget(goals);
    // Whether the marker shows is settled when the start notice arrives, so the new goal has to be
    // set before the notice is raised again.
    level::GamePlayController::OnGameStart.Raise();
    ASSERT_TRUE(likes->ActiveSelf());
    SeatCustomer(Order({"Drink_0", "SideFood_0"}));
    EXPECT_TRUE(marker->ActiveSelf());
    Seconds(13);
    // The marker is hidden by its scale, not switched off, so the test looks at the scale.
    EXPECT_FLOAT_EQ(marker->GetTransform().scale.x, 0) << "annoyed customers give no like";
    EXPECT_TRUE(Serve("Drink_0", 10));
    Seconds(1);
    // About 11 s were left and the dish adds 6, which makes 17 of 24: above half again, so the
    // marker grows back.
    EXPECT_FLOAT_EQ(marker->GetTransform().scale.x, 1);
}

TEST_F(SeatTest, EachServedDishCountsForTheDailyMissionOfItsKind) {
    auto& missions = scene.Root().AddChild("Missions").Add<meta::MissionManager>();
    const std::vector<std::string> keys = {"serve_drink", "serve_food", "serve_ingredient"};
    auto& slots = missions.Missions().achievements;
    // The loop below writes one slot per key, so the mission list must have exactly three.
    ASSERT_EQ(slots.size(), keys.size());
    for (size_t slot = 0; slot < keys.size(); ++slot) {
        slots[slot].key = keys[slot];
        slots[slot].currentValue = 0;
        // A goal of 10 is far above the single dish served per kind, so no mission completes
        // during the test.
        slots[slot].requiredValues.assign(7, 10);
    }
    // The fixture only prepares drinks and side dishes; a main dish needs its own template and
    // pool before it can be picked.
    AddDishKind("Food_0");
    SeatCustomer(Order({"Drink_0", "Food_0", "SideFood_0"}));
    EXPECT_TRUE(Serve("Drink_0", 10));
    EXPECT_TRUE(Serve("Food_0", 10));
    EXPECT_TRUE(Serve("SideFood_0", 10));
    EXPECT_EQ(slots[0].currentValue, 1);
    EXPECT_EQ(slots[1].currentValue, 1);
    EXPECT_EQ(slots[2].currentValue, 1) << "a side dish counts as an ingredient";
    // Reads the list back from the save and not from the manager, to prove that the count has been
    // written.
    const auto saved = data::SaveManager::GetTheObject<data::MissionList>(data::SaveManager::kDailyMissionList);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->achievements[0].currentValue, 1) << "each report is saved at once";
}

}  // namespace
