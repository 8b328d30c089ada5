#include "OneTapCellState.h"

#include <functional>

#include "GameTutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/stations/OneTapCell.h"

namespace tutorial {

namespace {

constexpr const char* kTakeOutTerm = "Tutorial_TakeOut";
constexpr const char* kFillTerm = "Tutorial_Fill";
constexpr const char* kServeTerm = "Tutorial_OneTapToCustomer";

using Pointer = std::function<void(engine::Object&)>;

// Walks the objects the step allowed: those holding a T take touches and are pointed at, the
// others stop taking touches. Returns whether any was pointed at.
template <class T>
bool PointAtAllowed(const std::vector<engine::Ref<engine::Object>>& allowed, bool firstOnly, const Pointer& point) {
    bool found = false;
    for (const auto& object : allowed) {
        if (!object) continue;
        T* target = object->FindInChildren<T>();
        auto* image = object->Get<engine::Image>();
        if (image) image->raycastTarget = target != nullptr;
        if (!target) continue;
        point(target->GetObject());
        found = true;
        if (firstOnly) break;
    }
    return found;
}

// Points at the allowed items of the step's kind, or at its dispensers while there is none.
void PointAtKind(GameTutorialManager* manager, bool firstOnly, const Pointer& point) {
    if (!manager) return;
    // Pointing moves nothing, but the list is the manager's: walk a copy.
    const auto allowed = manager->tutorializedObjects;
    if (!PointAtAllowed<kitchen::DragAndDropItem>(allowed, firstOnly, point))
        PointAtAllowed<kitchen::OneTapCell>(allowed, firstOnly, point);
}

// A tap on a dispenser of the kind, or on an item of the kind.
bool IsTapOn(data::FoodTypeData foodType, TutorialEvent tutorialEvent, engine::Object* source) {
    if (tutorialEvent != TutorialEvent::CellTapped || !source) return false;
    if (auto* dispenser = source->FindInChildren<kitchen::OneTapCell>(); dispenser && dispenser->foodTypeID == foodType)
        return true;
    const auto* item = kitchen::DragAndDropItem::GetMainItem(source);
    return item && item->initialFoodTypeID == foodType;
}

}  // namespace

OneTapCellState::OneTapCellState(data::FoodTypeData foodType) : foodType(foodType) {}

void OneTapCellState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: OneTapCellState - StartState");
    ChangeRaycast(foodType, kitchen::SlotType::OneTapCell, true);
    const std::string text =
        Translate(foodType.foodTypePart1 == data::FoodType_Part1::Drink ? kFillTerm : kTakeOutTerm, ItemName(foodType));
    PointAtKind(Manager(), false, [&text](engine::Object& target) {
        Say(text);
        PointAt(target);
    });
}

bool OneTapCellState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object*) {
    return IsTapOn(foodType, tutorialEvent, source);
}

OneTapToCustomerState::OneTapToCustomerState(data::FoodTypeData foodType) : foodType(foodType) {}

void OneTapToCustomerState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: OneTapCellState - StartState");
    ChangeRaycast(foodType, kitchen::SlotType::OneTapCell, true);
    PointAtKind(Manager(), true, [this](engine::Object& target) {
        Say(Translate(kServeTerm, DishName(target, foodType)));
        PointAt(target);
    });
}

bool OneTapToCustomerState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object*) {
    if (tutorialEvent == TutorialEvent::CellTapped && source) {
        engine::Log::Info("Source name : {}", source->Name());
        if (const auto* item = kitchen::DragAndDropItem::GetMainItem(source))
            engine::Log::Info("DragAndDrop name : {} --- {}", item->GetObject().Name(),
                              item->initialFoodTypeID.ToString());
    }
    return IsTapOn(foodType, tutorialEvent, source);
}

}  // namespace tutorial
