/*
 * Swaps the item's image as a pick goes through its stages, on top of the base item's own jobs.
 * BeginDragJob remembers the current look and shows the hand look; EndDragJob reads the shared
 * isDropped and shows either the serve look or the remembered one. Waking keeps copies of the hand
 * and serve looks, and each enable puts them back, so a reused item does not keep a look chosen in
 * its last use.
 */
#include "SpriteChangableItem.h"

#include "DragAndDropCell.h"
#include "TutorialLink.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "engine/core/Log.h"
#include "kitchen/holders/IngredientCell.h"
#include "level/GamePlayController.h"

namespace kitchen {

ENGINE_TYPE(SpriteChangableItem);

void SpriteChangableItem::Describe(engine::Fields<SpriteChangableItem>& fields) {
    fields.Inherit<DragAndDropItem>();
    fields("InitialSprite", &SpriteChangableItem::InitialSprite)("inHandSprite", &SpriteChangableItem::inHandSprite)(
        "readyToServeSprite", &SpriteChangableItem::readyToServeSprite)(
        "rolledSprite", &SpriteChangableItem::rolledSprite)("additionalServeSprites",
                                                            &SpriteChangableItem::additionalServeSprites)(
        "additionalRollFrames", &SpriteChangableItem::additionalRollFrames);
}

void SpriteChangableItem::Awake() {
    DragAndDropItem::Awake();
    // Without a configured sprite, the one the image already shows becomes the look that OnEnable
    // restores.
    if (InitialSprite.Empty() && itemImage) {
        InitialSprite = itemImage->sprite;
        ChangeImage(InitialSprite);
    }
    // Copied here because SetSpriteIndex later overwrites readyToServeSprite.
    InitialInHandSprite = inHandSprite;
    InitialReadyToServeSprite = readyToServeSprite;
}

void SpriteChangableItem::OnEnable() {
    DragAndDropItem::OnEnable();
    ChangeImage(InitialSprite);
    inHandSprite = InitialInHandSprite;
    readyToServeSprite = InitialReadyToServeSprite;
}

void SpriteChangableItem::ChangeImage(const engine::SpriteName& sprite) {
    if (itemImage) itemImage->SetSprite(sprite.value);
}

void SpriteChangableItem::BeginDragJob(const engine::PointerEvent& eventData) {
    DragAndDropItem::BeginDragJob(eventData);
    // Must be read before the hand look replaces it, or a failed send would have nothing to go
    // back to.
    if (itemImage) beforeDragSprite = itemImage->sprite;
    ChangeImage(inHandSprite);
}

void SpriteChangableItem::EndDragJob() {
    ChangeSpriteOnEndDrag(isDropped);
    DragAndDropItem::EndDragJob();
}

void SpriteChangableItem::ChangeSpriteOnEndDrag(bool dropped) {
    ChangeImage(dropped ? readyToServeSprite : beforeDragSprite);
}

void SpriteChangableItem::CreatedInCustomerOrderJobs(bool onlyMainParent) {
    DragAndDropItem::CreatedInCustomerOrderJobs(onlyMainParent);
    ChangeImage(readyToServeSprite);
    if (itemImage) itemImage->color = engine::Color{};
}

bool SpriteChangableItem::SetSpriteIndex(int index) {
    // With three alternatives, 0 to 2 are accepted; -1 and 3 leave the index and serve look as
    // they were.
    if (index < 0 || index >= static_cast<int>(additionalServeSprites.size())) return false;
    spriteIndex = index;
    readyToServeSprite = additionalServeSprites[static_cast<size_t>(index)];
    return true;
}

void SpriteChangableItem::CloneTheDraggedItem() {
    // Refills the ingredient cell the pick came from, so attachedCell must still be set when this
    // runs.
    DragAndDropCell* cell = attachedCell.Get();
    auto* source = cell ? cell->GetObject().Get<IngredientCell>() : nullptr;
    if (!source) {
        engine::Log::Info("SpriteChangableItem: Ingredient Item is not placed as a child of ingredient cell");
    } else {
        try {
            auto* controller = level::GamePlayController::Instance.Get();
            engine::Object* copy = controller ? controller->SpawnNewItem(source->foodTypeID) : nullptr;
            if (copy && cell->RootTransform()) {
                // During a tutorial the new copy starts untappable and locked.
                if (TutorialLink::IsActive()) {
                    if (auto* main = GetMainItem(copy)) {
                        main->MakeRaycast(false);
                        main->SetTutorialLock(true);
                    }
                }
                cell->ArrangeTransformSettings(*copy, *cell->RootTransform());
            }
        } catch (const engine::MissingReference& error) {
            // The error is reported and goes no further, so the picked item still gets its serve
            // look below.
            Quorvex::Analytics::AnalyticsBroadcaster::LogCustomError(
                Quorvex::Analytics::AnalyticsBroadcaster::ErrorSeverity::Error, error.what());
        }
    }
    ChangeImage(readyToServeSprite);
}

}  // namespace kitchen
