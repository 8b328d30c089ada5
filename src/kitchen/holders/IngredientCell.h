#pragma once
// A source of raw ingredients: filled at each game start, refilled after each item sent away.

#include "kitchen/core/DragAndDropCell.h"

namespace kitchen {

// Hands out items of one kind. With a base ingredient it also shows a locked item underneath,
// a picture of the stock that is never tapped.
class IngredientCell : public DragAndDropCell {
public:
    static void Describe(engine::Fields<IngredientCell>& fields);

    void SpawnTheFirstIngredients();
    // Takes an item of the cell's kind from its pool and lays it in the cell; none without a pool.
    engine::Object* SpawnIngredient();
    void RemoveTheFirstIngredients();

    bool CanBeDisposed = false;
    data::FoodTypeData foodTypeID;
    bool HasBaseIngredient = true;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine SpawnTheFirstIngredientsEnum();
};

}  // namespace kitchen
