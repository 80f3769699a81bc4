/*
 * Measures two costs of the decorate scene in one game. First it covers the drink with stickers,
 * feeds two moving pointers straight into the input service and times the frames that handle them.
 * Then it lifts the fingers and times repeated loads of the same scene, each with its first frame.
 * List entries are counted after the last load.
 */
#include "DecorateBench.h"

#include "BenchGame.h"

#include <cmath>

#include "GameSetup.h"
#include "app/SceneController.h"
#include "drink/KivoRoot.h"
#include "stations/DecorateController.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"

using namespace engine;

DecorateFigures RunDecorateBench(int frames, int entries) {
    DecorateFigures figures;
    BenchGame game("tablet");
    Engine& engine = game.Eng();
    kivo::KivoRoot::lastCupName = "GrapeCup";
    kivo::KivoRoot::lastLidName = "GrapeLid";
    kivo::KivoRoot::lastStrawName = "StrawCherry";

    engine.LoadSceneNow("Decorate");
    engine.RunFrame(1.0f / 60);
    kivo::KivoRoot* drink = kivo::SceneController::currentSceneCtrl()->kivoRoot();
    const char* names[] = {"DecalStar", "DecalHeart", "NewDecalCat", "DecalBearPanda", "DecalDonut"};
    // Lays the stickers out in rows of seven: i = 0 lands at (-60, -100), and i = 49, in column 0
    // of row 7, at (-60, 110).
    for (int i = 0; i < 50; ++i)
        drink->AddDecal(names[i % 5], {static_cast<float>(i % 7) * 20 - 60, static_cast<float>(i / 7) * 30 - 100, 0},
                        {0, 0, 0}, {0, 0, 0});
    figures.stickers = drink->DecalCount();
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60);

    // Two fingers over the drink, opening and closing and turning a little every frame.
    Input& input = engine.GetService<Input>();
    const Vec2 centre{768, 900};
    auto finger = [&](int frame, float side) {
        // The gap swings between 180 and 420 and the angle between -0.4 and 0.4 radians. At frame
        // 0 both sines are 0, so the fingers land at x 618 and 918, both at y 900.
        const float distance = 300 + 120 * std::sin(frame * 0.1f);
        const float angle = 0.4f * std::sin(frame * 0.07f);
        return centre + Vec2{side * distance / 2 * std::cos(angle), side * distance / 2 * std::sin(angle)};
    };
    input.Push(PointerDown{1, finger(0, -1)});
    input.Push(PointerDown{2, finger(0, 1)});
    // The presses get a frame of their own, so the first moves meet fingers that are already down.
    engine.RunFrame(1.0f / 60);
    for (int f = 1; f <= frames; ++f) {
        input.Push(PointerMove{1, finger(f, -1)});
        input.Push(PointerMove{2, finger(f, 1)});
        const double start = BenchStats::Now();
        engine.RunFrame(1.0f / 60);
        // The first ten moves are run but not recorded, so 300 frames give 290 samples.
        if (f > 10) figures.pinchFrame.Add(BenchStats::Now() - start);
    }
    // Read before the fingers lift. The stickers were added with no rotation, so a z angle other
    // than 0 on the last child shows that the twist arrived.
    figures.newestTurned = drink->decalRootTrans->Child(drink->decalRootTrans->ChildCount() - 1)->LocalEulerAngles().z != 0;
    input.Push(PointerUp{1, finger(frames, -1)});
    input.Push(PointerUp{2, finger(frames, 1)});
    engine.RunFrame(1.0f / 60);

    // Warm: the pictures and definition files are in the resource cache from the first entry.
    for (int i = 0; i < entries; ++i) {
        const double start = BenchStats::Now();
        engine.LoadSceneNow("Decorate");
        engine.RunFrame(1.0f / 60);
        figures.enter.Add(BenchStats::Now() - start);
    }
    // If the current scene is not this controller the cast gives null and entries stays 0.
    auto* station = dynamic_cast<kivo::DecorateController*>(kivo::SceneController::currentSceneCtrl());
    if (station)
        figures.entries = static_cast<int>(station->strawScrollContentTrans->ChildCount() +
                                           station->logoScrollContentTrans->ChildCount() +
                                           station->decalScrollContentTrans->ChildCount());
    return figures;
}
