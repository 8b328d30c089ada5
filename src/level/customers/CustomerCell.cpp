/*
 * Runs one seat of the level: it brings a customer in, shows the order, drains patience, takes
 * matching items and sends the customer out. customerState steers this, from Entrance through
 * Waiting and Leaving to Left, which lasts while a tip lies there, and ReadyToCreate. StartWaiting
 * stops the seat's current routines and starts StartMovementOfCustomer, which picks the next step
 * from that state. customerSerial changes with each call and departure, so routines that finish
 * late can tell that their customer is gone. Seats share the combo display and the controller's
 * list of templates in use.
 */
#include "CustomerCell.h"

#include <algorithm>
#include <cmath>

#include "ComboBar.h"
#include "ComboTextAnim.h"
#include "ComboTime.h"
#include "Customer.h"
#include "TimeBar.h"
#include "TipCell.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Screen.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/plates/LocationHolderManager.h"
#include "kitchen/plates/PlateCell.h"
#include "kitchen/plates/RollablePlateCell.h"
#include "level/CustomerCreationArea.h"
#include "level/GamePlayController.h"
#include "level/GamePlayData.h"
#include "meta/missions/MissionUpdateHelper.h"
#include "shell/effects/GameCurrencyGoalAnimManager.h"
#include "shell/menus/CanvasInfo.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"
#include "tutorial/GameTutorialManager.h"

