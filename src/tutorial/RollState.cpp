/*
 * Shows the player a diagonal stroke over a plate that holds a wrap and waits until that wrap is
 * reported as unlocked. StartState first allows the kind and the plates through ChangeRaycast,
 * then looks in the manager's list for objects with both an item and a rollable plate. EndState
 * checks the reported item against the same kind.
 */
#include "RollState.h"

#include "GameTutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/plates/RollablePlateCell.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

namespace {

constexpr const char* kRollTerm = "Tutorial_Roll";

}  // namespace

RollState::RollState(data::FoodTypeData sourceType) : sourceType(sourceType) {}

void RollState::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: RollState - StartState");
    ChangeRaycast(sourceType, kitchen::SlotType::Plate, true);
    auto* manager = Manager();
    auto* tutor = GetTutor();
    if (!manager || !tutor) return;
    // A diagonal stroke across the wrap, from upper left to lower right.
    const glm::vec2 reach = glm::vec2(-kStrokeReach, kStrokeReach) * engine::Camera::kCanvasPerUnit;
    // A copy is walked, so the loop stays valid even if the list changes meanwhile.
    const auto allowed = manager->tutorializedObjects;
    for (const auto& object : allowed) {
        if (!object) continue;
        const auto* item = kitchen::DragAndDropItem::GetMainItem(object.Get());
        auto* plate = object->FindInChildren<kitchen::RollablePlateCell>();
        if (!item || !plate) continue;
        const glm::vec2 centre = plate->GetObject().WorldPosition();
        Say(Translate(kRollTerm, ItemName(item->initialFoodTypeID)));
        tutor->SetTutorPositionAccordingToPointer(centre);
        // Around a centre of (0, 0) the stroke runs from (-0.5, 0.5) to (0.5, -0.5), both times
        // kCanvasPerUnit.
        tutor->AnimateDrag(centre + reach, centre - reach);
    }
}

bool RollState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object*) {
    if (tutorialEvent != TutorialEvent::ItemUnlocked) return false;
    const auto* item = kitchen::DragAndDropItem::GetMainItem(source);
    return item && item->initialFoodTypeID == sourceType;
}

}  // namespace tutorial
