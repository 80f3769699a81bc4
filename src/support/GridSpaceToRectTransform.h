#pragma once
#include "platform/scene/Component.h"

namespace engine {
class Element;
class GridLayout;
}  // namespace engine

namespace kivo {

// Spreads the cells of its element's grid layout evenly across the width and/or height of an area,
// once, on its first frame, by setting the grid's leading padding and its spacing: the space left
// after the whole cells, less the existing padding, becomes equal gaps before and between them.
class GridSpaceToRectTransform : public engine::Component {
public:
    // Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int RoundHalfToEven(double value);

    // Scene-configured.
    engine::Element* spaceToRectTransform = nullptr;
    bool horizontal = false;
    bool vertical = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::GridLayout* gridLayoutGroup = nullptr;
};

}  // namespace kivo
