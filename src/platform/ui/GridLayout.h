#pragma once
#include "platform/scene/Component.h"
#include "platform/math/Vec2.h"

namespace engine {

// Lays out the active children of its element in a grid of equal cells, row by row from the
// upper left. Each child is anchored at the parent's top-left corner and sized to the cell; its
// pivot is kept, so it still scales and turns about its own pivot. Lays out on enable and every
// frame; Layout() does it at once. Only what differs is written, so a settled grid costs little.
class GridLayout : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    // In whole units, as layouts are authored.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        bool operator==(const Padding&) const = default;
    };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size) { cellSize = size; }
    Padding GetPadding() const { return padding; }
    void SetPadding(Padding p) { padding = p; }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 s) { spacing = s; }
    // Flexible: as many columns as the element's current width holds (at least one).
    Constraint GetConstraint() const { return constraint; }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraint(Constraint c, int count = 1);
    // Resizes the element to the grid's extent on that axis (padding included), so that a scroll
    // list's content grows with its entries.
    bool FitWidth() const { return fitWidth; }
    bool FitHeight() const { return fitHeight; }
    void SetFit(bool width, bool height);

    // Columns and rows for a number of cells, given the element's current width.
    int ColumnsFor(int cellCount) const;
    int RowsFor(int cellCount) const;
    // Top-left corner of cell i, relative to the element's top-left corner (y down is negative).
    Vec2 CellOrigin(int index, int columns) const;
    // Width and height the grid needs for that many cells.
    Vec2 ContentSize(int cellCount) const;

    void Layout();

protected:
    void OnEnable() override { Layout(); }
    void Update() override { Layout(); }

private:
    Vec2 cellSize{100, 100};
    Padding padding;
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    bool fitWidth = false;
    bool fitHeight = false;
};

}  // namespace engine