namespace level {

using kitchen::DragAndDropItem;
using State = CustomerCell::StateOfTheCustomer;

ENGINE_TYPE(CustomerCell);

namespace {

constexpr const char* kWalkingLayer = "Default";
constexpr const char* kSeatedLayer = "CustomerArrivedLayer";
constexpr std::string_view kReadyToOrder = "ReadyToOrder";
constexpr std::string_view kDeliver = "FoodDeliverToCustomer";
constexpr std::string_view kComboFull = "ComboFull";
constexpr std::string_view kVocal = "Customer_Vocal";
constexpr const char* kComboText = "+10";
constexpr float kServeScaleFrom = 1.1f;
constexpr float kServeScaleTo = 0.5f;
constexpr float kServeScaleSeconds = 0.7f;
constexpr float kServeFlightSeconds = 0.75f;
constexpr float kHoverScale = 1.1f;
constexpr float kLikeGrowSeconds = 0.5f;
constexpr float kLikeSettleSeconds = 0.3f;
constexpr float kLikePeak = 1.3f;
constexpr float kAlertScale = 1.2f;
constexpr float kAlertHalfSeconds = 0.15f;

GamePlayController* Controller() {
    return GamePlayController::Instance.Get();
}

shell::SoundManagerWwise* Sound() {
    return shell::SoundManagerWwise::Instance.Get();
}

void Post(std::string_view event) {
    if (auto* sound = Sound()) sound->PlayEvent(event);
}

tutorial::GameTutorialManager* Tutorial() {
    auto* controller = Controller();
    return controller ? controller->TutorialManager() : nullptr;
}

bool TutorialActive() {
    auto* tutorial = Tutorial();
    return tutorial && tutorial->isTutorialActive;
}

void Report(tutorial::TutorialEvent event, engine::Object* source, engine::Object* destination) {
    if (auto* tutorial = Tutorial()) tutorial->UpdateState(event, source, destination);
}

GamePlayData* Figures() {
    auto* controller = Controller();
    return controller ? &controller->GamePlayData() : nullptr;
}

// The level that brings a kind to the map's orders, 0 when the kind is always there.
int UnlockLevelOf(const data::FoodTypeData& kind) {
    auto* common = data::CommonDataManager::Instance.Get();
    // A missing manager, table or row gives 0, which PlaceInPlateObjects takes as unlocked from
    // the first level.
    if (!common || !common->DataManager()) return 0;
    const auto& table = common->DataManager()->LevelBasedUpgradeMap();
    if (!table) return 0;
    const auto row = table->find(kind);
    return row == table->end() ? 0 : row->second.itemValue;
}

void AddOrderToProfile() {
    // The whole profile is read, changed and written back, starting from a default one when none
    // is stored.
    data::ProfileInfo profile = data::SaveManager::GetProfileInfo().value_or(data::ProfileInfo{});
    ++profile.TotalOrderedItems;
    data::SaveManager::SaveProfileInfo(profile);
}

bool Contains(const std::vector<engine::Ref<DragAndDropItem>>& items, const DragAndDropItem* item) {
    return std::any_of(items.begin(), items.end(), [item](const auto& each) { return each.Get() == item; });
}

}  // namespace

void CustomerCell::Describe(engine::Fields<CustomerCell>& fields) {
    fields.Inherit<kitchen::DragAndDropCell>();
    fields("baseCustomerWaitingTime", &CustomerCell::baseCustomerWaitingTime)(
        "rotationOnZValue", &CustomerCell::rotationOnZValue)("timeBarParent", &CustomerCell::timeBarParent);
    fields.Call("WalkCustomerOutOfTheScene", &CustomerCell::WalkCustomerOutOfTheScene)
        .Call("ChangeCellAvailability", &CustomerCell::ChangeCellAvailability);
}

// Start-up.

void CustomerCell::Awake() {
    kitchen::DragAndDropCell::Awake();
    // The display is in the menus beside the level canvas, under the scene's top object.
    engine::Object* found = nullptr;
    // Climbs from the parent upwards and stops at the first ancestor that has the combo path below
    // it. Without one the combo fields stay empty, and the seat serves without combos.
    for (engine::Object* at = GetObject().Parent(); at && !found; at = at->Parent()) found = at->Find(kComboSystemPath);
    if (found) {
        comboSystem = found;
        comboBar = found->FindInChildren<ComboBar>(true);
        comboTime = found->FindInChildren<ComboTime>(true);
    }
}

void CustomerCell::OnEnable() {
    kitchen::DragAndDropCell::OnEnable();
    GamePlayController::OnGameStart.Add(this, &CustomerCell::SetActivationofLikeGoalObject);
    GamePlayController::OnResetGameMechanics.Add(this, &CustomerCell::ResetTheCellDirectly);
    GamePlayController::OnExtraChanceUsed.Add(this, &CustomerCell::AddCustomerWaitingTime);
    // StartOrEndTutorial compares this with the tutorial's slot to decide whether the step
    // concerns this seat.
    slotType = kitchen::SlotType::Customer;
    // Below zero means that no patience is running. The Entrance step needs this before it will
    // open an order, so the resets put the same value back.
    waitingTimeLeft = -1;
}

void CustomerCell::OnDisable() {
    kitchen::DragAndDropCell::OnDisable();
    GamePlayController::OnGameStart.Remove(this, &CustomerCell::SetActivationofLikeGoalObject);
    GamePlayController::OnResetGameMechanics.Remove(this, &CustomerCell::ResetTheCellDirectly);
    GamePlayController::OnExtraChanceUsed.Remove(this, &CustomerCell::AddCustomerWaitingTime);
}

// Seats do not run the base cell's start-up: they have no dropped-item event to make.
void CustomerCell::Start() {
    engine::Object* root = RootTransform();
    if (root) orderBox = root->Find("OrderBox");
    if (orderBox) {
        orderDropArea = orderBox->Find("DropArea");
        if (engine::Object* bar = orderBox->Find("OrderTimeTube/OrderTimeImage")) timeBar = bar->Get<TimeBar>();
        likeGoalObjectMainParent = orderBox->Find("LikeGoalObject");
    }
    if (likeGoalObjectMainParent) likeGoalObject = likeGoalObjectMainParent->Find("LikeGoalAnimParent");
    if (likeGoalObject) likeGoalAnimator = likeGoalObject->Get<engine::Animator>();
    expectedItems.clear();
    acceptedItems.clear();
    if (tipCell) tipCell->SetLinkedCustomerCell(this);
    if (likeGoalObjectMainParent) likeGoalObjectMainParent->SetActive(false);
    // Runs after the lookups above, since the reset hides the order box and the like marker
    // through them. It leaves the seat in ReadyToCreate.
    ResetTheCellDirectly();
}

// Level start.

void CustomerCell::UpgradeWaitTimeAndTipAmount(int customerTimeUpg, int tipAmountUpg,
                                               int changeOnBaseWaitCustomerTime) {
    // The three parts simply add up: an upgrade of 5, a change of -2 and a base of 30 give 33. The
    // sum is both the patience a customer starts with and the cap for refills.
    customerWaitingTime = customerTimeUpg + changeOnBaseWaitCustomerTime + baseCustomerWaitingTime;
    if (tipCell) tipCell->UpgradeTipIncValue(tipAmountUpg);
}

bool CustomerCell::LikeGoalCheck() const {
    auto* controller = Controller();
    return controller && controller->Target().target == MainTarget::Like;
}

void CustomerCell::SetActivationofLikeGoalObject() {
    if (likeGoalObjectMainParent) likeGoalObjectMainParent->SetActive(LikeGoalCheck());
    ShowLikeMarker(false);
}

void CustomerCell::ShowLikeMarker(bool shown) {
    if (!likeGoalObject) return;
    likeGoalObject->SetActive(shown);
    // The shrinking animation can have left the marker at scale 0, where being active would not
    // make it visible.
    if (shown) likeGoalObject->SetScale({1, 1, 1});
}

// Calling a customer.

void CustomerCell::CallNewCustomer(const CustomerData& customerData) {
    currentCustomerData = customerData;
    // Marks an order that has not been laid out yet. CreateItemsInOrderBox clears it, so one call
    // makes one order.
    isCurrentDataTransferred = true;
    customerState = State::Entrance;
    // From here on, order copies and flights that carry an older number no longer count for this
    // seat.
    ++customerSerial;
    MakeRaycast(true);
    CreateNewCustomer();
}

int CustomerCell::DrawTemplateIndex() const {
    auto* controller = Controller();
    const int count = controller ? static_cast<int>(controller->CustomerPrefabs().size()) : 0;
    // With no controller or no templates there is nothing to draw, and -1 sends CreateNewCustomer
    // down its failure path.
    if (count == 0) return -1;
    const auto& used = controller->UsedPrefabIndexes();
    auto inUse = [&used](int index) { return std::find(used.begin(), used.end(), index) != used.end(); };
    auto& random = engine::Random::Shared();
    int index = random.Range(0, count);
    // With every template in use a busy one is drawn again rather than waiting for ever.
    bool anyFree = false;
    // Looks for a free index first, as the redraw below would otherwise not end. With three
    // templates and 0 and 2 in use, it draws until 1 comes up.
    for (int i = 0; i < count && !anyFree; ++i) anyFree = !inUse(i);
    while (anyFree && inUse(index)) index = random.Range(0, count);
    return index;
}

void CustomerCell::CreateNewCustomer() {
    auto* controller = Controller();
    const int index = DrawTemplateIndex();
    engine::Object* spawned = nullptr;
    if (index >= 0) {
        // The index goes into the shared list and into randomPrefabIndex together.
        // ResetAfterTheWalk uses the latter to take the entry out again, also when the spawn below
        // fails.
        controller->UsedPrefabIndexes().push_back(index);
        randomPrefabIndex = index;
        const engine::Template* source = controller->CustomerPrefabs()[index];
        engine::Object* parent = RootTransform() ? RootTransform() : &GetObject();
        if (source) spawned = engine::Pools::Spawn(*source, *parent);
    }
    if (spawned) customer = spawned->Get<Customer>();
    if (!customer) {
        engine::Log::Info("CustomerCell: There is a problem with Customer Object Pool");
        // Reached with an object when the template has no Customer on it; the object is given back
        // instead of being left in the scene.
        if (spawned && !engine::Pools::Despawn(*spawned)) engine::Destroy(*spawned);
        // Nobody will come: the seat must not stay taken, or the level would never end.
        ResetBeforeTheWalk();
        // Gives the template index back, so a failed spawn does not keep it from the other seats.
        ResetAfterTheWalk();
        customerState = State::ReadyToCreate;
        MakeRaycast(false);
        return;
    }
    PlaceInCreationArea();
    enumInstance = StartRoutine(CreateCustomerInCreationArea());
}

// The customer appears at once where it enters, off the counter, so it is never seen at the seat
// before it has walked there.
void CustomerCell::PlaceInCreationArea() {
    auto* controller = Controller();
    const auto& areas = controller->CustomerCreationAreas();
    if (areas.empty()) return;
    // A customer with a direction enters from the side opposite to it; one without a direction
    // gets a random area.
    const bool directed = customer->GetDirection() != Direction::NONE;
    creationBoxIndex = directed ? GetCustomerEnterIndex() : engine::Random::Shared().Range(0, int(areas.size()));
    CustomerCreationArea* area = areas[creationBoxIndex].Get();
    if (!area) return;
    ArrangeTransformSettings(customer->GetObject(), area->GetObject());
    customer->GetObject().SetSiblingIndex(0);
    // Area 0 mirrors the figure across x. StartWaitingEnum sets the scale back to 1 once the
    // customer sits.
    if (engine::Object* figure = customer->CustomerSpritesTransform())
        figure->SetScale(creationBoxIndex == 0 ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
}

engine::Routine CustomerCell::CreateCustomerInCreationArea() {
    co_await engine::EndOfFrame();
    // StartWaiting stops the routine in enumInstance, which is this one, so nothing should follow
    // the call.
    StartWaiting();
}

int CustomerCell::GetCustomerIndex(Direction direction) const {
    auto* controller = Controller();
    // With fewer than two areas, or an empty one among the first two, there is no side to choose
    // and index 0 is used.
    if (!controller || controller->CustomerCreationAreas().size() < 2) return 0;
    const auto& areas = controller->CustomerCreationAreas();
    if (!areas[0] || !areas[1]) return 0;
    const float x0 = areas[0]->GetObject().WorldPosition().x;
    const float x1 = areas[1]->GetObject().WorldPosition().x;
    // Compares world positions, so the areas may be listed in either order. With x0 = -500 and x1
    // = 500, WEST gives 0 and any other direction gives 1; with the positions swapped the results
    // swap too.
    if (direction == Direction::WEST) return x0 < x1 ? 0 : 1;
    return x0 >= x1 ? 0 : 1;
}

int CustomerCell::GetCustomerEnterIndex() const {
    const Direction direction = customer ? customer->GetDirection() : Direction::NONE;
    // A customer heading WEST comes in at the eastern area and crosses the level. One with no
    // direction is treated as heading EAST here.
    return GetCustomerIndex(direction == Direction::WEST ? Direction::EAST : Direction::WEST);
}

int CustomerCell::GetCustomerExitIndex() const {
    return GetCustomerIndex(customer ? customer->GetDirection() : Direction::NONE);
}

// Movement.

void CustomerCell::StartWaiting() {
    StopWaiting();
    enumInstance = StartRoutine(StartMovementOfCustomer());
}

void CustomerCell::StopWaiting() {
    // These three handles cover the walk in, the patience and the step that started them. Walks
    // out, serving flights and marker animations are not among them and go on.
    StopRoutine(enumInstance);
    StopRoutine(secondEnumInstance);
    StopRoutine(customerWalkEnumInstance);
}

engine::Routine CustomerCell::StartMovementOfCustomer() {
    if (!customer) co_return;
    switch (customerState) {
        case State::Entrance: {
            engine::Object* root = RootTransform();
            const glm::vec2 end = root ? root->WorldPosition() : GetObject().WorldPosition();
            // Kept in secondEnumInstance so that StopWaiting can end the walk itself and not just
            // the routine that waits for it.
            secondEnumInstance =
                StartRoutine(MoveTheCustomer(&customer->GetObject(), customer->GetObject().WorldPosition(), end));
            co_await engine::Finished(secondEnumInstance);
            // The walk takes many frames, so the customer may be gone by its end.
            if (!customer) break;
            creationBoxIndex = -1;
            if (root) {
                ArrangeTransformSettings(customer->GetObject(), *root);
                customer->GetObject().SetSiblingIndex(0);
            }
            // Both tests keep an order from being opened twice: patience must not be running, and
            // the data must not have been laid out yet.
            if (waitingTimeLeft < 0 && isCurrentDataTransferred) {
                // Set before the order is made, because InstantiateTheItem gives its copy back if
                // the state is not Waiting after its one-frame wait.
                customerState = State::Waiting;
                waitingTimeLeft = static_cast<float>(customerWaitingTime);
                CreateItemsInOrderBox();
                secondEnumInstance = StartRoutine(StartWaitingEnum());
            }
            break;
        }
        case State::Waiting:
            // Reached when a served item or an extra chance restarts the seat. waitingTimeLeft is
            // left as it is, so patience goes on from there and not from full.
            if (waitingTimeLeft > 0) {
                secondEnumInstance = StartRoutine(StartWaitingEnum());
                break;
            }
            engine::Log::Info("CustomerCell: Unknown customer state - " + data::EnumName(customerState));
            break;
        case State::Leaving: BeginWalkOut(); break;
        default: engine::Log::Info("CustomerCell: Unknown customer state - " + data::EnumName(customerState)); break;
    }
    co_await engine::EndOfFrame();
}

void CustomerCell::BeginWalkOut() {
    auto* controller = Controller();
    const auto& areas = controller->CustomerCreationAreas();
    // The walk needs a reference of its own, since ResetAfterTheWalk clears customer below while
    // the figure is still on its way.
    engine::Ref<engine::Object> walker = &customer->GetObject();
    glm::vec2 end = walker->WorldPosition();
    if (!areas.empty()) {
        // The Entrance step sets the index to -1 on arrival, so a customer who had sat down gets a
        // random area as parent. A customer called off during the walk in still has the area of
        // entry.
        if (creationBoxIndex < 0 || creationBoxIndex >= static_cast<int>(areas.size()))
            creationBoxIndex = engine::Random::Shared().Range(0, static_cast<int>(areas.size()));
        const int exit = std::min(GetCustomerExitIndex(), static_cast<int>(areas.size()) - 1);
        // The exit is chosen by the customer's direction and need not be the area that becomes the
        // parent. Without a usable area the end stays where the customer stands.
        if (areas[exit]) end = areas[exit]->GetObject().WorldPosition();
        if (areas[creationBoxIndex]) {
            walker->SetParent(areas[creationBoxIndex]->GetObject(), true);
            walker->SetSiblingIndex(0);
        }
    }
    // Not remembered: stopping the seat's routines leaves the walk out going.
    StartRoutine(WalkOut(walker, end));
    // Frees the template for other seats at once, though the figure still walks. The seat stays in
    // Leaving until CustomerWalkedOut.
    ResetAfterTheWalk();
}

engine::Routine CustomerCell::MoveTheCustomer(engine::Ref<engine::Object> walker, glm::vec2 start, glm::vec2 end) {
    if (!walker) co_return;
    // At least 1, so that the division below holds even for a canvas without width.
    const float width = std::max(1.0f, engine::Screen::CanvasSize().x);
    // Just the horizontal distance counts, and the time is rounded up to whole seconds: a quotient
    // of 2.3 takes 3 seconds. Equal x values give 0 seconds, and the loop below does not run.
    const float seconds = std::ceil(std::abs(end.x - start.x) / (kWalkScreenShare * width));
    if (auto* figure = walker->Get<Customer>()) {
        figure->PlayCustomerWalkAnimation(true);
        figure->SetLayerOfRenderers(kWalkingLayer);
    }
    float elapsed = 0;
    // The walker is tested again each frame, as it may be destroyed while the routine is
    // suspended.
    while (elapsed < seconds && walker) {
        walker->SetWorldPosition(start + (end - start) * (elapsed / seconds));
        elapsed += engine::Time::Delta();
        co_await engine::EndOfFrame();
    }
}

engine::Routine CustomerCell::WalkOut(engine::Ref<engine::Object> walker, glm::vec2 end) {
    co_await MoveTheCustomer(walker, walker ? walker->WorldPosition() : end, end);
    // The figure is given back before CustomerWalkedOut, so a free seat has no old customer
    // walking from it.
    if (walker && !engine::Pools::Despawn(*walker)) engine::Destroy(*walker);
    CustomerWalkedOut();
}

void CustomerCell::CustomerWalkedOut() {
    customerState = State::Left;
    // An active tip keeps the seat in Left. ChangeCellAvailabilityFromTip then finds that state
    // and frees the seat.
    if (tipCell && tipCell->IsActive()) return;
    customerState = State::ReadyToCreate;
    MakeRaycast(false);
}

void CustomerCell::ChangeCellAvailabilityFromTip() {
    StopWaiting();
    // If the tip goes while the customer is still walking, the state is Leaving and nothing is
    // freed here. CustomerWalkedOut later finds the tip inactive and does it, so the later of the
    // two events opens the seat.
    if (customerState != State::Left) return;
    customerState = State::ReadyToCreate;
    MakeRaycast(false);
}

void CustomerCell::ChangeCellAvailability(bool condition) {
    // A seat made unavailable is parked in Entrance with its raycast on, though no customer is
    // called.
    customerState = condition ? State::ReadyToCreate : State::Entrance;
    MakeRaycast(!condition);
}

// The order.

void CustomerCell::ShowOrderBox(bool shown) {
    // The box is reached as the drop area's parent, so nothing happens while Start has not found a
    // drop area.
    if (orderDropArea && orderDropArea->Parent()) orderDropArea->Parent()->SetActive(shown);
}

void CustomerCell::CreateItemsInOrderBox() {
    ShowOrderBox(true);
    if (auto* controller = Controller()) controller->ChangeCustomerCount();
    Post(kReadyToOrder);
    // Copies from an earlier order must be gone before new ones join the lists, or a drop could
    // match them.
    RemoveCellElements();
    for (const auto& itemData : currentCustomerData.AcceptedItems)
        if (!itemData.NewItemTypesEnum.empty()) StartRoutine(InstantiateTheItem(itemData, orderDropArea));
    isCurrentDataTransferred = false;
}

engine::Routine CustomerCell::InstantiateTheItem(data::ItemData itemData, engine::Ref<engine::Object> parent) {
    auto* controller = Controller();
    // The first kind is the item itself, and the kinds after it are what lies on its plate. The
    // caller passes no empty list, which front() relies on. The item data comes by value, as
    // currentCustomerData may be cleared while this routine waits.
    const data::FoodTypeData kind = itemData.NewItemTypesEnum.front();
    engine::Ref<engine::Object> spawned = controller ? controller->SpawnNewItem(kind) : nullptr;
    engine::Ref<DragAndDropItem> item = spawned ? DragAndDropItem::GetMainItem(spawned.Get()) : nullptr;
    // Marked at once, so that nothing in the kitchen takes it for an item to work on meanwhile.
    if (item) item->CreatedInCustomerOrderJobs(true);
    // Remembered before the wait and compared after it, to tell a copy made for this customer from
    // one made for somebody already gone.
    const int serial = customerSerial;
    co_await engine::EndOfFrame();
    if (!spawned) {
        auto* common = data::CommonDataManager::Instance.Get();
        engine::Log::Error("CustomerCell: Order cannot be created. Created item ( \"" + kind.ToString() +
                           "\" ) does not have pool. Level: Map" + std::to_string(common ? common->MapID() : 0) +
                           "_Level" + std::to_string(controller ? controller->LastPlayedLevelID() : 0) + " ");
        co_return;
    }
    // The customer went while the copy was being made: it goes back at once.
    if (!item || !parent || serial != customerSerial || customerState != State::Waiting) {
        if (item)
            item->RemoveTheItem();
        else if (!engine::Pools::Despawn(*spawned))
            engine::Destroy(*spawned);
        co_return;
    }
    ArrangeTransformSettings(*spawned, *parent);
    item->CreatedInCustomerOrderJobs(true);
    item->SetScaleToCustomerRatio();
    // Entered in the list after the checks above, so a copy still being made cannot be matched by
    // a drop.
    expectedItems.emplace_back(item.Get());
    PlaceInPlateObjects(spawned->FindInChildren<kitchen::PlateCell>(), &itemData, itemData.NewItemTypesEnum);
    item->MakeRaycast(false);
}

void CustomerCell::PlaceInPlateObjects(kitchen::PlateCell* plateCell, const data::ItemData* itemData,
                                       const std::vector<data::FoodTypeData>& itemTypeIds) {
    if (!plateCell) return;
    auto* controller = Controller();
    if (plateCell->servingPlate) plateCell->servingPlate->SetActive(true);
    // The stored ID counts from 0 and the unlock levels from 1. With ID 4 the level is 5: a kind
    // unlocked at 5 is placed, one unlocked at 6 is left out.
    const int levelNumber = controller ? controller->LastPlayedLevelID() + 1 : 1;
    // Starts at 1 because entry 0 is the plate's own kind, which has been spawned already.
    for (size_t i = 1; i < itemTypeIds.size(); ++i) {
        const data::FoodTypeData& kind = itemTypeIds[i];
        const int unlockLevel = UnlockLevelOf(kind);
        if (unlockLevel < 0 || unlockLevel > levelNumber) continue;
        auto* locations = plateCell->GetLocationHolderManager();
        // Checked before spawning, so a kind with no place on this plate costs no item.
        if (!locations || !locations->GetLocationHolderForFoodType(kind, true)) continue;
        engine::Object* spawned = controller ? controller->SpawnNewItem(kind) : nullptr;
        DragAndDropItem* content = spawned ? DragAndDropItem::GetMainItem(spawned) : nullptr;
        if (!content) {
            engine::Log::Info("CustomerCell: Order created without this type. Created item ( " + kind.ToString() +
                              " ) does not have pool");
            if (spawned && !engine::Pools::Despawn(*spawned)) engine::Destroy(*spawned);
            continue;
        }
        content->CreatedInCustomerOrderJobs(false);
        plateCell->PlaceTheItem(content, false);
        if (auto* rollable = dynamic_cast<kitchen::RollablePlateCell*>(plateCell)) rollable->SetOnCustomer();
        // The nested call below passes null, so extras go one plate deep and an extra on an extra
        // is not looked up.
        if (!itemData) continue;
        // The index found here selects the group of kinds for the extra's own plate; below zero
        // there is no such group.
        const int extra = itemData->SearchItemInExtas(kind);
        if (extra >= 0)
            PlaceInPlateObjects(spawned->FindInChildren<kitchen::PlateCell>(), nullptr,
                                itemData->ExtraItemTypeGroups[extra].ItemTypesList);
    }
    // Done after the loop, when everything has been placed, so that the call covers all of the
    // contents.
    if (!plateCell->ShowItemsOnCustomer) plateCell->HidePlacedItems();
    plateCell->MakeRaycast(false);
}

void CustomerCell::RemoveCellElements() {
    // Accepted copies go as well as expected ones. A caller that needs to know how many were still
    // in flight has to count them first.
    for (auto* list : {&expectedItems, &acceptedItems}) {
        for (auto& copy : *list)
            if (copy) copy->RemoveTheItem();
        list->clear();
    }
}

// Patience.

engine::Routine CustomerCell::StartWaitingEnum() {
    if (customer) {
        customer->PlayCustomerWalkAnimation(false);
        customer->SetLayerOfRenderers(kSeatedLayer);
        // Undoes the mirrored scale that PlaceInCreationArea gives a figure entering from area 0.
        if (engine::Object* figure = customer->CustomerSpritesTransform()) figure->SetScale({1, 1, 1});
    }
    const auto full = static_cast<float>(customerWaitingTime);
    if (timeBar) timeBar->SetTime(waitingTimeLeft, full);
    if (LikeGoalCheck()) ShowLikeMarker(true);
    // Reported before the loop below, which holds patience still for as long as the tutorial is
    // active.
    if (TutorialActive()) Report(tutorial::TutorialEvent::NewCustomerEntered, nullptr, nullptr);
    while (TutorialActive()) co_await engine::Seconds(kStep);

    // Patience falls through three stretches, each with its own loop. When the routine is started
    // again with less time left, the loops whose limit has been passed end at once and the right
    // stretch goes on.
    while (waitingTimeLeft > Share(kAnnoyedBelow)) {
        co_await engine::Seconds(kStep);
        waitingTimeLeft -= kStep;
        if (timeBar) timeBar->SetTime(waitingTimeLeft, full);
    }
    SetMood(Customer::kAnnoyed);
    if (LikeGoalCheck()) StartLikeAnimation(1, kLikePeak, 0);

    while (waitingTimeLeft > Share(kAngryBelow)) {
        co_await engine::Seconds(kStep);
        waitingTimeLeft -= kStep;
        if (timeBar) timeBar->SetTime(waitingTimeLeft, full);
    }
    // Runs beside this routine and is not awaited, so the pulse of the order box takes no patience
    // time.
    StartRoutine(BarAlert());
    SetMood(Customer::kAngry);

    while (waitingTimeLeft > 0) {
        co_await engine::Seconds(kStep);
        if (timeBar) timeBar->SetTime(waitingTimeLeft, full);
        waitingTimeLeft -= kStep;
    }
    if (auto* controller = Controller()) {
        // The figure is handed to the controller, so it has to be fetched before the customer is
        // sent away below.
        engine::Object* failed =
            customer && customer->GetObject().ChildCount() > 0 ? &customer->GetObject().Child(0) : nullptr;
        controller->SecondaryTargetFailed(SecondaryTarget::NoMissCustomer, failed);
    }
    // This ends in StopWaiting, which stops the present routine, so the call comes last.
    WalkCustomerOutOfTheScene();
}

void CustomerCell::SetMood(int moodID) {
    if (customer) customer->ActivateTheMood(moodID);
}

void CustomerCell::IncreaseCustomerWaitingTime(float multiplier) {
    const float old = waitingTimeLeft;
    const auto full = static_cast<float>(customerWaitingTime);
    // The gain is a share of full patience, capped at full. With 30 in full and a multiplier of
    // 0.5, 10 left becomes 25 and 20 left becomes 30.
    waitingTimeLeft = std::min(full, old + full * multiplier);
    if (!customer) return;
    if (waitingTimeLeft > Share(kAnnoyedBelow)) {
        SetMood(Customer::kHappy);
        StopRoutine(animationCoroutine);
        // The marker grows back just when patience was under the annoyed limit before, since that
        // is where it had been shrunk away. Above the limit it is still showing.
        if (LikeGoalCheck() && old < Share(kAnnoyedBelow)) StartLikeAnimation(0, kLikePeak, 1);
    } else if (waitingTimeLeft > Share(kAngryBelow)) {
        SetMood(Customer::kAnnoyed);
    }
}

void CustomerCell::AddCustomerWaitingTime() {
    auto* controller = Controller();
    if (!controller || !customer || customerState != State::Waiting) return;
    const auto& secondary = controller->Target().additionalTargets;
    // The extra chance helps waiting customers just in levels that have NoMissCustomer among their
    // additional targets.
    if (std::find(secondary.begin(), secondary.end(), SecondaryTarget::NoMissCustomer) == secondary.end()) return;
    // A multiplier of 1 adds the whole patience, so any time left ends at full after the cap.
    IncreaseCustomerWaitingTime(1);
    SetMood(Customer::kHappy);
    // The running routine may be past its first limits, so it is started again to pass through the
    // happy stretch once more.
    StartWaiting();
}

// Serving.

bool CustomerCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    // A refused drop returns false before anything is counted, played or changed.
    if (!DragAndDropItem::attachedCell || !draggedItem || expectedItems.empty()) return false;
    for (auto& copy : expectedItems) {
        if (!copy || !copy->Equals(draggedItem)) continue;
        // A reference of its own is needed because copy points into expectedItems, and the erase
        // below moves or removes that element.
        engine::Ref<DragAndDropItem> accepted = copy;
        Post(kDeliver);
        // Has to come before the check for a full combo below, as this call is what brings the
        // power to three. During the bar's hold IsActive is false, and the serve adds nothing to
        // the combo.
        if (comboTime && comboBar && comboTime->ComboPower() <= 2 && comboBar->IsActive()) comboBar->IncreaseCombo();
        // Moving the copy to acceptedItems at once, and not on arrival, means that a second equal
        // dish needs a second equal copy. With one burger ordered, another dropped during the
        // flight is refused.
        std::erase_if(expectedItems, [&accepted](const auto& each) { return each == accepted; });
        acceptedItems.push_back(accepted);
        if (comboTime && comboTime->ComboPower() >= ComboTime::kMaxPower) RewardCompletedCombo();
        if (tipCell) tipCell->AddInGameEarnings(draggedItem->GetPriceOfTheItem());
        // Refilled at the drop, so the flight time does not count against the customer's last
        // moments.
        IncreaseCustomerWaitingTime(kRefillOnServe);
        // Taken before the tutorial is told, so that the test below can see whether the item was
        // removed by that call.
        engine::Ref<DragAndDropItem> served = draggedItem;
        Report(tutorial::TutorialEvent::CellTapped, draggedItem->RootTransform(), RootTransform());
        ReportServedKinds(*draggedItem);
        AddOrderToProfile();
        if (auto* figures = Figures()) figures->SetOrdersServed(figures->OrdersServed() + 1);
        // The tutorial may have moved on meanwhile; what it took away is not flown in.
        if (served && accepted) AcceptTheDraggedItem(*served, *accepted);
        // One drop serves one copy. Returning here also matters because the erase above has
        // changed the list this loop runs over.
        return true;
    }
    return false;
}

// A plated dish counts as the plate and as each thing on it.
void CustomerCell::ReportServedKinds(const DragAndDropItem& served) {
    meta::MissionUpdateHelper::UpdateServedKind(served.CurrentTypeID().foodTypePart1);
    const auto* plate = served.RootTransform() ? served.RootTransform()->FindInChildren<kitchen::PlateCell>() : nullptr;
    if (!plate) return;
    for (const DragAndDropItem* placed : plate->GetPlacedItems())
        if (placed) meta::MissionUpdateHelper::UpdateServedKind(placed->CurrentTypeID().foodTypePart1);
}

void CustomerCell::RewardCompletedCombo() {
    Post(kComboFull);
    if (auto* figures = Figures()) ++figures->totalCombo;
    // Set to zero at once so that the same combo is not paid again by the next serve. The bar and
    // timer stay full until the hold ends and raises EndTimeNotifier.
    comboTime->SetComboPower(0);
    auto* controller = Controller();
    const engine::Template* source = engine::SceneFiles::LoadTemplate(kComboTemplate);
    engine::Object* combo = controller ? controller->SpawnCombo(source) : nullptr;
    // The sound and the count above stand even if there is no object to show.
    if (!combo) return;
    auto* finder =
        GetObject().GetScene() ? GetObject().GetScene()->Root().FindInChildren<shell::CanvasFinder>() : nullptr;
    if (finder) ArrangeTransformSettings(*combo, finder->GetObject());
    // Placed after the move to the canvas, so the text starts over this seat's order box and not
    // at its parent's place.
    if (orderBox) combo->SetWorldPosition(orderBox->WorldPosition());
    if (auto* text = combo->FindInChildren<ComboTextAnim>()) text->StartCloseCallEffect(kComboText);
}

void CustomerCell::AcceptTheDraggedItem(DragAndDropItem& draggedItem, DragAndDropItem& tempExectedItem) {
    DragAndDropItem::isDropped = true;
    engine::Object* served = draggedItem.RootTransform();
    // It flies over the kitchen, and leaves its place free for the next dish at once.
    engine::Object* flightParent = nullptr;
    if (auto* canvas = shell::CanvasInfo::canvasForDraggedObject.Get()) flightParent = &canvas->GetObject();
    if (!flightParent && Controller()) flightParent = &Controller()->GetObject();
    // Taking the item out of its old parent has to come before EndDragJob and the flight, which
    // works in world positions.
    if (flightParent && served) served->SetParent(*flightParent, true);
    draggedItem.EndDragJob();
    // On its way to the customer it is no longer the player's to tap.
    draggedItem.MakeRaycast(false);
    auto* plate = served ? served->FindInChildren<kitchen::PlateCell>() : nullptr;
    if (plate && plate->servingPlate) plate->servingPlate->SetActive(true);
    engine::Object* root = RootTransform();
    if (!served || !root) return;

    engine::Ref<engine::Object> flying = served;
    // The item swells to 1.1 times its scale and shrinks to half the seat's scale: with both at 1,
    // from 1.1 to 0.5. This takes 0.7 seconds against 0.75 for the flight, so the size is settled
    // before arrival.
    const glm::vec3 scaleFrom = served->GetTransform().scale * kServeScaleFrom;
    const glm::vec3 scaleTo = root->GetTransform().scale * kServeScaleTo;
    // The action holds its own Ref by value and tests it, since the item can be removed while the
    // routine still runs.
    shell::QuorvexLerpLikePro::VectorAction scale = [flying](glm::vec3 value) {
        if (flying) flying->SetScale(value);
    };
    StartRoutine(shell::QuorvexLerpLikePro::LerpIEnumeratorSmooth(kServeScaleSeconds, scaleFrom, scaleTo, scale));

    const glm::vec3 from(served->WorldPosition(), 0);
    const glm::vec3 to(root->WorldPosition(), 0);
    shell::QuorvexLerpLikePro::VectorAction move = [flying](glm::vec3 value) {
        if (flying) flying->SetWorldPosition(glm::vec2(value));
    };
    engine::Ref<DragAndDropItem> item = &draggedItem;
    engine::Ref<DragAndDropItem> copy = &tempExectedItem;
    // Ties the arrival to the customer being served now, as another may sit here when the item
    // lands.
    const int serial = customerSerial;
    shell::QuorvexLerpLikePro::Callback arrived = [self = engine::Ref<CustomerCell>(this), item, copy, serial] {
        if (self) self->OnServedItemArrived(item, copy, serial);
    };
    // The handle is not kept, so StopWaiting does not cut the flight short. Just StopAllRoutines
    // in a full reset does.
    StartRoutine(shell::QuorvexLerpLikePro::LerpIEnumeratorSmooth(kServeFlightSeconds, from, to, move, arrived));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the routine holding the caller's copies may end mid-call
void CustomerCell::OnServedItemArrived(engine::Ref<DragAndDropItem> served, engine::Ref<DragAndDropItem> copy,
                                       int serial) {
    // The serial rules out a later customer, and the list rules out a copy that was cleared away
    // meanwhile.
    const bool customerStayed = serial == customerSerial && copy && Contains(acceptedItems, copy.Get());
    if (customerStayed) {
        std::erase_if(acceptedItems, [&copy](const auto& each) { return each == copy; });
        // The token starts from the copy's position, so it has to be sent before the copy is
        // removed.
        FlyGoalToken(level::MainTarget::Order, copy->GetObject());
        copy->RemoveTheItem();
        // The order is done when nothing is expected and nothing else is in the air. With two
        // dishes dropped together, the first arrival still finds one accepted copy and keeps
        // waiting; the second finds both lists empty.
        if (!expectedItems.empty() || !acceptedItems.empty()) {
            // Starts the patience routine anew, so it follows the time gained at the drop from the
            // first stretch on.
            StartWaiting();
        } else {
            StopWaiting();
            // Both lists are empty here, so the departure below records no left order and the
            // customer is counted once.
            CountServedCustomer();
            FlyGoalToken(level::MainTarget::Customer, GetObject());
            WalkCustomerOutOfTheScene();
        }
    } else {
        // The customer left while this was on its way (time ran out, or patience did): only the
        // served item goes. The customer counts as served if this completed the order.
        for (auto& left : leftOrders) {
            if (left.serial != serial || left.flying <= 0) continue;
            // Counted on the last landing. For two items in flight the number goes 2, 1, 0, and
            // the customer counts at 0 if nothing else was expected; an order with dishes missing
            // is just dropped from the list.
            if (--left.flying == 0 && left.nothingExpected) CountServedCustomer();
        }
        std::erase_if(leftOrders, [](const LeftOrder& left) { return left.flying <= 0; });
    }
    // Done for both outcomes, since the flown item is of no use once it has landed.
    if (served) served->RemoveTheItem();
}

void CustomerCell::FlyGoalToken(MainTarget goal, const engine::Object& from) {
    if (auto* flights = shell::GameCurrencyGoalAnimManager::Instance())
        flights->CreateInGameGoalAnimation(goal, glm::vec3(from.WorldPosition(), 0), kTokenFlightSeconds,
                                           kTokenGapSeconds, 1);
}

void CustomerCell::CountServedCustomer() {
    if (auto* figures = Figures()) figures->SetCustomersServed(figures->CustomersServed() + 1);
}

// Leaving.

void CustomerCell::WalkCustomerOutOfTheScene() {
    // A tip already waiting was priced when its customer left; time-up does not price it again.
    if (tipCell && tipCell->InGameEarnings() > 0 && !tipCell->IsActive()) {
        // Reads waitingTimeLeft, so it has to run before ResetBeforeTheWalk sets that to -1. The
        // leave sound below depends on the same order.
        GiveTheTip();
        ShowOrderBox(false);
    }
    PlayCustomerLeaveSound();
    ResetBeforeTheWalk();
    if (customer) {
        // Set after the reset and before StartWaiting, which looks at the state to choose
        // BeginWalkOut. The reset leaves customer in place for that step.
        customerState = State::Leaving;
        StartWaiting();
    }
    if (LikeGoalCheck()) ShowLikeMarker(false);
}

void CustomerCell::GiveTheTip() {
    int tipID = 0;
    // The level is 2 above the happy limit, 1 above the annoyed limit and 0 otherwise. A customer
    // whose patience ran out therefore leaves level 0, and just level 2 counts as a happy customer
    // and sends a like token.
    if (waitingTimeLeft > Share(kHappyAbove)) {
        if (auto* figures = Figures()) figures->SetHappyCustomers(figures->HappyCustomers() + 1);
        if (likeGoalObject) FlyGoalToken(level::MainTarget::Like, *likeGoalObject);
        tipID = 2;
    } else if (waitingTimeLeft > Share(kAnnoyedBelow)) {
        tipID = 1;
    }
    // Not tested here: the caller has already checked that there is a tip cell.
    tipCell->SetPriceAndActivate(tipID);
}

void CustomerCell::PlayCustomerLeaveSound() {
    auto* sound = Sound();
    // Only a customer who is still here says goodbye.
    if (!sound || !customer) return;
    sound->SwitchTheGender(data::EnumName(customer->GetCustomerType()));
    // The mood comes from the patience left and not from the figure, so it follows the same limits
    // as the waiting stretches.
    const int mood = waitingTimeLeft > Share(kAnnoyedBelow) ? Customer::kHappy
                     : waitingTimeLeft > Share(kAngryBelow) ? Customer::kAnnoyed
                                                            : Customer::kAngry;
    sound->SwitchTheStatus(mood);
    sound->PlayEvent(kVocal);
}

void CustomerCell::ResetBeforeTheWalk() {
    ShowOrderBox(false);
    currentCustomerData = CustomerData{};
    waitingTimeLeft = -1;
    isCurrentDataTransferred = false;
    // Items still flying here belong to a customer who is gone.
    if (!acceptedItems.empty())
        leftOrders.push_back({customerSerial, static_cast<int>(acceptedItems.size()), expectedItems.empty()});
    // Raised after the left order is recorded, because items in the air carry the old number and
    // are matched by it. Raising it also sends back order copies still being made.
    ++customerSerial;
    // Empties both lists, so the accepted items have to be counted above first.
    RemoveCellElements();
    StopWaiting();
}

void CustomerCell::ResetAfterTheWalk() {
    if (auto* controller = Controller()) {
        auto& used = controller->UsedPrefabIndexes();
        // Takes out a single entry, as a busy template may be listed for two seats. With
        // randomPrefabIndex at -1 nothing is found, so a second call changes nothing.
        if (auto at = std::find(used.begin(), used.end(), randomPrefabIndex); at != used.end()) used.erase(at);
    }
    randomPrefabIndex = -1;
    creationBoxIndex = -1;
    customer.Reset();
}

void CustomerCell::ResetTheCellDirectly() {
    ResetBeforeTheWalk();
    ResetAfterTheWalk();
    // Cleared after ResetBeforeTheWalk, which may have just added an entry. The flights it would
    // wait for end with StopAllRoutines below.
    leftOrders.clear();
    customerState = State::ReadyToCreate;
    StopAllRoutines();
    // The display is shared, so resetting one seat clears the combo for the others too. Repeated
    // raises from several seats end in the same cleared state.
    if (comboTime) comboTime->EndTimeNotifier.Raise();
    if (LikeGoalCheck()) ShowLikeMarker(false);
}

// Hover and tutorial.

void CustomerCell::OnPointerEnterScaleJobs() {
    DragAndDropItem* carried = DragAndDropItem::draggedItem.Get();
    if (!carried) return;
    for (auto& copy : expectedItems) {
        if (!copy || !copy->Equals(carried)) continue;
        scaledItem = copy;
        copy->MultiplyScale(kHoverScale);
        // Stops at the first match, the same copy that a drop would take, so two equal dishes do
        // not both grow.
        return;
    }
}

void CustomerCell::StartOrEndTutorial(data::FoodTypeData foodType, kitchen::SlotType tutorialSlot, bool condition) {
    if (tutorialSlot != slotType) {
        // For a tutorial step about another slot the seat is closed while the step runs and opened
        // when it ends.
        MakeRaycast(!condition);
        return;
    }
    // A customer still walking in counts as open, as the order is not laid out yet. A waiting one
    // has to want this kind among the dishes not yet served.
    bool open = customerState == State::Entrance;
    if (customerState == State::Waiting)
        open = std::any_of(expectedItems.begin(), expectedItems.end(),
                           [&foodType](const auto& copy) { return copy && copy->CurrentTypeID() == foodType; });
    MakeRaycast(open);
    auto* tutorial = Tutorial();
    if (open && tutorial && RootTransform()) tutorial->tutorializedObjects.emplace_back(RootTransform());
}

// Marker, alert and bobbing.

void CustomerCell::StartLikeAnimation(float startValue, float midValue, float endValue) {
    // Two animations would otherwise write the marker's scale in turn.
    StopRoutine(animationCoroutine);
    animationCoroutine = StartRoutine(AnimationRoutine(startValue, midValue, endValue));
}

engine::Routine CustomerCell::AnimationRoutine(float startValue, float midValue, float endValue) {
    engine::Ref<engine::Object> marker = likeGoalObject;
    if (!marker) co_return;
    shell::QuorvexLerpLikePro::VectorAction scale = [marker](glm::vec3 value) {
        if (marker) marker->SetScale(value);
    };
    // First to the middle value in 0.5 seconds, then to the end value in 0.3. The call with 1, 1.3
    // and 0 swells the marker and makes it vanish; 0, 1.3 and 1 brings it back.
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kLikeGrowSeconds, glm::vec3(startValue), glm::vec3(midValue),
                                                        scale);
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kLikeSettleSeconds, glm::vec3(midValue), glm::vec3(endValue),
                                                        scale);
}

