/*
 * Holds the chain until a station reports its item ready. StartState narrows touching to the
 * awaited kind or slot, shows the text for the message and moves the tutor off the station.
 * EndState then judges each ItemUnlocked report by the same foodType and slotType that the
 * constructors set.
 */
#include "WaitPrepareState.h"

#include "GameTutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kitchen/core/Cell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/stations/PreparedItemCell.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

namespace {

constexpr const char* kWaitTerm = "Tutorial_WaitPrep";
constexpr const char* kWaitProductTerm = "Tutorial_WaitPrep_Product";

bool HoldsCellOf(const engine::Object& object, kitchen::SlotType slotType) {
    for (auto* cell : object.FindAllInChildren<kitchen::Cell>())
        if (cell->slotType == slotType) return true;
    return false;
}

}  // namespace

WaitPrepareState::WaitPrepareState(data::FoodTypeData foodType, Message message)
    : message(message), foodType(foodType) {}

WaitPrepareState::WaitPrepareState(data::FoodTypeData foodType, kitchen::SlotType slotType, Message message)
    : message(message), foodType(foodType), slotType(slotType) {}

void WaitPrepareState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: WaitPrepareState - StartState");
    const data::FoodTypeData kind = foodType.value_or(NoKind());
    ChangeRaycast(kind, slotType.value_or(kitchen::SlotType::None), true);
    Say(message == Message::PRODUCT ? Translate(kWaitProductTerm, ItemName(kind)) : Translate(kWaitTerm));
    auto* manager = Manager();
    auto* tutor = GetTutor();
    // Touch rules and text are handled by now, so a missing tutor costs only the placement below.
    if (!manager || !tutor) return;
    // Stand clear of the station at work: the first allowed item of the kind in an automatic one.
    for (const auto& object : manager->tutorializedObjects) {
        // The station is searched for under the object's parent, so an object without one cannot
        // match.
        if (!object || !object->Parent()) continue;
        auto* station = object->Parent()->FindInChildren<kitchen::PreparedItemCell>();
        const auto* item = kitchen::DragAndDropItem::GetMainItem(object.Get());
        if (!station || !station->isAutomatic || !item || item->initialFoodTypeID != kind) continue;
        engine::Log::Info("Source {}", station->GetObject().Name());
        // Only the person is moved, and no pointer is asked for. The search ends at this first
        // match even if the station has no root transform.
        if (auto* root = station->RootTransform()) tutor->SetTutorPositionAccordingToPointer(root->WorldPosition());
        return;
    }
}

bool WaitPrepareState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object*) {
    if (tutorialEvent != TutorialEvent::ItemUnlocked || !source) return false;
    // A slot type, when given, decides alone, and the item's kind is not looked at.
    if (slotType) return HoldsCellOf(*source, *slotType);
    const auto* item = kitchen::DragAndDropItem::GetMainItem(source);
    return item && foodType && item->initialFoodTypeID == *foodType;
}

}  // namespace tutorial
