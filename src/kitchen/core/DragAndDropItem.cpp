/*
 * Runs a kitchen item from spawn to removal and turns a tap on it into a delivery. OnPointerDown
 * makes the item the one pick shared by all items, then offers it to the bin, to its cell's target
 * groups or to the customers, and EndDragJob closes the pick. Receiving cells answer through the
 * shared isDropped flag, which the senders read after an offer to know whether to stop. Enabling
 * resets the item's state for reuse, and removal gives its root back to the pool or destroys it.
 */
#include "DragAndDropItem.h"

#include <cctype>

#include "DragAndDropCell.h"
#include "ItemClickArea.h"
#include "KitchenSounds.h"
#include "TutorialLink.h"
#include "data/common/CommonDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Pools.h"
#include "kitchen/garbage/GarbageCell.h"
#include "kitchen/holders/IngredientCell.h"
#include "kitchen/plates/LocationHolder.h"
#include "kitchen/plates/PlateCell.h"
#include "level/GamePlayController.h"
#include "level/customers/CustomerCell.h"
#include "shell/sound/SoundEffectHolder.h"
#include "shell/sound/SoundManagerWwise.h"
#include "tutorial/GameTutorialManager.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen {

ENGINE_TYPE(DragAndDropItem);

namespace {

constexpr float kPulseStep = 0.05f;
constexpr float kPulseGrowUntil = 0.15f;
constexpr float kPulseShrinkUntil = 0.25f;
constexpr float kPulseAmount = 0.15f;
constexpr float kIngredientPulseWait = 2.0f;

float GameTime() {
    return static_cast<float>(engine::Time::Now());
}

// The cells of a slot group, as they stand now.
std::vector<engine::Ref<DragAndDropCell>> CellsOf(const world::SlotUpgrader& group) {
    std::vector<engine::Ref<DragAndDropCell>> cells;
    for (const auto& cell : group.cellList) cells.emplace_back(cell.Get());
    return cells;
}

// The first kitchen cell at or below an object, in depth-first child order.
DragAndDropCell* FirstCellAt(engine::Object* object) {
    return object ? object->FindInChildren<DragAndDropCell>() : nullptr;
}

// The level index read from a pooled root's name, such as "Food_2 3" for level 3; 0 when unreadable.
int UpgradeLevelFromName(const std::string& name) {
    // Only the first digit of the second word counts: "Food_2 3" splits into "Food_2" and "3", and
    // 3 − 1 gives index 2. A digit 0 stays at 0 instead of going negative.
    const auto words = engine::text::SplitWords(name);
    if (words.size() < 2 || words[1].empty()) return 0;
    const char digit = words[1][0];
    if (!std::isdigit(static_cast<unsigned char>(digit))) return 0;
    return std::max(0, digit - '0' - 1);
}

}  // namespace

void DragAndDropItem::Describe(engine::Fields<DragAndDropItem>& fields) {
    fields("itemAnimForPlateCellPlacement", &DragAndDropItem::itemAnimForPlateCellPlacement)(
        "inOrderScale", &DragAndDropItem::inOrderScale)("onHandScale", &DragAndDropItem::onHandScale)(
        "holdingPointPercentage", &DragAndDropItem::holdingPointPercentage)(
        "rotationOnZValueForCustomer", &DragAndDropItem::rotationOnZValueForCustomer)(
        "OnItemInitialization", &DragAndDropItem::OnItemInitialization)("OnShownOnCustomer",
                                                                        &DragAndDropItem::OnShownOnCustomer)(
        "initialFoodTypeID", &DragAndDropItem::initialFoodTypeID)("isMainItem", &DragAndDropItem::isMainItem)(
        "interval", &DragAndDropItem::interval);
    fields.Call("MultipleSizeOnClick", &DragAndDropItem::MultipleSizeOnClick)
        .Call("MultipleSizeOnClikIngredientCell", &DragAndDropItem::MultipleSizeOnClikIngredientCell)
        .Call("RemoveTheItem", &DragAndDropItem::RemoveTheItem);
}

void DragAndDropItem::ClearPick() {
    draggedItem.Reset();
    attachedCell.Reset();
    isDropped = false;
}

