/*
 * Asks for a swipe over a station or an item and ends when one is reported there. Whether slotType
 * is set decides the mode for both methods: with it, a cell of that slot type is the target;
 * without it, an item whose current kind is foodType. StartState allows the touches first, then
 * searches the manager's list for the target.
 */
#include "SwipeState.h"

#include "GameTutorialManager.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "kitchen/core/Cell.h"
#include "kitchen/core/DragAndDropItem.h"
#include "tutorial/tutor/Tutor.h"

namespace tutorial {

namespace {

constexpr const char* kSwipeTerm = "Tutorial_Swipe";

bool HoldsCellOf(const engine::Object& object, kitchen::SlotType slotType) {
    for (auto* cell : object.FindAllInChildren<kitchen::Cell>())
        if (cell->slotType == slotType) return true;
    return false;
}

// Gives half the stroke as an offset from the centre, with positive y pointing up.
glm::vec2 Stroke(SwipeState::Direction direction) {
    switch (direction) {
        case SwipeState::Direction::UP: return {0, SwipeState::kStrokeReach};
        case SwipeState::Direction::DOWN: return {0, -SwipeState::kStrokeReach};
        case SwipeState::Direction::LEFT: return {-SwipeState::kStrokeReach, 0};
        case SwipeState::Direction::RIGHT: return {SwipeState::kStrokeReach, 0};
    }
    return {0, 0};
}

}  // namespace

SwipeState::SwipeState(Direction direction, data::FoodTypeData foodType) : direction(direction), foodType(foodType) {}

SwipeState::SwipeState(Direction direction, data::FoodTypeData foodType, kitchen::SlotType slotType)
    : direction(direction), foodType(foodType), slotType(slotType) {}

void SwipeState::StartState(engine::Object*, engine::Object*) {
    // A part that was not given is passed as the value for no match, so it allows nothing by
    // itself.
    ChangeRaycast(foodType.value_or(NoKind()), slotType.value_or(kitchen::SlotType::None), true);
    auto* manager = Manager();
    auto* tutor = GetTutor();
    if (!manager || !tutor) return;
    engine::Object* target = nullptr;
    std::string name;
    for (const auto& object : manager->tutorializedObjects) {
        if (!object) continue;
        if (slotType && HoldsCellOf(*object, *slotType)) {
            target = object.Get();
            name = SlotName(*slotType);
            break;
        }
        // Items count only when no slot type was given; a station step never falls back to an item
        // of its kind.
        const auto* item = kitchen::DragAndDropItem::GetMainItem(object.Get());
        if (!slotType && foodType && item && item->CurrentTypeID() == *foodType) {
            target = object.Get();
            name = ItemName(*foodType);
            break;
        }
    }
    // Without a target the stroke is drawn around the origin and the text gets an empty name.
    const glm::vec2 centre = target ? target->WorldPosition() : glm::vec2(0);
    const glm::vec2 reach = Stroke(direction) * engine::Camera::kCanvasPerUnit;
    // The direction is used as an index, so DIRECTION_LANG_KEY must keep the order of the enum.
    Say(Translate(kSwipeTerm, name, Translate(DIRECTION_LANG_KEY[static_cast<size_t>(direction)])));
    if (target) tutor->SetTutorPositionAccordingToPointer(target);
    // For RIGHT around (0, 0) the hand goes from x = -0.5 to x = 0.5, times kCanvasPerUnit.
    tutor->AnimateDrag(centre - reach, centre + reach);
}

bool SwipeState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object*) {
    if (tutorialEvent != TutorialEvent::Swiped || !source) return false;
    if (slotType) return HoldsCellOf(*source, *slotType);
    const auto* item = kitchen::DragAndDropItem::GetMainItem(source);
    return item && foodType && item->CurrentTypeID() == *foodType;
}

}  // namespace tutorial
