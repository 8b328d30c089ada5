#pragma once
// A customer seat: one customer at a time walks in, orders, waits, is served, pays and leaves.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "kitchen/core/DragAndDropCell.h"
#include "level/CustomerData.h"
#include "level/TargetGroup.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace kitchen {
class DragAndDropItem;
class PlateCell;
}  // namespace kitchen

namespace level {

class ComboBar;
class ComboTime;
class Customer;
class TimeBar;
class TipCell;
enum class Direction;

// A drop target of the kitchen: served items are offered to the seats, least patient first, and
// a seat takes one that equals a copy still waiting in its order bubble. The level controller
// calls customers to free seats and sends them home when time is up. Patience runs down in steps
// of a tenth of a second of game time, through happy, annoyed and angry; each serve refills a
// quarter of it, raises the combo and adds the item's price to the seat's tip spot. The seat is
// free again once its customer has walked out and the tip has been taken.
class CustomerCell : public kitchen::DragAndDropCell {
public:
    // The bubble that shows the seated guest's order; hidden while the seat is empty.
    engine::Object* OrderBox() const { return orderBox.Get(); }
    enum class StateOfTheCustomer { ReadyToCreate, Entrance, Waiting, Leaving, Left };

    static constexpr const char* kComboSystemPath = "MenuCanvas/GameMenu/ButtonHolder/CoinContainer/ComboSystem";
    static constexpr const char* kComboTemplate = "Prefabs/Combo";
    static constexpr int kDefaultWaitingTime = 24;
    static constexpr float kStep = 0.1f;
    static constexpr float kRefillOnServe = 0.25f;
    // Order, customer and like tokens fly one at a time to the goal icon.
    static constexpr float kTokenFlightSeconds = 1.0f;
    static constexpr float kTokenGapSeconds = 0.25f;
    // Shares of the full patience below which a customer is annoyed, then angry.
    static constexpr float kAnnoyedBelow = 0.5f;
    static constexpr float kAngryBelow = 0.25f;
    // Above this share a leaving customer is happy and tips the most.
    static constexpr float kHappyAbove = 0.75f;
    // A fifth of the screen's width a second.
    static constexpr float kWalkScreenShare = 0.2f;

    static void Describe(engine::Fields<CustomerCell>& fields);

    // The level controller's side.
    bool IsCellAvailable() const { return customerState == StateOfTheCustomer::ReadyToCreate; }
    void CallNewCustomer(const CustomerData& customerData);
    void WalkCustomerOutOfTheScene();
    void UpgradeWaitTimeAndTipAmount(int customerTimeUpg, int tipAmountUpg, int changeOnBaseWaitCustomerTime);
    // Patience left in seconds; -1 while no customer waits, so free seats sort first.
    float WaitingTimeLeft() const { return waitingTimeLeft; }
    const CustomerData& CurrentCustomerData() const { return currentCustomerData; }
    int CustomerWaitingTime() const { return customerWaitingTime; }

    // The tutorial's side: who sits here and what they still want.
    StateOfTheCustomer CustomerState() const { return customerState; }
    const std::vector<engine::Ref<kitchen::DragAndDropItem>>& GetExpectedItems() const { return expectedItems; }
    Customer* CurrentCustomer() const { return customer.Get(); }

    // The tip spot calls this once its tip has been taken.
    void ChangeCellAvailabilityFromTip();
    void ChangeCellAvailability(bool condition);
    void IncreaseCustomerWaitingTime(float multiplier);

    // The kitchen's side.
    bool PlaceItemForCells(kitchen::DragAndDropItem* draggedItem) override;
    void OnPointerEnterScaleJobs() override;
    void StartOrEndTutorial(data::FoodTypeData foodType, kitchen::SlotType tutorialSlot, bool condition) override;

    // A bobbing of a figure: `stepCount` cycles of up, back, down, back over `time` seconds.
    void StartAnimationOfTheCustomerSprites(int stepCount, float time, float jumpAmount,
                                            engine::Object* instantiatedObjectSprites);

    // Paired by the level controller when it wakes.
    engine::Ref<TipCell> tipCell;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    virtual engine::Routine StartWaitingEnum();

private:
    // Level notices.
    void SetActivationofLikeGoalObject();
    void ResetTheCellDirectly();
    void AddCustomerWaitingTime();