DragAndDropItem* DragAndDropItem::GetMainItem(const engine::Object* source) {
    if (!source) return nullptr;
    for (size_t i = 0; i < source->ChildCount(); ++i)
        if (auto* item = source->Child(i).Get<DragAndDropItem>()) return item;
    return nullptr;
}

// Life.

void DragAndDropItem::Awake() {
    itemImage = GetObject().Get<engine::Image>();
    rootTransform = GetObject().Parent();
    if (rootTransform) {
        // The level must be known before Start, where SetPriceOfTheItemFromData uses it as an
        // index into the price list.
        upgradeLevelOfTheItem = UpgradeLevelFromName(rootTransform->Name());
        initialSize = rootTransform->GetTransform().size;
        initialRotation = rootTransform->GetTransform().rotation;
    }
    initialScaleOfTheItem = glm::vec3(1);
    currentTypeID = initialFoodTypeID;
    soundEffectHolder = GetObject().Get<shell::SoundEffectHolder>();
    engine::Object& searchRoot = rootTransform ? *rootTransform : GetObject();
    itemClickArea = searchRoot.FindInChildren<ItemClickArea>(true);
    if (!itemAnimForPlateCellPlacement)
        itemAnimForPlateCellPlacement = GetObject().FindInChildren<engine::Animator>(true);
    UpdateReferenceOfParticles(this);
}

void DragAndDropItem::Start() {
    SetPriceOfTheItemFromData();
}

void DragAndDropItem::OnEnable() {
    removed = false;
    OnItemDragStartOrEndEvent.Add(this, &DragAndDropItem::OnDragStartOrEnd);
    level::GamePlayController::OnResetGameMechanics.Add(this, &DragAndDropItem::OnRestart);
    tutorial::GameTutorialManager::OnTutorialize.Add(this, &DragAndDropItem::StartOrEndTutorial);
    // A pooled item comes back through here, so whatever its last use left behind has to be undone
    // in this call.
    ResetVariables();
}

void DragAndDropItem::OnDisable() {
    OnItemDragStartOrEndEvent.Remove(this, &DragAndDropItem::OnDragStartOrEnd);
    level::GamePlayController::OnResetGameMechanics.Remove(this, &DragAndDropItem::OnRestart);
    tutorial::GameTutorialManager::OnTutorialize.Remove(this, &DragAndDropItem::StartOrEndTutorial);
    isOnCustomer = false;
}

void DragAndDropItem::ResetVariables() {
    // Both locks must be cleared before the MakeRaycast(true) at the end, which would otherwise do
    // nothing.
    raycastLock = false;
    tutorialLock = false;
    isDropped = false;
    if (auto* animator = itemAnimForPlateCellPlacement.Get()) {
        // Parameters are tested first because not every item's animator has them.
        if (animator->HasParameter("Start")) animator->SetBool("Start", false);
        if (animator->HasParameter("End")) animator->SetBool("End", false);
    }
    if (auto* image = itemImage.Get()) {
        image->color = engine::Color{};
        if (image->type == engine::ImageType::Filled) image->SetFillAmount(1);
    }
    OnItemInitialization.Invoke();
    // Drops a customer's order scale from an earlier use, and with it any pulse or hover size.
    SetInitialScale(1.0f);
    // An item marked as garbage gets its starting kind back; other changed kinds are left as they
    // are.
    if (currentTypeID.foodTypePart1 == data::FoodType_Part1::Garbage) currentTypeID = initialFoodTypeID;
    MakeRaycast(true);
}

void DragAndDropItem::OnRestart() {
    RemoveTheItem();
}

void DragAndDropItem::RemoveTheItem() {
    // A reset reaches an item through its own notice, its plate and its source cell alike.
    if (removed) return;
    // Set before the listeners run, so one that calls back into RemoveTheItem returns at once.
    // OnEnable clears it for the next use.
    removed = true;
    // A flight still under way must not land a pooled or reused object.
    engine::Tweens::KillAll(*this);
    // Listeners hear of the removal while the root is still in place.
    OnBeforeRemove.Raise();
    engine::Object* root = rootTransform.Get();
    if (!root) return;
    // Despawn returns false for a root it does not take back, and that root is destroyed instead.
    if (!engine::Pools::Despawn(*root)) engine::Destroy(*root);
}

