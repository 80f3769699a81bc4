/*
 * Measures the time and heap allocations of the engine's step while the hose is held down. Thirty
 * frames run before the press and thirty more with it held, so that start-up work is over before
 * measuring begins. The splashes are made opaque again before each step from the press on, outside
 * the timed span, so the load stays the same from frame to frame.
 */
#include "CleaningFrameBench.h"

#include "BenchGame.h"

#include <algorithm>

#include "AllocationCounter.h"
#include "GameSetup.h"
#include "drink/KivoRoot.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "platform/ui/Graphic.h"

using namespace engine;

CleaningFrameFigures RunCleaningFrameBench(int frames) {
    CleaningFrameFigures figures;
    BenchGame game("tablet");
    Engine& engine = game.Eng();
    kivo::KivoRoot::ResetDrinkMemory();
    kivo::KivoRoot::lastCupName = "OceanCup";
    kivo::KivoRoot::lastLidName = "CherryLid";
    kivo::KivoRoot::lastFillingJson = R"(["[1,0.36,0.54,1]","[1,0.82,0.25,1]","[0.25,0.72,1,1]"])";
    engine.LoadSceneNow("CleaningMinigame");
    InputDriver finger(engine);
    Element* dirt = engine.World().Find("Canvas/DirtRoot");
    // Without the dirt root the figures go back with no samples and spraying false.
    if (!dirt) return figures;
    // Splashes under the water come back to full dirt between frames, so all ten stay.
    auto refill = [dirt] {
        for (auto& splash : dirt->Children())
            if (auto* g = splash->GetComponent<Graphic>()) g->SetColor(g->GetColor().WithAlpha(1));
    };
    finger.Step(30);
    finger.Press("Canvas/SprayArea/Hose/WaterHose");
    for (int i = 0; i < 30; ++i) {
        refill();
        finger.Step();
    }
    Element* spray = engine.World().Find("Canvas/SprayArea/Hose/SprayRoot");
    figures.spraying = spray != nullptr;
    for (int i = 0; i < frames; ++i) {
        refill();
        // The left operand guards the pointer: if the spray root was not found, spraying is false
        // from the start and spray is not touched. One frame with the water off keeps the flag
        // false for good.
        figures.spraying = figures.spraying && spray->ActiveInHierarchy();
        figures.splashes = static_cast<int>(dirt->ChildCount());
        const uint64_t before = AllocationCounter::Count();
        const double start = BenchStats::Now();
        engine.RunFrame(1.0f / 60);
        figures.frame.Add(BenchStats::Now() - start);
        const uint64_t allocations = AllocationCounter::Count() - before;
        // Keeps the worst frame, not a sum: frames with 0, 3, 0 and 2 allocations give a maximum
        // of 3 and a count of 2.
        figures.allocations = std::max(figures.allocations, allocations);
        if (allocations) ++figures.framesAllocating;
    }
    finger.Release();
    return figures;
}
