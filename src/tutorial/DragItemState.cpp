/*
 * Runs one drag lesson: it picks a source item and a destination from the manager's tutorialized
 * objects, names both in the spoken line and has the tutor animate the drag between them. Objects
 * handed in are kept when they fit, except for a customer destination, where the list is searched
 * afresh. The step ends on a drop whose two objects are both listed and match the item kind and
 * slot type, which need not be the pair that was pointed at.
 */
#include "DragItemState.h"

#include <algorithm>

#include "GameTutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "level/customers/CustomerCell.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

namespace {

constexpr const char* kDragTerm = "Tutorial_Drag";
constexpr const char* kCustomerTerm = "Customer";

bool IsListed(const std::vector<engine::Ref<engine::Object>>& allowed, const engine::Object* object) {
    // Null is refused first, so that an empty reference in the list cannot match a missing object.
    return object && std::any_of(allowed.begin(), allowed.end(), [object](const auto& at) { return at == object; });
}

// Returns the first cell of the wanted type, so an object with several cells qualifies through any
// one of them.
kitchen::DragAndDropCell* CellOf(engine::Object* object, kitchen::SlotType slotType) {
    if (!object) return nullptr;
    for (auto* cell : object->FindAllInChildren<kitchen::DragAndDropCell>())
        if (cell->slotType == slotType) return cell;
    return nullptr;
}

bool IsKind(const engine::Object* object, data::FoodTypeData kind) {
    const auto* item = kitchen::DragAndDropItem::GetMainItem(object);
    return item && item->initialFoodTypeID == kind;
}

}  // namespace

DragItemState::DragItemState(data::FoodTypeData source, kitchen::SlotType destination)
    : sourceFoodType(source), destinationSlotType(destination) {}

engine::Object* DragItemState::GetSourceObj(engine::Object* previousSource) {
    auto* manager = Manager();
    if (!manager) return nullptr;
    const auto& allowed = manager->tutorializedObjects;
    if (IsListed(allowed, previousSource) && IsKind(previousSource, sourceFoodType)) return previousSource;
    for (const auto& object : allowed) {
        const auto* item = kitchen::DragAndDropItem::GetMainItem(object.Get());
        // An item already on a customer is passed over here, a test that the object handed in
        // above does not go through.
        if (item && item->initialFoodTypeID == sourceFoodType && !item->IsOnCustomer()) return object.Get();
    }
    engine::Log::Error("DragItemState: SourceObj could NOT be found!");
    return nullptr;
}

// For a customer, a seat that expects the source item wins over list order: if only the second of
// two seats expects it, the second is returned, and if neither does, the first. The previous
// destination plays no part in that case. For other slots it is kept while it is listed and has a
// fitting cell.
engine::Object* DragItemState::GetDestinationObj(engine::Object* sourceObj, engine::Object* previousDestination) const {
    auto* manager = Manager();
    if (!manager) return nullptr;
    const auto& allowed = manager->tutorializedObjects;
    if (destinationSlotType == kitchen::SlotType::Customer) {
        const auto* sourceItem = kitchen::DragAndDropItem::GetMainItem(sourceObj);
        engine::Object* firstSeat = nullptr;
        for (const auto& object : allowed) {
            auto* seat = object ? object->FindInChildren<level::CustomerCell>() : nullptr;
            if (!seat) continue;
            if (!firstSeat) firstSeat = object.Get();
            for (const auto& expected : seat->GetExpectedItems())
                if (expected && sourceItem && expected->Equals(sourceItem)) return object.Get();
        }
        // A list with seats but no matching order still yields a seat, so the error is kept for a
        // list with no seat at all.
        if (!firstSeat) engine::Log::Error("DragItemState: CustomerObj could NOT be found!");
        return firstSeat;
    }
    if (IsListed(allowed, previousDestination) && CellOf(previousDestination, destinationSlotType))
        return previousDestination;
    for (const auto& object : allowed)
        if (CellOf(object.Get(), destinationSlotType)) return object.Get();
    engine::Log::Error("DragItemState: DestinationObj could NOT be found!");
    return nullptr;
}

void DragItemState::StartState(engine::Object* source, engine::Object* destination) {
    // Comes before the lookups, so it takes effect even when no source or destination is found and
    // the step returns early.
    ChangeRaycast(sourceFoodType, destinationSlotType, true);
    engine::Object* from = GetSourceObj(source);
    engine::Object* to = GetDestinationObj(from, destination);
    auto* tutor = GetTutor();
    if (!from || !to) {
        engine::Log::Error("DragItemState: SourceItem or DestinationCell is NULL (Source? {}, Dest? {})",
                           from != nullptr, to != nullptr);
        return;
    }
    if (!tutor) return;
    // A destination that already has a main item is named after that item; the slot's own name
    // serves only when there is none.
    std::string target;
    if (destinationSlotType == kitchen::SlotType::Customer)
        target = Translate(kCustomerTerm);
    else if (const auto* held = kitchen::DragAndDropItem::GetMainItem(to))
        target = ItemName(held->initialFoodTypeID);
    else
        target = SlotName(destinationSlotType);
    Say(Translate(kDragTerm, ItemName(sourceFoodType), target));
    tutor->SetTutorPositionAccordingToPointer(from, to);
    tutor->AnimateDrag(from->WorldPosition(), to->WorldPosition());
}

bool DragItemState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination) {
    if (tutorialEvent != TutorialEvent::ItemDropped) return false;
    auto* manager = Manager();
    if (!manager) return false;
    const auto& allowed = manager->tutorializedObjects;
    // Being listed matters as much as the kind: the right sort of item dropped from an object
    // outside the lesson does not end the step.
    return IsListed(allowed, source) && IsListed(allowed, destination) && IsKind(source, sourceFoodType) &&
           CellOf(destination, destinationSlotType);
}

}  // namespace tutorial
