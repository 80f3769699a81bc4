/*
 * Times the engine's step while one more layer is poured on top of nineteen. The pour is started
 * without input: the colour is chosen and the handle turned directly, and one untimed frame lets
 * the filling begin. Frames are then timed until the drink stops filling, so the number of samples
 * depends on how long a pour lasts as well as on the visits.
 */
#include "FlavorStationBench.h"

#include "BenchGame.h"
#include "drink/KivoRoot.h"
#include "platform/ui/Image.h"
#include "stations/FlavorFillController.h"

using namespace engine;

FlavorStationFigures RunFlavorStationBench(int visits) {
    FlavorStationFigures figures;
    BenchGame game("tablet");
    Engine& engine = game.Eng();

    std::string filling = "[";
    for (int i = 0; i < 19; ++i) filling += std::string(i ? "," : "") + "\"[1,0.3,0.5,1]\"";
    filling += "]";
    for (int visit = 0; visit < visits; ++visit) {
        // Written again on each visit so that it starts from the same nineteen layers, whatever
        // the previous pour left in these static fields.
        kivo::KivoRoot::lastCupName = "LemonCup";
        kivo::KivoRoot::lastLidName = "CherryLid";
        kivo::KivoRoot::lastFillingJson = filling;
        engine.LoadSceneNow("FlavorFill");
        engine.RunFrame(1.0f / 60);
        auto* station = engine.World().Find("FlavorFill")->GetComponent<kivo::FlavorFillController>();
        station->ChangeFlavor(nullptr, {0.2f, 0.6f, 1, 1}, "");
        station->machineHandleImage->Owner().SetLocalEulerAngles({0, 0, -30});
        kivo::KivoRoot* drink = station->kivoRoot();
        engine.RunFrame(1.0f / 60);  // the last layer starts
        while (drink->isFilling) {
            const double start = BenchStats::Now();
            engine.RunFrame(1.0f / 60);
            figures.frame.Add(BenchStats::Now() - start);
        }
        figures.layers = static_cast<int>(drink->fillingRootTrans->ChildCount());
    }
    return figures;
}
