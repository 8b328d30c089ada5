/*
 * Keeps a source of ingredients stocked. Start asks the controller for the pools that
 * SpawnIngredient later draws from, each game start fills the cell, and a reset of the mechanics
 * empties it. The two event handlers are added on enable and removed on disable, so a disabled
 * cell takes no part in either.
 */
#include "IngredientCell.h"

#include "kitchen/core/DragAndDropItem.h"
#include "kitchen/plates/PlateCell.h"
#include "level/GamePlayController.h"

namespace kitchen {

ENGINE_TYPE(IngredientCell);

void IngredientCell::Describe(engine::Fields<IngredientCell>& fields) {
    fields.Inherit<DragAndDropCell>();
    fields("CanBeDisposed", &IngredientCell::CanBeDisposed)("foodTypeID", &IngredientCell::foodTypeID)(
        "HasBaseIngredient", &IngredientCell::HasBaseIngredient);
}

void IngredientCell::Start() {
    auto* controller = level::GamePlayController::Instance.Get();
    if (!controller) return;
    controller->SpawnNewPool(foodTypeID);
    controller->SpawnNewComboPool();
}

void IngredientCell::OnEnable() {
    DragAndDropCell::OnEnable();
    level::GamePlayController::OnGameStart.Add(this, &IngredientCell::SpawnTheFirstIngredients);
    level::GamePlayController::OnResetGameMechanics.Add(this, &IngredientCell::RemoveTheFirstIngredients);
}

void IngredientCell::OnDisable() {
    DragAndDropCell::OnDisable();
    level::GamePlayController::OnGameStart.Remove(this, &IngredientCell::SpawnTheFirstIngredients);
    level::GamePlayController::OnResetGameMechanics.Remove(this, &IngredientCell::RemoveTheFirstIngredients);
}

void IngredientCell::SpawnTheFirstIngredients() {
    if (ActiveAndEnabled()) StartRoutine(SpawnTheFirstIngredientsEnum());
}

engine::Routine IngredientCell::SpawnTheFirstIngredientsEnum() {
    // Waiting for the end of the frame lets the other handlers of the game start finish before the
    // cell is filled.
    co_await engine::EndOfFrame();
    // With a base the cell gets two items of the same kind: the locked one first, then the one to
    // be taken.
    if (HasBaseIngredient) {
        // The stock underneath: a picture, never tapped.
        if (engine::Object* base = SpawnIngredient()) {
            if (auto* main = DragAndDropItem::GetMainItem(base)) main->LockRaycast(false);
            if (auto* plate = base->FindInChildren<PlateCell>()) {
                plate->MakeRaycast(false);
                plate->SetRaycastLock(true);
            }
        }
    }
    SpawnIngredient();
}

engine::Object* IngredientCell::SpawnIngredient() {
    auto* controller = level::GamePlayController::Instance.Get();
    engine::Object* spawned = controller ? controller->SpawnNewItem(foodTypeID) : nullptr;
    // Without a root transform the item is handed back without being laid in the cell.
    if (!spawned || !rootTransform) return spawned;
    engine::Ref<engine::Object> kept(spawned);
    ArrangeTransformSettings(*spawned, *rootTransform);
    // Read through the reference, so the result is null if the item was lost while being arranged.
    return kept.Get();
}

void IngredientCell::RemoveTheFirstIngredients() {
    if (!rootTransform) return;
    // The items are gathered first, because removing one may change the children being walked.
    std::vector<engine::Ref<DragAndDropItem>> items;
    for (auto* item : rootTransform->FindAllInChildren<DragAndDropItem>()) items.emplace_back(item);
    for (const auto& item : items)
        if (item) item->RemoveTheItem();
}

}  // namespace kitchen
