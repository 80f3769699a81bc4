/*
 * Places child cells with GridLayout and compares their corners, the column and row counts and the
 * fitted content size with numbers worked out by hand. Layout can be called directly, and a step
 * also lays out again after children are switched on or off. Positions are measured from the
 * content's top left corner, with y negative downwards, so they do not depend on pivots or on how
 * the content has grown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/GridLayout.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct GridLayoutTest : ::testing::Test {
    GridLayoutTest() {
        content = fx.Eng().World().CreateChild("Content");
        content->SetSize({500, 300});
        content->SetPivot({0.5f, 1});
        for (int i = 0; i < 6; ++i) cells.push_back(content->CreateChild("Cell" + std::to_string(i)));
        grid = content->AddComponent<GridLayout>();
        grid->SetCellSize({100, 50});
        // Left, right, top, bottom, as the expected positions and sizes below show.
        grid->SetPadding({10, 20, 5, 15});
        grid->SetSpacing({8, 4});
    }
    // A cell's top-left corner measured from the content's top-left corner.
    Vec2 TopLeftOf(const Element* cell) const {
        const Rect r = cell->LocalRect();
        // Goes through world space, as the two rectangles are each relative to their own element's
        // pivot.
        const Vec2 inContent = content->InverseTransformPoint(cell->TransformPoint({r.XMin(), r.YMax()}));
        const Rect c = content->LocalRect();
        return inContent - Vec2{c.XMin(), c.YMax()};
    }
    EngineFixture fx;
    Element* content = nullptr;
    std::vector<Element*> cells;
    GridLayout* grid = nullptr;
};

TEST_F(GridLayoutTest, FiveActiveCellsInTwoColumnsAndTheContentFitsThem) {
    // An inactive cell gives up its place: the cells after it move up one.
    cells[2]->SetActive(false);
    cells[4]->SetPivot({0, 0});  // pivots are kept; the corner lands on the cell all the same
    grid->SetConstraint(GridLayout::Constraint::FixedColumnCount, 2);
    grid->SetFit(false, true);
    grid->Layout();
    const std::vector<Element*> active{cells[0], cells[1], cells[3], cells[4], cells[5]};
    // Columns start at 10 and 10 + 100 + 8 = 118; rows step down by 50 + 4 = 54 from -5.
    const Vec2 expected[] = {{10, -5}, {118, -5}, {10, -59}, {118, -59}, {10, -113}};
    for (size_t i = 0; i < active.size(); ++i) {
        ExpectNear(TopLeftOf(active[i]), expected[i], active[i]->Name());
        ExpectNear(active[i]->Size(), {100, 50}, active[i]->Name());
    }
    EXPECT_EQ(cells[4]->Pivot(), Vec2(0, 0));
    // Height: 5 + 3 rows of 50 + 2 gaps of 4 + 15; the width is left alone.
    ExpectNear(content->Size(), {500, 178});

    // Activating the hidden cell re-flows the grid on the next frame.
    cells[2]->SetActive(true);
    fx.Step();
    ExpectNear(TopLeftOf(cells[2]), {10, -59});
    ExpectNear(TopLeftOf(cells[3]), {118, -59});
    ExpectNear(TopLeftOf(cells[5]), {118, -113});
    cells[0]->SetActive(false);
    cells[1]->SetActive(false);
    fx.Step();
    ExpectNear(TopLeftOf(cells[2]), {10, -5});
    // Four active cells make two rows: 5 + 2 * 50 + 4 + 15 = 124.
    ExpectNear(content->Size(), {500, 124});
}

TEST_F(GridLayoutTest, ColumnAndRowCounts) {
    // At 454 the paddings leave 424 = 4 * 100 + 3 * 8, an exact fit for 4 columns, and 0.1 less
    // drops one. With cells to place there is at least one column even when none fits, and there
    // are no more columns than cells. With fixed rows, 5 cells in 2 rows need 3 columns.
    const struct { GridLayout::Constraint constraint; int count; float width; int cells, columns, rows; } cases[] = {
        // Flexible: as many 100-wide columns with gaps of 8 as fit between paddings of 10 and 20.
        {GridLayout::Constraint::Flexible, 1, 454, 6, 4, 2},
        {GridLayout::Constraint::Flexible, 1, 453.9f, 6, 3, 2},
        {GridLayout::Constraint::Flexible, 1, 50, 3, 1, 3},
        {GridLayout::Constraint::Flexible, 1, 2000, 3, 3, 1},
        {GridLayout::Constraint::FixedColumnCount, 2, 10, 5, 2, 3},
        {GridLayout::Constraint::FixedRowCount, 2, 10, 5, 3, 2},
        {GridLayout::Constraint::FixedRowCount, 2, 10, 0, 0, 0},
    };
    for (auto c : cases) {
        grid->SetConstraint(c.constraint, c.count);
        content->SetSize({c.width, 300});
        EXPECT_EQ(grid->ColumnsFor(c.cells), c.columns) << c.width << " " << c.cells;
        EXPECT_EQ(grid->RowsFor(c.cells), c.rows) << c.width << " " << c.cells;
    }
    // An empty grid that fits its content is only its padding.
    ExpectNear(grid->ContentSize(0), {30, 20});
}

TEST_F(GridLayoutTest, HorizontalFitForASingleRow) {
    grid->SetConstraint(GridLayout::Constraint::FixedRowCount, 1);
    grid->SetFit(true, false);
    grid->Layout();
    // The width grows to 670 while the height stays 300, since just the horizontal fit is on.
    ExpectNear(content->Size(), {10 + 6 * 100 + 5 * 8 + 20, 300});
    ExpectNear(TopLeftOf(cells[5]), {10 + 5 * 108, -5});
}

}  // namespace
