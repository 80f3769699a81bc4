/*
 * Checks that a panel takes the size of its canvas less four margins and, if asked to, moves to
 * make up for uneven ones.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "support/RectTransformScaleToCanvas.h"

using namespace kivo;

TEST(RectTransformScaleToCanvas, TakesTheCanvasLessItsMarginsAndMovesByHalfTheirDifference) {
    const struct { bool move; engine::Vec2 position; } cases[] = {{true, {-10, 10}}, {false, {3, 4}}};
    for (auto c : cases) {
        EngineFixture fx;
        auto root = std::make_unique<engine::Element>("Canvas");
        auto* canvas = root->AddComponent<engine::Canvas>();
        engine::Element* panel = root->CreateChild("Panel");
        panel->SetAnchoredPosition({3, 4});
        auto* fit = panel->AddComponent<RectTransformScaleToCanvas>();
        fit->scaleToCanvas = canvas;
        fit->shouldPositionToOffset = c.move;
        // The margins take 10 + 30 off the width and 20 + 0 off the height. The move is half of 10
        // - 30 in x and half of 20 - 0 in y, and it replaces the old position (3, 4).
        fit->leftRightTopBottom = {10, 30, 20, 0};
        // The fit happens as the tree joins the world, with no frame stepped, so the fields must
        // be set before this.
        fx.Eng().World().AddChild(std::move(root));
        const engine::Vec2 canvasSize = canvas->Owner().Size();
        EXPECT_EQ(panel->Size(), (engine::Vec2{canvasSize.x - 40, canvasSize.y - 20}));
        EXPECT_EQ(panel->AnchoredPosition(), c.position);
    }
}