    // Calling and walking.
    void CreateNewCustomer();
    int DrawTemplateIndex() const;
    void PlaceInCreationArea();
    engine::Routine CreateCustomerInCreationArea();
    void StartWaiting();
    void StopWaiting();
    engine::Routine StartMovementOfCustomer();
    engine::Routine MoveTheCustomer(engine::Ref<engine::Object> walker, glm::vec2 start, glm::vec2 end);
    engine::Routine WalkOut(engine::Ref<engine::Object> walker, glm::vec2 end);
    void BeginWalkOut();
    int GetCustomerIndex(Direction direction) const;
    int GetCustomerEnterIndex() const;
    int GetCustomerExitIndex() const;
    void CustomerWalkedOut();
    void ResetBeforeTheWalk();
    void ResetAfterTheWalk();

    // The order.
    void CreateItemsInOrderBox();
    engine::Routine InstantiateTheItem(data::ItemData itemData, engine::Ref<engine::Object> parent);
    void PlaceInPlateObjects(kitchen::PlateCell* plateCell, const data::ItemData* itemData,
                             const std::vector<data::FoodTypeData>& itemTypeIds);
    void RemoveCellElements();
    void ShowOrderBox(bool shown);

    // Serving and paying.
    void AcceptTheDraggedItem(kitchen::DragAndDropItem& draggedItem, kitchen::DragAndDropItem& tempExectedItem);
    void OnServedItemArrived(engine::Ref<kitchen::DragAndDropItem> served, engine::Ref<kitchen::DragAndDropItem> copy,
                             int serial);
    void CountServedCustomer();
    void FlyGoalToken(MainTarget goal, const engine::Object& from);
    void RewardCompletedCombo();
    void ReportServedKinds(const kitchen::DragAndDropItem& served);
    void GiveTheTip();
    void PlayCustomerLeaveSound();
    void SetMood(int moodID);
    float Share(float share) const { return share * static_cast<float>(customerWaitingTime); }

    // The like marker and the bar's alert.
    bool LikeGoalCheck() const;
    void ShowLikeMarker(bool shown);
    engine::Routine AnimationRoutine(float startValue, float midValue, float endValue);
    void StartLikeAnimation(float startValue, float midValue, float endValue);
    engine::Routine BarAlert();
    engine::Routine Bob(int stepCount, float time, float jumpAmount, engine::Ref<engine::Object> target);

    int baseCustomerWaitingTime = kDefaultWaitingTime;
    int customerWaitingTime = kDefaultWaitingTime;
    int randomPrefabIndex = -1;
    int creationBoxIndex = -1;
    float rotationOnZValue = 0;
    std::vector<engine::Ref<kitchen::DragAndDropItem>> expectedItems;
    std::vector<engine::Ref<kitchen::DragAndDropItem>> acceptedItems;
    float waitingTimeLeft = -1;
    engine::RoutineHandle enumInstance;
    engine::RoutineHandle secondEnumInstance;
    engine::RoutineHandle customerWalkEnumInstance;
    engine::Ref<Customer> customer;
    engine::Ref<ComboBar> comboBar;
    engine::Ref<ComboTime> comboTime;
    engine::Ref<engine::Object> comboSystem;
    engine::Ref<engine::Object> orderBox;
    engine::Ref<engine::Object> orderDropArea;
    engine::Ref<TimeBar> timeBar;
    engine::Ref<engine::Object> timeBarParent;
    engine::Ref<engine::Object> likeGoalObjectMainParent;
    engine::Ref<engine::Object> likeGoalObject;
    engine::Ref<engine::Animator> likeGoalAnimator;
    engine::RoutineHandle animationCoroutine;
    CustomerData currentCustomerData;
    StateOfTheCustomer customerState = StateOfTheCustomer::ReadyToCreate;
    bool isCurrentDataTransferred = false;
    // Counts the customers of this seat, so that work for one who has gone is told apart.
    int customerSerial = 0;
    // A customer who left while served items were still flying to the seat.
    struct LeftOrder {
        int serial = 0;
        int flying = 0;
        bool nothingExpected = false;
    };
    std::vector<LeftOrder> leftOrders;
};

}  // namespace level

ENGINE_ENUM(level::CustomerCell::StateOfTheCustomer, "ReadyToCreate", "Entrance", "Waiting", "Leaving", "Left");
