#pragma once
// Raw ingredients, which leave a fresh copy in their source when sent on.

#include "kitchen/core/SpriteChangableItem.h"

namespace kitchen {

// An ingredient: sending it from its source cell puts a new one of the cell's kind there.
class IngredientItem : public SpriteChangableItem {
public:
    static void Describe(engine::Fields<IngredientItem>& fields) { fields.Inherit<SpriteChangableItem>(); }

    void BeginDragJob(const engine::PointerEvent& eventData) override;
    void CloneTheDraggedItem() override;
};

// An ingredient that cooks and can burn: once it leaves its source it shows its raw look.
class BurnableIngredientItem : public IngredientItem {
public:
    static void Describe(engine::Fields<BurnableIngredientItem>& fields);

    void CloneTheDraggedItem() override;

    engine::SpriteName rawSprite;
};

}  // namespace kitchen
