/*
 * Places the active children of an element in equal cells, rewriting only values that differ.
 * ColumnsFor settles the column count, and RowsFor, ContentSize and CellOrigin all work from it.
 * Layout counts the cells, resizes the element if a fit is on, then walks the children in order,
 * so child order is cell order. Setters only store values, which the next Layout picks up.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Element.h"

namespace engine {

void GridLayout::SetConstraint(Constraint c, int count) {
    constraint = c;
    // At least one, because ColumnsFor divides by it.
    constraintCount = std::max(count, 1);
}

void GridLayout::SetFit(bool width, bool height) {
    fitWidth = width;
    fitHeight = height;
}

int GridLayout::ColumnsFor(int cellCount) const {
    if (cellCount <= 0) return 0;
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::min(constraintCount, cellCount);
        // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return (cellCount + constraintCount - 1) / constraintCount;
        default: {
            const float inner = Owner().Size().x - padding.left - padding.right;
            // The last column has no spacing after it, so one spacing is added to the inner width
            // before dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3.
            const float step = cellSize.x + spacing.x;
            // A hair of slack so that an exact fit is not lost to rounding.
            int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : cellCount;
            return std::clamp(fit, 1, cellCount);
        }
    }
}

int GridLayout::RowsFor(int cellCount) const {
    const int columns = ColumnsFor(cellCount);
    return columns > 0 ? (cellCount + columns - 1) / columns : 0;
}

Vec2 GridLayout::CellOrigin(int index, int columns) const {
    const int column = columns > 0 ? index % columns : 0;
    const int row = columns > 0 ? index / columns : 0;
    return {padding.left + column * (cellSize.x + spacing.x), -(padding.top + row * (cellSize.y + spacing.y))};
}

Vec2 GridLayout::ContentSize(int cellCount) const {
    const int columns = ColumnsFor(cellCount);
    const int rows = RowsFor(cellCount);
    const float w = columns > 0 ? columns * cellSize.x + (columns - 1) * spacing.x : 0;
    const float h = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayout::Layout() {
    Element& self = Owner();
    auto isCell = [](const Element& child) { return child.ActiveSelf() && !child.IsPendingDestroy(); };
    int count = 0;
    for (const auto& child : self.Children()) count += isCell(*child);

    if (fitWidth || fitHeight) {
        const Vec2 now = self.Size();
        const Vec2 need = ContentSize(count);
        const Vec2 size{fitWidth ? need.x : now.x, fitHeight ? need.y : now.y};
        // Sizes read back through the anchors may differ in the last bits; that is no change.
        if (std::fabs(size.x - now.x) > 1e-3f || std::fabs(size.y - now.y) > 1e-3f) self.SetSize(size);
    }

    // Counted only after the resize above, since a Flexible grid reads the element's current
    // width.
    const int columns = ColumnsFor(count);
    const Vec2 topLeft{0, 1};
    int i = 0;
    for (const auto& child : self.Children()) {
        if (!isCell(*child)) continue;
        Element* cell = child.get();
        const Vec2 pivot = cell->Pivot();
        const Vec2 origin = CellOrigin(i, columns);
        // The anchored position places the pivot, not the corner: a centred pivot in a 100 by 100
        // cell at (0, 0) goes to (50, -50).
        const Vec2 position{origin.x + pivot.x * cellSize.x, origin.y - (1 - pivot.y) * cellSize.y};
        if (cell->AnchorMin() != topLeft || cell->AnchorMax() != topLeft) cell->SetAnchors(topLeft, topLeft);
        if (cell->SizeDelta() != cellSize) cell->SetSizeDelta(cellSize);
        if (cell->AnchoredPosition() != position) cell->SetAnchoredPosition(position);
        ++i;
    }
}

}  // namespace engine
