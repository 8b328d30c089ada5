/*
 * Assembles a dish on a plate. An offered item passes AcceptsOffer, gets a location from the
 * manager and is moved there; it is then shown at once or through a timed routine, and both ways
 * lead to OnItemPlaced. CheckAllItemsPlaced listens to that event and raises OnAllItemsPlaced once
 * the manager reports its locations filled. The plate also hooks into its own dish's item, so that
 * item's drag, removal, price and matching are answered here. Awake has to find the item and the
 * manager first, and OnEnable starts the plate over for its next use.
 */
#include "PlateCell.h"

#include "LocationHolder.h"
#include "engine/core/Log.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/core/SpriteChangableItem.h"

namespace kitchen {

ENGINE_TYPE(PlateCell);

namespace {

constexpr float kFillStart = 0.25f;
constexpr float kFillStep = 0.075f;
constexpr const char* kInteractionStart = "Start";
constexpr const char* kInteractionEnd = "End";
constexpr const char* kInteractionContinue = "Continue";

// A parameter the animator does not have is skipped, so plates and items with different animators
// can go through the same calls.
void SetAnimatorBool(engine::Animator* animator, std::string_view name, bool value) {
    if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

// Null stands both for a location that is gone and for one without an item; Equals treats the two
// alike.
DragAndDropItem* FirstItemUnder(const LocationHolder* location) {
    return location ? location->GetObject().FindInChildren<DragAndDropItem>() : nullptr;
}

}  // namespace

void PlateCell::Describe(engine::Fields<PlateCell>& fields) {
    fields.Inherit<DragAndDropCell>();
    fields("objectToMove", &PlateCell::objectToMove)("servingPlate", &PlateCell::servingPlate)(
        "ShowItemsOnCustomer", &PlateCell::ShowItemsOnCustomer)("OnItemPlaced", &PlateCell::OnItemPlaced)(
        "CallOnAllItemsPlacedOnCustomer", &PlateCell::CallOnAllItemsPlacedOnCustomer)(
        "OnAllItemsPlaced", &PlateCell::OnAllItemsPlaced)("OnItemReset", &PlateCell::OnItemReset)(
        "isCellDeactiveOnEnable", &PlateCell::isCellDeactiveOnEnable);
    fields.Call("HidePlacedItems", &PlateCell::HidePlacedItems)
        .Call("EnablePlacedItems", &PlateCell::EnablePlacedItems);
}

// Life.

void PlateCell::Awake() {
    DragAndDropCell::Awake();
    item = DragAndDropItem::GetMainItem(rootTransform.Get());
    if (rootTransform) locationHolderManager = rootTransform->FindInChildren<LocationHolderManager>(true);
    // This only logs: a plate without a manager lives on, refuses offers and skips the steps that
    // need its locations.
    if (!locationHolderManager) engine::Log::Error("PlateCell: There must be location holder manager under the plate!");
    HookIntoItem();
}

void PlateCell::HookIntoItem() {
    DragAndDropItem* own = item.Get();
    if (!own) return;
    own->OnBeforeDrag.Add(this, &PlateCell::OnItemBeforeDrag);
    own->OnAfterDrag.Add(this, &PlateCell::OnItemAfterDrag);
    own->OnBeforeRemove.Add(this, &PlateCell::RemoveContents);
    // The two callbacks hold a Ref and test it, so an item that outlives the plate gets "no match"
    // and a price of 0 instead of a call into a dead object.
    engine::Ref<PlateCell> self(this);
    own->OnEquals = [self](const DragAndDropItem* other) { return self && self->Equals(other); };
    own->OnAdditionalPrice = [self] { return self ? self->GetAdditionalItemPrices() : 0; };
}

void PlateCell::UnhookFromItem() {
    DragAndDropItem* own = item.Get();
    if (!own) return;
    own->OnBeforeDrag.Remove(this, &PlateCell::OnItemBeforeDrag);
    own->OnAfterDrag.Remove(this, &PlateCell::OnItemAfterDrag);
    own->OnBeforeRemove.Remove(this, &PlateCell::RemoveContents);
    // These two are single slots, not listener lists, so they are emptied whole.
    own->OnEquals = nullptr;
    own->OnAdditionalPrice = nullptr;
}

void PlateCell::OnDestroy() {
    UnhookFromItem();
}

void PlateCell::Start() {
    DragAndDropCell::Start();
    if (locationHolderManager) locationHolderManager->ResetTheValues();
}

void PlateCell::OnEnable() {
    DragAndDropCell::OnEnable();
    SetInteraction(kInteractionStart, false);
    SetInteraction(kInteractionEnd, false);
    SetInteraction(kInteractionContinue, false);
    if (locationHolderManager) locationHolderManager->ResetTheValues();
    // Clearing comes before the AddListener below. Without it a plate enabled a second time would
    // run CheckAllItemsPlaced twice per item, and listeners from its last use would still be
    // called. Whoever wants these events has to subscribe after the plate is enabled.
    OnAllItemsPlaced.RemoveAllListeners();
    OnItemPlaced.RemoveAllListeners();
    if (isCellDeactiveOnEnable) {
        MakeRaycast(false);
        raycastLock = true;
    } else {
        MakeRaycast(true);
    }
    // Listeners run before the price is zeroed, so a price they add to the plate here does not
    // last.
    OnItemReset.Invoke();
    additionalPriceOnPlate = 0;
    if (servingPlate) servingPlate->SetActive(false);
    OnItemPlaced.AddListener(this, &PlateCell::CheckAllItemsPlaced);
}

void PlateCell::OnDisable() {
    DragAndDropCell::OnDisable();
    if (servingPlate) servingPlate->SetActive(false);
}

// Paired with OnItemAfterDrag: the cell takes no raycasts while its own dish is being dragged, and
// takes them again afterwards.
void PlateCell::OnItemBeforeDrag() {
    MakeRaycast(false);
}

void PlateCell::OnItemAfterDrag() {
    MakeRaycast(true);
}

// Runs on the item's OnBeforeRemove, while the contents can still be reached through the manager.
void PlateCell::RemoveContents() {
    if (locationHolderManager) locationHolderManager->RemoveTheItems();
}

// Animation of the plate.

void PlateCell::ObjectInteractionAnimation(engine::Object* objectWithAnim, const std::string& animBoolString,
                                           bool animBoolValue) {
    if (!objectWithAnim || !objectWithAnim->ActiveInHierarchy()) return;
    engine::Object* parent = objectWithAnim->Parent();
    // The search starts at the parent, so an animator beside the object is found too. It is
    // repeated on each call and overwrites cellAnimator, which becomes null if there is none; an
    // empty name only refreshes that reference.
    cellAnimator = parent ? parent->FindInChildren<engine::Animator>() : nullptr;
    if (cellAnimator && !animBoolString.empty()) SetAnimatorBool(cellAnimator.Get(), animBoolString, animBoolValue);
}

void PlateCell::SetInteraction(const std::string& name, bool value) {
    ObjectInteractionAnimation(objectToMove.Get(), name, value);
}

void PlateCell::RefreshParticles() {
    if (item) item->UpdateReferenceOfParticles(item.Get());
}

// Placement.

bool PlateCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    return PlaceTheItem(draggedItem, true);
}

bool PlateCell::AcceptsOffer(DragAndDropItem* draggedItem, bool isDragged) const {
    // A plate without its locations takes nothing, and no dish goes onto its own plate.
    if (!draggedItem || !locationHolderManager || !draggedItem->RootTransform()) return false;
    if (GetObject().IsChildOf(*draggedItem->RootTransform())) return false;
    // The manager's flag is the reverse of isDragged: a player's drag passes false, a seat's fill
    // passes true. PlaceTheItem has to pass the same value when it asks for the location, or the
    // two answers could differ.
    return locationHolderManager->CanItemBeAccepted(draggedItem, !isDragged);
}

bool PlateCell::PlaceTheItem(DragAndDropItem* draggedItem, bool isDragged) {
    if (!AcceptsOffer(draggedItem, isDragged)) return false;
    // Moving the item and raising events can run other code that removes it. From the move onward
    // only this Ref is tested and used, not the raw pointer.
    engine::Ref<DragAndDropItem> placed(draggedItem);
    engine::Ref<LocationHolder> location =
        locationHolderManager->GetLocationHolderForFoodType(draggedItem->CurrentTypeID(), !isDragged);
    if (!location) {
        engine::Log::Info("PlateCell: There is no space for the dragged Item in Here");
        RefreshParticles();
        return false;
    }
    // Counted before OnItemPlaced is raised. On the immediate path that event comes while the
    // location is not yet marked as filled.
    locationHolderManager->DecreaseRemainingLocationItemCount();
    // An item that carries a plate of its own has that inner cell shut, so that it no longer
    // answers the pointer on top of this one.
    if (auto* inner = draggedItem->RootTransform()->FindInChildren<PlateCell>()) {
        inner->MakeRaycast(false);
        inner->SetRaycastLock(true);
    }
    const int price = draggedItem->GetPriceOfTheItem();
    // Only positive prices count: items of 5, 0 and 3 add up to 8. The plate's own item reads the
    // sum through OnAdditionalPrice.
    if (price > 0) additionalPriceOnPlate += price;
    if (isDragged) {
        draggedItem->OnPlaceItemSound();
        // The flag is shared by all items and describes the player's drag, so a seat filling an
        // order copy must leave it alone.
        DragAndDropItem::isDropped = true;
    }
    ArrangeTransformSettings(*draggedItem->RootTransform(), location->GetObject());
    // The tutorial heard of the drop and may have changed the kitchen; look again.
    if (!placed || !location) {
        RefreshParticles();
        // True if the item survived the move, even when its location did not; OnItemPlaced is not
        // raised in either case.
        return static_cast<bool>(placed);
    }
    // Items on a customer, items without a placement animator and plates that are not active take
    // the immediate path. The event then comes before this method returns; on the animated path it
    // comes after the routine's wait.
    const bool animate = !placed->IsOnCustomer() && placed->itemAnimForPlateCellPlacement && ActiveAndEnabled();
    if (animate) {
        StartRoutine(RunAnimationAndArrangePlacement(placed, location));
    } else {
        ChangeTheSpriteOfTheItem(placed.Get());
        OnItemPlaced.Invoke();
    }
    OnPointerExitJobs();
    // Listeners of OnItemPlaced may have run by now, so both references are tested again.
    if (placed) placed->LockRaycast(false);
    if (location) location->SetIsLocationFilled(true);
    RefreshParticles();
    return true;
}

engine::Routine PlateCell::RunAnimationAndArrangePlacement(engine::Ref<DragAndDropItem> draggedItem,
                                                           engine::Ref<LocationHolder> locHolder) {
    if (!draggedItem) co_return;
    SetAnimatorBool(draggedItem->itemAnimForPlateCellPlacement.Get(), "Start", true);
    SetInteraction(kInteractionStart, true);
    float speed = 1;
    if (auto* animator = draggedItem->GetObject().FindInChildren<engine::Animator>())
        if (animator->HasParameter("speed")) speed = animator->GetFloat("speed");
    engine::Ref<engine::Image> image(draggedItem->ItemImage());
    if (image) {
        // A filled image is emptied and refilled by a routine running alongside this one; other
        // images are made transparent until the wait below ends.
        if (image->type == engine::ImageType::Filled) {
            image->SetFillAmount(0);
            StartRoutine(FillTheBottle(image, kFillStart));
        } else {
            image->color = engine::Color{0, 0, 0, 0};
        }
    }
    SetInteraction(kInteractionStart, true);
    // Only a speed above 1 shortens the wait: 2 gives 0.5 seconds, while 1, 0.5 and 0 all give one
    // second. The test also keeps a speed of 0 from being divided by.
    co_await engine::Seconds(speed > 1 ? 1 / speed : 1.0f);
    // The item may have gone back to its pool meanwhile, or into another use.
    const bool stillHere = draggedItem && locHolder && draggedItem->RootTransform() &&
                           draggedItem->RootTransform()->Parent() == &locHolder->GetObject();
    // The colour is restored even if the item has left the plate, since its image would otherwise
    // stay transparent in its next use.
    if (image) image->color = engine::Color{};
    // An item that left raises no OnItemPlaced, so its landing cannot complete the plate.
    if (!stillHere) co_return;
    SetAnimatorBool(draggedItem->itemAnimForPlateCellPlacement.Get(), "End", true);
    ChangeTheSpriteOfTheItem(draggedItem.Get());
    OnItemPlaced.Invoke();
    SetInteraction(kInteractionContinue, true);
}

engine::Routine PlateCell::FillTheBottle(engine::Ref<engine::Image> draggedItemImage, float waitingTime) {
    co_await engine::Seconds(waitingTime);
    // The step is per frame, not per second. From 0, 13 steps reach 0.975 and the 14th passes 1
    // and ends the loop. The image is tested again after each frame because it may vanish in
    // between.
    while (draggedItemImage && draggedItemImage->fillAmount < 1) {
        draggedItemImage->SetFillAmount(draggedItemImage->fillAmount + kFillStep);
        co_await engine::NextFrame();
    }
}

void PlateCell::ChangeTheSpriteOfTheItem(DragAndDropItem* draggedItem) {
    if (!draggedItem) return;
    auto* looks = draggedItem->GetObject().Get<SpriteChangableItem>();
    if (!looks) return;
    // The index for this kind is set before the sprite is refreshed on the next step; without a
    // manager the item keeps the index it has.
    if (locationHolderManager)
        looks->SetSpriteIndex(locationHolderManager->GetOnPlateSpriteIndex(draggedItem->CurrentTypeID()));
    looks->ChangeSpriteOnEndDrag(true);
}

void PlateCell::CheckAllItemsPlaced() {
    if (!locationHolderManager || !locationHolderManager->IsAllLocationsFilled()) return;
    // A full plate on a customer stays silent unless CallOnAllItemsPlacedOnCustomer is set, so a
    // seat filling an order copy does not normally set off what a finished dish does. A plate
    // without an item counts as not on a customer.
    if (CallOnAllItemsPlacedOnCustomer || !item || !item->IsOnCustomer()) OnAllItemsPlaced.Invoke();
}

// Hover.

void PlateCell::OnPointerEnterScaleJobs() {
    // Passes false like a real drag, so the hover reacts by the manager's same rule as a drop.
    if (!locationHolderManager || !locationHolderManager->CanItemBeAccepted(DragAndDropItem::draggedItem.Get(), false))
        return;
    DragAndDropCell::OnPointerEnterScaleJobs();
    SetInteraction(kInteractionStart, true);
}

void PlateCell::OnPointerExitJobs() {
    DragAndDropCell::OnPointerExitJobs();
    // PlaceTheItem calls this too, so the bool is set only while something is being dragged and
    // not when a seat fills a plate.
    if (DragAndDropItem::draggedItem) SetInteraction(kInteractionEnd, true);
}

// Contents.

std::vector<DragAndDropItem*> PlateCell::GetPlacedItems() const {
    // The result holds raw pointers for immediate use; a caller that may remove items while
    // looping needs Refs, as in HidePlacedItems.
    std::vector<DragAndDropItem*> placed;
    if (!locationHolderManager) return placed;
    for (auto* found : locationHolderManager->GetObject().FindAllInChildren<DragAndDropItem>())
        if (found != item.Get()) placed.push_back(found);
    return placed;
}

bool PlateCell::IsHiddenOnOrder(const DragAndDropItem& placed) const {
    if (!locationHolderManager) return false;
    for (const auto& location : locationHolderManager->GetLocationHolders()) {
        auto* changing = dynamic_cast<LocationHolderDiffPrepared*>(location.Get());
        if (!changing || changing->acceptedTypeDatas.empty()) continue;
        const auto& kinds = changing->acceptedTypeDatas;
        // Compares the kind the item began as, so an item whose current kind has changed since is
        // still recognised.
        if (std::find(kinds.begin(), kinds.end(), placed.initialFoodTypeID) != kinds.end()) return true;
    }
    return false;
}

void PlateCell::HidePlacedItems() {
    // Ending a drag below can change what lies on the plate, so the items are held as Refs and
    // tested again before each use.
    std::vector<engine::Ref<DragAndDropItem>> placed;
    for (auto* found : GetPlacedItems()) placed.emplace_back(found);
    for (const auto& each : placed) {
        if (!each) continue;
        if (DragAndDropItem::draggedItem.Get() == each.Get()) {
            // Marked as dropped before the drag is ended, so the end of the drag already finds the
            // flag set.
            DragAndDropItem::isDropped = true;
            each->EndDragJob();
        }
        if (each && IsHiddenOnOrder(*each)) each->ObscureTheItem();
    }
}

void PlateCell::EnablePlacedItems() {
    // Picks items by the same test as HidePlacedItems, so whatever was hidden there is shown again
    // here in the default colour.
    for (auto* each : GetPlacedItems())
        if (IsHiddenOnOrder(*each)) each->ObscureTheItem(engine::Color{});
}

// Matching.

bool PlateCell::Equals(const DragAndDropItem* other) {
    if (!other || !other->RootTransform() || !rootTransform) return false;
    const engine::Object& otherRoot = *other->RootTransform();
    PlateCell* otherPlate = nullptr;
    PlateCell* ownPlate = nullptr;
    // Only the first direct child of the other root that carries a plate counts, and this plate is
    // looked up at the same child index. If theirs is child 1, ours must be child 1 as well, or
    // there is no match.
    for (size_t i = 0; i < otherRoot.ChildCount(); ++i) {
        otherPlate = otherRoot.Child(i).Get<PlateCell>();
        if (!otherPlate) continue;
        if (i < rootTransform->ChildCount()) ownPlate = rootTransform->Child(i).Get<PlateCell>();
        break;
    }
    if (!otherPlate || !ownPlate || !otherPlate->locationHolderManager || !ownPlate->locationHolderManager)
        return false;
    const auto& theirs = otherPlate->locationHolderManager->GetLocationHolders();
    const auto& ours = ownPlate->locationHolderManager->GetLocationHolders();
    // Locations are compared by position, so the same two fillings in swapped locations do not
    // match, and neither do plates with different numbers of locations.
    if (theirs.size() != ours.size()) return false;
    for (size_t i = 0; i < theirs.size(); ++i) {
        DragAndDropItem* served = FirstItemUnder(theirs[i].Get());
        DragAndDropItem* ordered = FirstItemUnder(ours[i].Get());
        // Two empty locations agree; one empty against one filled fails the whole comparison.
        if (!served && !ordered) continue;
        if (!served || !ordered || !served->Equals(ordered)) return false;
    }
    return true;
}

}  // namespace kitchen