// Price and level.

void DragAndDropItem::SetPriceOfTheItemFromData() {
    auto* common = data::CommonDataManager::Instance.Get();
    const auto* dataManager = common ? common->dataManager.get() : nullptr;
    if (!dataManager || !dataManager->ItemInfoList()) {
        engine::Log::Error("DonerMachine: There is a problem with ItemInfoList Data");
        return;
    }
    for (const auto& info : dataManager->ItemInfoList()->ItemInfos) {
        if (!(info.ItemFoodType == initialFoodTypeID)) continue;
        if (!info.FirstDetail.empty()) {
            const int last = static_cast<int>(info.FirstDetail.size()) - 1;
            // The level index is held within the list: index 2 with prices for only two levels
            // reads index 1. An empty list leaves the price as it was.
            priceOfTheItem = info.FirstDetail[std::clamp(upgradeLevelOfTheItem, 0, last)];
        }
        break;
    }
    // A price still at −1 after the search becomes 0, so it does not lower the sum in
    // GetPriceOfTheItem by one.
    if (priceOfTheItem == -1) priceOfTheItem = 0;
}

void DragAndDropItem::SetTargetCell(DragAndDropCell* cell) {
    targetCell = cell;
}

int DragAndDropItem::GetPriceOfTheItem() const {
    return priceOfTheItem + (OnAdditionalPrice ? OnAdditionalPrice() : 0);
}

// Hits and scale.

engine::Image* DragAndDropItem::HitImage() const {
    // A separate click area, where the item has one, takes the hits in place of the item's own
    // picture.
    if (itemClickArea) return itemClickArea->ClickImage();
    return itemImage.Get();
}

void DragAndDropItem::MakeRaycast(bool condition) {
    // Either lock freezes the hits: raycastLock is set by LockRaycast, tutorialLock by a tutorial
    // step for another food.
    if (raycastLock || tutorialLock) return;
    if (auto* image = HitImage()) image->raycastTarget = condition;
}

void DragAndDropItem::LockRaycast(bool condition) {
    // The state is set first, since MakeRaycast ignores requests once the lock is on. A second
    // LockRaycast therefore changes nothing until the item is reset.
    MakeRaycast(condition);
    raycastLock = true;
}

void DragAndDropItem::MultiplyScale(float ratio) {
    // Computed from the base scale and not from the current one, so repeated calls do not add up
    // and a ratio of 1 restores the normal size.
    if (rootTransform) rootTransform->SetScale(initialScaleOfTheItem * ratio);
}

void DragAndDropItem::SetInitialScale(float ratio) {
    SetInitialScale(glm::vec3(1) * ratio);
}

void DragAndDropItem::SetInitialScale(glm::vec3 scale) {
    initialScaleOfTheItem = scale;
    if (rootTransform) rootTransform->SetScale(scale);
}

void DragAndDropItem::SetScaleToCustomerRatio() {
    // The order scale becomes the new base: at 0.8, a ratio of 1.1 gives 0.88, and a ratio of 1
    // returns to 0.8. An order scale of 1 leaves the present base alone.
    if (inOrderScale != 1 && rootTransform) SetInitialScale(inOrderScale);
}

// Looks and sounds.

shell::SoundEffectHolder* DragAndDropItem::SoundEffects() const {
    return soundEffectHolder.Get();
}

void DragAndDropItem::OnPlaceItemSound() {
    if (soundEffectHolder && soundEffectHolder->itemPlaced) {
        soundEffectHolder->PlaySound(soundEffectHolder->itemPlaced);
        return;
    }
    KitchenSounds::Post(shell::SoundManagerWwise::ingredient_put, GetObject());
}

void DragAndDropItem::OnTakeItemSound() {
    if (soundEffectHolder && soundEffectHolder->itemTaken) {
        soundEffectHolder->PlaySound(soundEffectHolder->itemTaken);
        return;
    }
    KitchenSounds::Post(shell::SoundManagerWwise::ingredient_taken, GetObject());
}

void DragAndDropItem::ObscureTheItem() {
    ObscureTheItem(engine::Color{0, 0, 0, 0});
}

