/*
 * Takes an item whose current kind is listed, fits it to the cell and plays a wobble.
 * CanAcceptItem is the test behind both CanDrop and PlaceItemForCells, so a subclass that
 * overrides it narrows both. Arranging an item switches the cell's raycasts off; Flushed sets them
 * again by cell type and clears holdsItem.
 */
#include "ItemHolderCell.h"

#include <cmath>
#include <utility>

#include "kitchen/core/DragAndDropItem.h"
#include "level/GamePlayController.h"
#include "shell/effects/ParticleManager.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace kitchen {

ENGINE_TYPE(ItemHolderCell);

namespace {

constexpr float kGrownScale = 1.2f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kTurnDegrees = 5.0f;
constexpr float kParticleDelay = 0.5f;

using shell::QuorvexLerpLikePro;

// Scales an object on all three axes, while it lives.
QuorvexLerpLikePro::VectorAction ScaleOf(engine::Ref<engine::Object> object) {
    return [object = std::move(object)](glm::vec3 scale) {
        if (object) object->SetScale(scale);
    };
}

// Turns an object about z by a number of degrees, from where it stands now.
engine::Routine Turn(engine::Ref<engine::Object> object, float degrees) {
    if (!object) co_return;
    // Read when the turn begins, so turns awaited one after another add up.
    const glm::vec3 from = object->GetTransform().rotation;
    QuorvexLerpLikePro::VectorAction apply = [object](glm::vec3 rotation) {
        if (object) object->Edit().rotation = rotation;
    };
    engine::Routine turn =
        QuorvexLerpLikePro::LerpIEnumerator(kTurnSeconds, from, from + glm::vec3(0, 0, degrees), apply);
    co_await std::move(turn);
}

}  // namespace

void ItemHolderCell::Describe(engine::Fields<ItemHolderCell>& fields) {
    fields.Inherit<DragAndDropCell>();
    fields("acceptedFoodTypeDatas", &ItemHolderCell::acceptedFoodTypeDatas)(
        "showItemPlacementEffectOnCell", &ItemHolderCell::showItemPlacementEffectOnCell);
}

void ItemHolderCell::OnEnable() {
    DragAndDropCell::OnEnable();
    // A holder is flushed twice at each game start: once as a cell, once as a holder.
    level::GamePlayController::OnGameStart.Add(this, &ItemHolderCell::Flushed);
}

void ItemHolderCell::OnDisable() {
    DragAndDropCell::OnDisable();
    level::GamePlayController::OnGameStart.Remove(this, &ItemHolderCell::Flushed);
}

bool ItemHolderCell::CanDrop(DragAndDropItem* draggedItem) {
    return DragAndDropCell::CanDrop(draggedItem) && CanAcceptItem(draggedItem);
}

bool ItemHolderCell::CanAcceptItem(DragAndDropItem* draggedItem) {
    if (!draggedItem) return false;
    // Compares the kind the item has now, so an item whose kind changes is judged by its latest
    // one.
    const data::FoodTypeData kind = draggedItem->CurrentTypeID();
    return std::find(acceptedFoodTypeDatas.begin(), acceptedFoodTypeDatas.end(), kind) != acceptedFoodTypeDatas.end();
}

bool ItemHolderCell::PlaceItemForCells(DragAndDropItem* draggedItem) {
    // The kind is tested before the inherited placement runs, so an unlisted item is refused
    // before anything is done to it.
    if (!CanAcceptItem(draggedItem) || !DragAndDropCell::PlaceItemForCells(draggedItem)) return false;
    holdsItem = true;
    // An inactive cell still keeps the item; only the wobble is left out.
    if (ActiveAndEnabled()) StartRoutine(ItemPlacedAnimation(draggedItem, showItemPlacementEffectOnCell));
    return true;
}

void ItemHolderCell::ArrangeTransformSettings(engine::Object& draggedItemTransform, engine::Object& parentTransform) {
    // Both references are taken before the inherited call, so that an object lost during it is
    // noticed afterwards.
    engine::Ref<engine::Object> moved(draggedItemTransform);
    engine::Ref<engine::Object> parent(parentTransform);
    DragAndDropCell::ArrangeTransformSettings(draggedItemTransform, parentTransform);
    MakeRaycast(false);
    if (!moved || !parent) return;
    DragAndDropItem* main = DragAndDropItem::GetMainItem(moved.Get());
    if (!main) return;
    const float itemWidth = main->GetObject().LocalRect().Size().x;
    // An item without width cannot be fitted, and dividing by it would give no usable scale.
    if (itemWidth == 0) return;
    // Only the widths count: a cell 120 wide and an item 80 wide give 1.5. The absolute value
    // keeps a negative width from mirroring the item.
    main->SetInitialScale(std::abs(parent->LocalRect().Size().x / itemWidth));
}

void ItemHolderCell::Flushed() {
    // Cells of the other types stay without raycasts even when empty.
    MakeRaycast(cellType == CellType::DragAndDrop || cellType == CellType::DropOnly);
    holdsItem = false;
}

engine::Routine ItemHolderCell::ItemPlacedAnimation(engine::Ref<DragAndDropItem> item, bool canShowEffect) {
    // The flag governs the particles and the wobble alike.
    if (!canShowEffect || !item) co_return;
    auto* controller = level::GamePlayController::Instance.Get();
    auto* particles = shell::ParticleManager::Instance();
    if (controller && particles && controller->GetInMapWideParticles()) {
        engine::Ref<engine::ParticleSystem> system(controller->GetInMapWideParticles());
        glm::vec2 here = GetObject().WorldPosition();
        system->GetObject().SetWorldPosition(here);
        // The particle system is moved here at once but played half a second later, just after the
        // wobble, which takes 0.4 seconds.
        engine::Routine later = shell::QuorvexLerpLikePro::CallWithDelay(kParticleDelay, [system, particles] {
            if (system) particles->PlayTheParticle(*system, false);
        });
        StartRoutine(std::move(later));
    }
    engine::Ref<engine::Object> object(item->GetObject());
    // Started without waiting, so the growth runs beside the first two turns, which together take
    // the same 0.2 seconds.
    StartRoutine(
        QuorvexLerpLikePro::LerpIEnumerator(kScaleSeconds, glm::vec3(1), glm::vec3(kGrownScale), ScaleOf(object)));
    // The turns of -5, +10 and -5 degrees add up to zero: an item at 0 goes to -5, then 5, and
    // back to 0.
    co_await Turn(object, -kTurnDegrees);
    co_await Turn(object, 2 * kTurnDegrees);
    StartRoutine(
        QuorvexLerpLikePro::LerpIEnumerator(kScaleSeconds, glm::vec3(kGrownScale), glm::vec3(1), ScaleOf(object)));
    co_await Turn(object, -kTurnDegrees);
}

}  // namespace kitchen
