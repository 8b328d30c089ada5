#pragma once
// A layout of equal cells in rows.

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in cells of `cellSize`, row by row from the top-left, with `spacing` between
// cells. The column count follows the width, or is fixed (`fixed-columns`), or follows from a
// fixed row count (`fixed-rows`), by `constraintCount`.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void Describe(Fields<GridLayout>& fields);

    void ApplyLayout() override;
    LayoutSizes Sizes() const override;
    // Columns used for a number of children within a width.
    int Columns(int count, float width) const;
};

}  // namespace engine

ENGINE_ENUM(engine::GridLayout::Constraint, "flexible", "fixed-columns", "fixed-rows");
