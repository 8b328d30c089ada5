/*
 * Refills a source as its item leaves. The kind comes from the ingredient cell the item is
 * attached to, a new item of that kind is laid there, and then the leaving item changes its own
 * picture.
 */
#include "IngredientItem.h"

#include "IngredientCell.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Log.h"
#include "level/GamePlayController.h"

namespace kitchen {

ENGINE_TYPE(IngredientItem);
ENGINE_TYPE(BurnableIngredientItem);

void IngredientItem::BeginDragJob(const engine::PointerEvent& eventData) {
    SpriteChangableItem::BeginDragJob(eventData);
}

void IngredientItem::CloneTheDraggedItem() {
    DragAndDropCell* cell = attachedCell.Get();
    auto* source = cell ? cell->GetObject().Get<IngredientCell>() : nullptr;
    if (!source) {
        engine::Log::Info("Ingredient Item is not placed as a child of ingredient cell");
    } else {
        // A reference lost while spawning or arranging is logged and goes no further, so the
        // leaving item still changes its look below.
        try {
            auto* controller = level::GamePlayController::Instance.Get();
            engine::Object* copy = controller ? controller->SpawnNewItem(source->foodTypeID) : nullptr;
            if (copy && cell->RootTransform()) cell->ArrangeTransformSettings(*copy, *cell->RootTransform());
        } catch (const engine::MissingReference& error) {
            Quorvex::Analytics::AnalyticsBroadcaster::LogCustomError(
                Quorvex::Analytics::AnalyticsBroadcaster::ErrorSeverity::Error, error.what());
        }
    }
    // Reached on the paths without a source or a copy too.
    ChangeImage(readyToServeSprite);
}

void BurnableIngredientItem::Describe(engine::Fields<BurnableIngredientItem>& fields) {
    fields.Inherit<IngredientItem>();
    fields("rawSprite", &BurnableIngredientItem::rawSprite);
}

void BurnableIngredientItem::CloneTheDraggedItem() {
    IngredientItem::CloneTheDraggedItem();
    // Must follow the inherited call, which sets the ready-to-serve picture; the last change wins.
    ChangeImage(rawSprite);
}

}  // namespace kitchen