void DragAndDropItem::ObscureTheItem(engine::Color color) {
    // ResetVariables puts the default colour back when the item is enabled again.
    if (itemImage) itemImage->color = color;
}

void DragAndDropItem::UpdateReferenceOfParticles(DragAndDropItem* item) {
    ParticleSystems.clear();
    engine::Object* root = item ? item->RootTransform() : nullptr;
    if (!root) return;
    for (auto* system : root->FindAllInChildren<engine::ParticleSystem>(true)) ParticleSystems.emplace_back(system);
}

void DragAndDropItem::CreatedInCustomerOrderJobs(bool onlyMainParent) {
    if (onlyMainParent && rootTransform) rootTransform->SetRotationZ(rotationOnZValueForCustomer);
    OnShownOnCustomer.Invoke();
    // Until the item is disabled, this keeps it from being marked as a tutorial target.
    isOnCustomer = true;
}

// The tap pulse.

void DragAndDropItem::MultipleSizeOnClick() {
    StartTapPulse(0);
}

void DragAndDropItem::MultipleSizeOnClikIngredientCell() {
    StartTapPulse(kIngredientPulseWait);
}

void DragAndDropItem::StartTapPulse(float delay) {
    if (!ActiveAndEnabled()) return;
    if (pulse.Running()) {
        // A pulse cut short leaves the item at some in-between size, and the new one adds to the
        // current scale, so the size is restored first.
        pulse.Stop();
        MultiplyScale(1);
    }
    pulse = StartRoutine(ChangeSizeOnClick(delay));
}

void DragAndDropItem::StopTapPulse() {
    // Leaves the scale wherever the pulse had brought it.
    pulse.Stop();
}

engine::Routine DragAndDropItem::ChangeSizeOnClick(float delay) {
    float t = 0;
    for (;;) {
        if (t > kPulseShrinkUntil) break;
        if (rootTransform) {
            const glm::vec3 step = initialScaleOfTheItem * kPulseAmount;
            glm::vec3 scale = rootTransform->GetTransform().scale;
            // From scale 1 the steps at 0, 0.05 and 0.10 seconds grow it to 1.45, and those at
            // 0.15 and 0.20 shrink it to 1.15. The step at 0.25 changes nothing, and the loop ends
            // after it.
            if (t < kPulseGrowUntil)
                scale += step;
            else if (t < kPulseShrinkUntil)
                scale -= step;
            rootTransform->SetScale(scale);
        }
        co_await engine::Seconds(kPulseStep);
        t += kPulseStep;
    }
    // The shrinking steps undo only part of the growth, so the base size is set outright.
    MultiplyScale(1);
    // The wait comes after the size is back, so it does not hold up the pulse; it only keeps the
    // routine running longer.
    co_await engine::Seconds(delay);
}

// The pick.

void DragAndDropItem::BeginDragJob(const engine::PointerEvent&) {
    draggedItem = this;
    // Cleared at the start, so that a true value later means this pick was taken.
    isDropped = false;
    // The event carries false when a pick begins and true when it ends.
    OnItemDragStartOrEndEvent.Raise(false);
    if (auto* cell = attachedCell.Get()) cell->OnItemPicked();
}

void DragAndDropItem::EndDragJob() {
    engine::Ref<DragAndDropCell> cell = attachedCell;
    // An item that went inactive meanwhile keeps its place, but the pick must end all the same,
    // or every later tap would be ignored.
    if (ActiveAndEnabled()) {
        if (isDropped) {
            // The copy must be made before ClearPick, as CloneTheDraggedItem reads both
            // draggedItem and attachedCell. The attached cell is still the source, not the cell
            // that took the item.
            if (cell && cell->cellType == DragAndDropCell::CellType::UnlimitedSource) CloneTheDraggedItem();
            if (cell) cell->Flushed();
        } else if (cell && cell->RootTransform() && rootTransform) {
            // Nobody took the item, so it is fitted back into the cell it came from.
            cell->ArrangeTransformSettings(*rootTransform, *cell->RootTransform());
        }
    }
    OnAfterDrag.Raise();
    ClearPick();
    OnItemDragStartOrEndEvent.Raise(true);
}

