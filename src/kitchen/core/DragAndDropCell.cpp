/*
 * Lets a kitchen cell receive the picked item. OnDrop is the entry point: it asks CanDrop, has
 * PlaceItemForCells move the item's root under the cell's root, and sets the shared isDropped flag
 * that the sending item reads. The cell also enlarges its main item while a pick hovers over it,
 * and switches its hits when the tutorial starts or ends a step.
 */
#include "DragAndDropCell.h"

#include "DragAndDropItem.h"
#include "TutorialLink.h"
#include "level/GamePlayController.h"
#include "level/customers/CustomerCell.h"
#include "tutorial/GameTutorialManager.h"
#include "world/upgrades/SlotUpgrader.h"

namespace kitchen {

ENGINE_TYPE(DragAndDropCell);

namespace {
constexpr float kHoverScale = 1.1f;
}

void DragAndDropCell::Describe(engine::Fields<DragAndDropCell>& fields) {
    // Without this the base's slotType would be missing from the described fields.
    fields.Inherit<Cell>();
    fields("cellType", &DragAndDropCell::cellType)("PlaceItemEnabled", &DragAndDropCell::PlaceItemEnabled)(
        "isUneffectedByTutorialRaycast", &DragAndDropCell::isUneffectedByTutorialRaycast)(
        "OnItemDropped", &DragAndDropCell::OnItemDropped)("initialTargetCell", &DragAndDropCell::initialTargetCell);
    // Scene data refers to these methods by their text names, so a renamed method must keep its
    // string.
    fields.Call("OnDrop", &DragAndDropCell::OnDrop)
        .Call("OnPointerEnter", &DragAndDropCell::OnPointerEnter)
        .Call("OnPointerExit", &DragAndDropCell::OnPointerExit)
        .Call("SetPlaceItemEnabled", &DragAndDropCell::SetPlaceItemEnabled);
}

void DragAndDropCell::Start() {
    // The scene's listener list exists from construction; nothing to create here.
}

void DragAndDropCell::OnEnable() {
    tutorial::GameTutorialManager::OnTutorialize.Add(this, &DragAndDropCell::StartOrEndTutorial);
    // Flushed is virtual, so these subscriptions reach a derived cell's override. OnDisable must
    // remove the same pairs, or a disabled cell would still get the notices.
    level::GamePlayController::OnGameStart.Add(this, &DragAndDropCell::Flushed);
    level::GamePlayController::OnGameRestart.Add(this, &DragAndDropCell::Flushed);
    // Lifts any raycast lock, so MakeRaycast works again from here on.
    raycastLock = false;
}

void DragAndDropCell::OnDisable() {
    tutorial::GameTutorialManager::OnTutorialize.Remove(this, &DragAndDropCell::StartOrEndTutorial);
    level::GamePlayController::OnGameStart.Remove(this, &DragAndDropCell::Flushed);
    level::GamePlayController::OnGameRestart.Remove(this, &DragAndDropCell::Flushed);
}

DragAndDropItem* DragAndDropCell::MainItem() const {
    return DragAndDropItem::GetMainItem(rootTransform.Get());
}

bool DragAndDropCell::HoldsActiveItem() const {
    return rootTransform && rootTransform->FindInChildren<DragAndDropItem>() != nullptr;
}

bool DragAndDropCell::CanDrop(DragAndDropItem*) {
    return cellType == CellType::DropOnly || cellType == CellType::DragAndDrop;
}

bool DragAndDropCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    // An occupied cell refuses before the sound plays or anything moves.
    if (!draggedItem || !draggedItem->RootTransform() || !rootTransform || HoldsActiveItem()) return false;
    draggedItem->OnPlaceItemSound();
    ArrangeTransformSettings(*draggedItem->RootTransform(), *rootTransform);
    return true;
}

void DragAndDropCell::ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) {
    engine::Ref<engine::Object> moved(draggedItemTransform);
    engine::Ref<engine::Object> parent(parentTransform);
    // Customer cells do not report the placement here.
    if (!GetObject().Get<level::CustomerCell>())
        TutorialLink::Report(tutorial::TutorialEvent::ItemDropped, moved.Get(), rootTransform.Get());
    // The report may have moved on the tutorial; the objects may be gone since.
    if (!moved || !parent) return;
    moved->SetParent(*parent, false);
    // The whole placement is rewritten, so no scale, turn or offset from the former parent is
    // carried over.
    engine::Transform& placement = moved->Edit();
    // The pivot sits on the parent's pivot, the rectangle takes the parent's size.
    placement.anchorMin = parent->GetTransform().pivot;
    placement.anchorMax = parent->GetTransform().pivot;
    placement.position = glm::vec2(0);
    placement.scale = glm::vec3(1);
    placement.rotation = glm::vec3(0);
    placement.size = parent->LocalRect().Size();
}

void DragAndDropCell::OnDrop() {
    // A reference of its own, because placing the item may end the pick and clear draggedItem.
    engine::Ref<DragAndDropItem> picked = DragAndDropItem::draggedItem;
    if (!picked || !CanDrop(picked.Get())) return;
    // With placing disabled the tap is still reported and OnItemDropped still fires, but isDropped
    // stays unset, so the sender goes on as after a refusal.
    if (PlaceItemEnabled) {
        if (!PlaceItemForCells(picked.Get())) {
            OnItemDropped.Invoke();
            return;
        }
        DragAndDropItem::isDropped = true;
        // The tutorial report made during placing may have ended the pick or taken the item away;
        // the tap is then not reported, though the listeners still hear of the drop.
        if (!DragAndDropItem::draggedItem || !HoldsActiveItem()) {
            OnItemDropped.Invoke();
            return;
        }
    }
    TutorialLink::Report(tutorial::TutorialEvent::CellTapped, picked ? picked->RootTransform() : nullptr,
                         rootTransform.Get());
    OnItemDropped.Invoke();
}

void DragAndDropCell::OnPointerEnter() {
    OnPointerEnterJobs();
}

void DragAndDropCell::OnPointerExit() {
    OnPointerExitJobs();
}

void DragAndDropCell::OnPointerEnterJobs() {
    const bool takesItems = cellType == CellType::DragAndDrop || cellType == CellType::DropOnly;
    if (takesItems && DragAndDropItem::draggedItem) OnPointerEnterScaleJobs();
}

void DragAndDropCell::OnPointerEnterScaleJobs() {
    DragAndDropItem* main = MainItem();
    if (!main) return;
    // Remembered so that leaving the cell restores this very item, even if the cell holds another
    // one by then.
    scaledItem = main;
    main->MultiplyScale(kHoverScale);
}

void DragAndDropCell::OnPointerExitJobs() {
    if (!ActiveAndEnabled() || !scaledItem) return;
    scaledItem->MultiplyScale(1);
    scaledItem.Reset();
}

void DragAndDropCell::OnItemPicked() {}

void DragAndDropCell::Flushed() {}

void DragAndDropCell::StartOrEndTutorial(data::FoodTypeData, SlotType noticeSlotType, bool condition) {
    DragAndDropItem* main = MainItem();
    if (!main && isUneffectedByTutorialRaycast) return;
    if (main && (!ActiveAndEnabled() || main->IsOnCustomer())) return;
    // While a step for another slot kind runs, this cell takes no taps; the end of the step, with
    // condition false, gives them back.
    if (noticeSlotType != slotType) {
        MakeRaycast(!condition);
        return;
    }
    MakeRaycast(condition);
    if (condition) TutorialLink::AddTutorialized(rootTransform.Get());
}

}  // namespace kitchen
