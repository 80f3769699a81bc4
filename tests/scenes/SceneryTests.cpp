#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "ShapedGame.h"
#include "ScreenGeometry.h"

// The pictures that dress a scene at its edges show whole on every screen shape: no edge of the
// screen cuts one.
TEST(Scenery, PropsAtTheEdgesShowWholeOnEveryShape) {
    const struct { const char* scene; const char* prop; } props[] = {
        {"Decorate", "Canvas/SheetLeft"},
        {"Decorate", "Canvas/SheetRight"},
        {"CleaningMinigame", "Canvas/Background/SafeBackdrop/Porthole"},
        {"CleaningMinigame", "Canvas/Background/Shelf"},
        {"Drink", "Canvas/Umbrella"},
        {"Drink", "Canvas/Sky/Sun"},
    };
    for (const auto& shape : ShapedGame::Devices({{"tablet", 600, 1000}, {"tablet", 675, 900}})) {
        for (const auto& p : props) {
            SCOPED_TRACE(shape.Name() + " " + p.scene);
            ShapedGame game(shape);
            game.Load(p.scene);
            game.Step(2);
            const engine::Rect r = screen::RectOf(game, p.prop);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.XMax() <= shape.width && r.YMax() <= shape.height)
                << p.prop << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
    }
}