engine::Routine CustomerCell::BarAlert() {
    engine::Ref<engine::Object> box = orderBox;
    if (!box) co_return;
    shell::QuorvexLerpLikePro::VectorAction scale = [box](glm::vec3 value) {
        if (box) box->SetScale(value);
    };
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kAlertHalfSeconds, glm::vec3(1, 1, 0),
                                                        glm::vec3(kAlertScale, kAlertScale, 0), scale);
    co_await shell::QuorvexLerpLikePro::LerpIEnumerator(kAlertHalfSeconds, glm::vec3(kAlertScale, kAlertScale, 0),
                                                        glm::vec3(1, 1, 0), scale);
    // The two halves run with z at 0, so the full scale is set once they are over.
    if (box) box->SetScale({1, 1, 1});
}

void CustomerCell::StartAnimationOfTheCustomerSprites(int stepCount, float time, float jumpAmount,
                                                      engine::Object* instantiatedObjectSprites) {
    // Bob divides by the number of steps and by the length of a phase, so neither may be zero.
    if (!instantiatedObjectSprites || stepCount <= 0 || time <= 0) return;
    StartRoutine(Bob(stepCount, time, jumpAmount, instantiatedObjectSprites));
}

engine::Routine CustomerCell::Bob(int stepCount, float time, float jumpAmount, engine::Ref<engine::Object> target) {
    const glm::vec2 rest = target->GetTransform().position;
    // Each step has four phases: 2 steps in 1.6 seconds give 8 phases of 0.2 seconds.
    const float phase = time / static_cast<float>(stepCount * 4);
    // Neighbouring entries are the start and end of a phase: up, back, down and back. With a jump
    // of 10, halfway through the second phase y is 10 + (0 - 10) * 0.5 = 5.
    const float offsets[] = {0, jumpAmount, 0, -jumpAmount, 0};
    for (int step = 0; step < stepCount; ++step) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            float elapsed = 0;
            while (elapsed < phase && target) {
                const float y = offsets[quarter] + (offsets[quarter + 1] - offsets[quarter]) * (elapsed / phase);
                target->SetPosition(rest + glm::vec2(0, y));
                elapsed += engine::Time::Delta();
                co_await engine::NextFrame();
            }
        }
    }
    // The last frame falls short of the end of its phase, so the resting position is written
    // outright.
    if (target) target->SetPosition(rest);
}

}  // namespace level
