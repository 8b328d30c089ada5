/*
 * Says the burnt-item line and points at the item, then waits for a drop into the bin whose main
 * item is burnt. The line is spoken even without a source; only the pointing needs one.
 */
#include "DisposeState.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/stations/BurnableItem.h"

namespace tutorial {

namespace {

constexpr const char* kBurntTerm = "Burn_Item";

bool IsBurnt(const engine::Object* object) {
    // The cast gives null for a missing item as well as for one that cannot burn, so both count as
    // not burnt.
    const auto* item = dynamic_cast<const kitchen::BurnableItem*>(kitchen::DragAndDropItem::GetMainItem(object));
    return item && item->GetIsBurned();
}

}  // namespace

DisposeState::DisposeState(data::FoodTypeData) : foodType(NoKind()) {}

void DisposeState::StartState(engine::Object* source, engine::Object*) {
    engine::Log::Info("Tutorial: DisposeState - StartState");
    Say(Translate(kBurntTerm));
    if (!source) return;
    auto* item = kitchen::DragAndDropItem::GetMainItem(source);
    PointAt(item ? item->GetObject() : *source);
}

bool DisposeState::EndState(TutorialEvent tutorialEvent, engine::Object* source, engine::Object*) {
    return tutorialEvent == TutorialEvent::DroppedToGarbage && IsBurnt(source);
}

}  // namespace tutorial