void DragAndDropItem::CloneTheDraggedItem() {
    auto* controller = level::GamePlayController::Instance.Get();
    DragAndDropCell* cell = attachedCell.Get();
    DragAndDropItem* picked = draggedItem.Get();
    if (!controller || !cell || !picked || !cell->RootTransform()) return;
    // The copy is made from the current kind, which can differ from the kind the item started as.
    engine::Object* copy = controller->SpawnNewItem(picked->CurrentTypeID());
    if (!copy) return;
    copy->SetName("Item");
    cell->ArrangeTransformSettings(*copy, *cell->RootTransform());
}

// The tap.

void DragAndDropItem::OnPointerDown(const engine::PointerEvent& eventData) {
    // One pick at a time: taps are ignored until EndDragJob has cleared draggedItem.
    if (draggedItem || !rootTransform) return;
    DragAndDropCell* cell = FirstCellAt(rootTransform->Parent());
    // A cell that only receives does not give its item away again.
    if (!cell || cell->cellType == DragAndDropCell::CellType::DropOnly) {
        attachedCell.Reset();
        return;
    }
    attachedCell = cell;
    engine::Ref<DragAndDropItem> self(this);
    OnBeforeDrag.Raise();
    BeginDragJob(eventData);
    StartTapPulse(0);

    // IsDoubleTap has to come first because it also records the time of a first tap. Behind the
    // other tests it would be skipped whenever disposal is barred, and the next tap would be
    // measured from an old time.
    if (IsDoubleTap() && MayBeDisposed() && TutorialAllowsDisposal()) {
        ThrowAway();
    } else if (engine::Ref<DragAndDropCell> from = attachedCell; from && from->HasTargetGroups()) {
        SendToTargetGroups(*from);
    } else {
        SendToCustomers();
    }
    // The offers may have destroyed this item or ended the pick already, so both are tested before
    // anything more is done with it.
    if (self && draggedItem) EndDragJob();
}

bool DragAndDropItem::IsDoubleTap() {
    const float now = GameTime();
    // A double tap does not renew the time. With an interval of 0.3 and a first tap at 10.0, a tap
    // at 10.2 is a double one, while one at 10.35 counts as a first tap again.
    if (now < lastClick + interval) return true;
    lastClick = now;
    return false;
}

bool DragAndDropItem::TutorialAllowsDisposal() {
    const auto* tutorial = TutorialLink::Manager();
    return !tutorial || tutorial->AllowsDisposal();
}

bool DragAndDropItem::MayBeDisposed() const {
    auto* source = attachedCell ? attachedCell->GetObject().Get<IngredientCell>() : nullptr;
    // Only an ingredient cell can forbid disposal; an item from any other kind of cell may go.
    return !source || source->CanBeDisposed;
}

void DragAndDropItem::ThrowAway() {
    auto* controller = level::GamePlayController::Instance.Get();
    DragAndDropCell* bin = controller ? controller->GarbageCell() : nullptr;
    if (!bin) {
        // A kitchen without a bin treats the second tap as a first one.
        if (attachedCell && attachedCell->HasTargetGroups())
            SendToTargetGroups(*attachedCell);
        else
            SendToCustomers();
        return;
    }
    // The bin gets the same offer as any cell, so its own CanDrop and placing rules decide.
    bin->OnDrop();
}

void DragAndDropItem::ShowUnableToPut() {
    KitchenSounds::Post(shell::SoundManagerWwise::unable_to_put_item, GetObject());
    // The size does not stay: the pulse started by the tap ends by setting the ratio back to 1.
    MultiplyScale(onHandScale);
}

void DragAndDropItem::SendToTargetGroups(DragAndDropCell& cell) {
    const std::vector<engine::Ref<world::SlotUpgrader>>& groups = cell.InitialTargetCell();
    for (const auto& group : groups) {
        if (group) {
            const auto cells = CellsOf(*group);
            // Cells are tried from the last in the group to the first, on a list taken beforehand,
            // so an offer that changes the group does not upset the walk. Targets that have gone
            // or are inactive are passed over.
            for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
                DragAndDropCell* target = it->Get();
                if (!target || !target->ActiveAndEnabled()) continue;
                target->OnDrop();
                RunPlatePass();
                if (isDropped) {
                    // Moves the double-tap window into the past, so a quick tap after a delivery
                    // does not throw the item away. With an interval of 0.3 and a tap at 10.0,
                    // lastClick becomes 9.7 and a tap at 10.1 is a first tap.
                    lastClick -= interval;
                    return;
                }
            }
        }
        // Reached when no cell of the group took the item, and also for an empty entry in the
        // list; the next group is still tried.
        ShowUnableToPut();
    }
}

