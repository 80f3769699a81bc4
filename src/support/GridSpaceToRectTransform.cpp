/*
 * Measures how many whole cells fit in the area and turns the leftover length into equal gaps,
 * written back to the grid as leading padding and spacing. Awake finds the grid that Start then
 * adjusts.
 */
#include "support/GridSpaceToRectTransform.h"

#include <cmath>

#include "platform/ui/GridLayout.h"

namespace kivo {

int GridSpaceToRectTransform::RoundHalfToEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = fraction < 0.5 ? down : down + 1;
    // An exact half goes to whichever neighbour is even, for negative values too: -2.5 lies
    // between -3 and -2 and gives -2.
    if (fraction == 0.5) result = std::fmod(down, 2.0) == 0 ? down : down + 1;
    return static_cast<int>(result);
}

void GridSpaceToRectTransform::Awake() { gridLayoutGroup = Owner().GetComponent<engine::GridLayout>(); }

void GridSpaceToRectTransform::Start() {
    if (!gridLayoutGroup || !spaceToRectTransform) return;
    const engine::Vec2 area = spaceToRectTransform->Size();
    const engine::Vec2 cell = gridLayoutGroup->CellSize();
    engine::GridLayout::Padding padding = gridLayoutGroup->GetPadding();
    // A cell of no width fits no whole column: all of the width is left over.
    auto split = [](float length, float cellLength, double& remainder, double& count) {
        remainder = cellLength > 0 ? std::fmod(static_cast<double>(length), cellLength) : length;
        count = cellLength > 0 ? std::floor(static_cast<double>(length) / cellLength) : 0;
    };
    double remX = 0, cols = 0, remY = 0, rows = 0;
    split(area.x, cell.x, remX, cols);
    split(area.y, cell.y, remY, rows);
    // Width 1000 with cells of 300 leaves 100 beside 3 columns; without padding that is 100 / 4 =
    // 25 for each gap.
    if (horizontal) padding.left = RoundHalfToEven((remX - (padding.left + padding.right)) / (cols + 1));
    if (vertical) padding.top = RoundHalfToEven((remY - (padding.top + padding.bottom)) / (rows + 1));
    gridLayoutGroup->SetPadding(padding);
    // An axis that is not spread takes its unchanged leading padding as its spacing.
    gridLayoutGroup->SetSpacing({static_cast<float>(padding.left), static_cast<float>(padding.top)});
}

}  // namespace kivo
