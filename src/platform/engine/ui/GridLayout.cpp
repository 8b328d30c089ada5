/*
 * Lays children out in equal cells and reports the size such a grid asks for. ApplyLayout and
 * Sizes share Columns for the column count and Span for the extents. With a flexible constraint
 * the reported height depends on the object's current width, so that width has to be settled
 * before Sizes gives the final height.
 */
#include "GridLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_TYPE(GridLayout);

namespace {

// Rounds up: 7 over 3 is (7 + 2) / 3 = 3. A divisor of zero or less gives 0.
int CeilDivide(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// Gaps lie only between cells: 3 cells of 100 with a gap of 10 span 320.
float Span(int cells, float cell, float gap) {
    return cells <= 0 ? 0 : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
}

}  // namespace

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields("cellSize", &GridLayout::cellSize)("spacing", &GridLayout::spacing);
    fields("constraint", &GridLayout::constraint)("constraintCount", &GridLayout::constraintCount);
}

int GridLayout::Columns(int count, float width) const {
    // At least 1, so the divisions by it and by the column count stay valid.
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumns: return fixed;
        case Constraint::FixedRows: return std::max(1, CeilDivide(count, fixed));
        case Constraint::Flexible: break;
    }
    const float step = cellSize.x + spacing.x;
    // The last column needs no gap, so one is added to the width first: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. A step of zero or less puts the children in one row.
    const int fits = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : count;
    return std::clamp(fits, 1, std::max(1, count));
}

void GridLayout::ApplyLayout() {
    const std::vector<Object*> children = LayoutChildren();
    if (children.empty()) return;
    const glm::vec2 room = GetObject().LocalRect().Size() - glm::vec2(PaddingTotal(0), PaddingTotal(1));
    const int count = static_cast<int>(children.size());
    const int columns = Columns(count, room.x);
    const int rows = CeilDivide(count, columns);
    // Counts only columns in use, so 2 children in 5 fixed columns are aligned as a block two
    // cells wide.
    const glm::vec2 block(Span(std::min(columns, count), cellSize.x, spacing.x), Span(rows, cellSize.y, spacing.y));
    const glm::vec2 start(PaddingStart(0) + (room.x - block.x) * AlignmentShare(0),
                          PaddingStart(1) + (room.y - block.y) * AlignmentShare(1));
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        Place(*children[i], 0, start.x + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x, true);
        Place(*children[i], 1, start.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y, true);
    }
}

LayoutSizes GridLayout::Sizes() const {
    const int count = static_cast<int>(LayoutChildren().size());
    int columns = 1;
    if (constraint == Constraint::Flexible)
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    else
        columns = Columns(count, 0);
    const float width = GetObject().LocalRect().Size().x - PaddingTotal(0);
    // The preferred width aims at a square, 3 columns for 7 children, but the rows follow the
    // columns that fit the present width.
    const int rows = CeilDivide(count, constraint == Constraint::Flexible ? Columns(count, width) : columns);
    LayoutSizes sizes;
    sizes.preferred.x = PaddingTotal(0) + Span(std::min(columns, count), cellSize.x, spacing.x);
    sizes.preferred.y = PaddingTotal(1) + Span(rows, cellSize.y, spacing.y);
    // A flexible grid can wrap down to a single column; a fixed one cannot get narrower.
    sizes.min.x = constraint == Constraint::Flexible ? PaddingTotal(0) + cellSize.x : sizes.preferred.x;
    sizes.min.y = sizes.preferred.y;
    return sizes;
}

}  // namespace engine