void DragAndDropItem::RunPlatePass() {
    // The pass follows the cell now holding the item; a plate or the bin that took the item as a
    // target holds it in no cell of its own.
    if (draggedItem.Get() != this || !rootTransform) return;
    engine::Object* holder = rootTransform->Parent();
    if (!holder || holder->FindInParents<LocationHolder>()) return;
    // After a refusal this is still the source cell; after a placement it is the cell that just
    // took the item, so that cell's own target groups are searched for plates.
    DragAndDropCell* current = FirstCellAt(holder);
    if (!current || !current->HasTargetGroups()) return;
    // A copy, because the offers below can move the item and change the cells around it.
    const std::vector<engine::Ref<world::SlotUpgrader>> groups = current->InitialTargetCell();
    for (const auto& group : groups) {
        if (!group) continue;
        std::vector<engine::Ref<PlateCell>> plates;
        for (auto* plate : group->GetObject().FindAllInChildren<PlateCell>()) plates.emplace_back(plate);
        for (auto it = plates.rbegin(); it != plates.rend(); ++it) {
            PlateCell* plate = it->Get();
            if (!plate || !plate->ActiveAndEnabled()) continue;
            DragAndDropItem* dish = plate->Item();
            // One offer is enough when the picked item or the plate's dish is a main item. The
            // dish may be null on a plate without one.
            if (isMainItem || (dish && dish->isMainItem)) {
                plate->OnDrop();
            } else {
                // One offer per main item lying on the plate, but never once the plate took it.
                for (auto* placed : plate->GetPlacedItems()) {
                    if (!placed->isMainItem) continue;
                    plate->OnDrop();
                    if (isDropped) break;
                }
            }
            if (isDropped) {
                lastClick -= interval;
                return;
            }
        }
    }
}

void DragAndDropItem::SendToCustomers() {
    auto* controller = level::GamePlayController::Instance.Get();
    if (controller) {
        std::vector<engine::Ref<level::CustomerCell>> seats;
        // Held as references, since serving one customer may remove others before their turn; the
        // order of the controller's list decides who is served first.
        for (auto* seat : controller->GetOrderedCustomerList()) seats.emplace_back(seat);
        for (const auto& seat : seats) {
            if (!seat || !seat->ActiveAndEnabled()) continue;
            seat->OnDrop();
            if (isDropped) return;
        }
    }
    // Also reached when there is no controller or no active seat.
    ShowUnableToPut();
}

// Matching and the tutorial.

bool DragAndDropItem::Equals(const DragAndDropItem* other) const {
    if (!other) return false;
    // The starting kinds are compared, so a change of currentTypeID does not affect the match. The
    // OnEquals hook can only narrow it further, as it is not asked when the kinds differ.
    if (!(initialFoodTypeID == other->initialFoodTypeID)) return false;
    return !OnEquals || OnEquals(other);
}

void DragAndDropItem::StartOrEndTutorial(data::FoodTypeData foodType, SlotType, bool condition) {
    if (!ActiveAndEnabled()) return;
    const bool ownKind = foodType == initialFoodTypeID;
    if (!raycastLock) {
        // The old tutorial lock has to go before MakeRaycast is called, and the new one is set
        // only after it, or the switch itself would be blocked.
        tutorialLock = false;
        if (!ownKind) {
            MakeRaycast(!condition);
            if (condition) tutorialLock = true;
        } else {
            MakeRaycast(condition);
        }
    }
    // Items already shown on a customer are not marked, so only those in the kitchen are pointed
    // out.
    if (ownKind && condition && !isOnCustomer) TutorialLink::AddTutorialized(rootTransform.Get());
}

}  // namespace kitchen
