/*
 * Checks that GridSpaceToRectTransform shares out the space a grid's cells leave free in a given
 * area, writing the same whole number to the leading padding and to the spacing. FitGrid builds
 * the area, the grid and the component and steps one frame, which is when the fit happens. Other
 * tests check that later frames change nothing and that halves round to the even neighbour.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ui/GridLayout.h"
#include "support/GridSpaceToRectTransform.h"

using namespace kivo;

namespace {
// The expected left and top serve twice, as the padding and as the spacing.
struct GridCase {
    const char* what;
    engine::Vec2 area;
    engine::Vec2 cell;
    engine::GridLayout::Padding padding;
    bool horizontal, vertical;
    int left, top;
};

// The grid returned belongs to the world in fx, so fx has to outlive the pointer. The fields are
// set before the step because the first frame is the only one that reads them.
engine::GridLayout* FitGrid(EngineFixture& fx, const GridCase& c) {
    engine::Element* area = fx.Eng().World().CreateChild("Area");
    area->SetSize(c.area);
    engine::Element* gridElement = area->CreateChild("Grid");
    auto* grid = gridElement->AddComponent<engine::GridLayout>();
    grid->SetCellSize(c.cell);
    grid->SetPadding(c.padding);
    auto* fit = gridElement->AddComponent<GridSpaceToRectTransform>();
    fit->spaceToRectTransform = area;
    fit->horizontal = c.horizontal;
    fit->vertical = c.vertical;
    fx.Step();
    return grid;
}
}  // namespace

TEST(GridSpaceToRectTransform, SpreadsTheLeftoverSpaceIntoEqualGaps) {
    // In the first case three columns of 300 fit in 1000 and leave 100 for four gaps, 25 each.
    // Padding is taken off the free space but not off the width that decides the column count: 905
    // still gives three columns, so 905 - 15 - 900 = -10 over four gaps is -2.5, rounded to -2.
    const GridCase cases[] = {
        {"3 columns, 100 left over", {1000, 500}, {300, 100}, {}, true, false, 25, 0},
        {"10 over 4 gaps: 2.5 rounds to 2", {910, 100}, {300, 100}, {}, true, false, 2, 0},
        {"14 over 4 gaps: 3.5 rounds to 4", {914, 100}, {300, 100}, {}, true, false, 4, 0},
        {"a cell wider than the area", {250, 100}, {300, 100}, {5, 5, 0, 0}, true, false, 240, 0},
        {"existing padding is taken off", {1000, 100}, {300, 100}, {10, 30, 0, 0}, true, false, 15, 0},
        {"only vertical: the left padding stays and is the spacing", {1000, 730}, {300, 200}, {7, 0, 3, 7}, false, true, 7, 30},
        {"both", {1000, 730}, {300, 200}, {}, true, true, 25, 32},
        {"neither", {1000, 730}, {300, 200}, {4, 0, 6, 0}, false, false, 4, 6},
        {"a negative gap rounds to even too", {905, 100}, {300, 100}, {15, 0, 0, 0}, true, false, -2, 0},
    };
    for (const GridCase& c : cases) {
        EngineFixture fx;
        engine::GridLayout* grid = FitGrid(fx, c);
        EXPECT_EQ(grid->GetPadding().left, c.left) << c.what;
        EXPECT_EQ(grid->GetPadding().top, c.top) << c.what;
        EXPECT_EQ(grid->Spacing(), (engine::Vec2{static_cast<float>(c.left), static_cast<float>(c.top)})) << c.what;
    }
}

TEST(GridSpaceToRectTransform, ActsOnlyOnItsFirstFrame) {
    EngineFixture fx;
    engine::GridLayout* grid = FitGrid(fx, {"", {1000, 100}, {300, 100}, {}, true, false, 25, 0});
    // A second fit would find six columns and 200 over seven gaps, about 29, so a left padding
    // still at 25 proves that none took place.
    grid->Owner().Parent()->SetSize({2000, 100});
    fx.Step(3);
    EXPECT_EQ(grid->GetPadding().left, 25);
}

TEST(GridSpaceToRectTransform, RoundsHalvesToTheEvenNeighbour) {
    const struct { double in; int out; } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                                                    {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}};
    for (auto c : cases) EXPECT_EQ(GridSpaceToRectTransform::RoundHalfToEven(c.in), c.out) << c.in;
}
