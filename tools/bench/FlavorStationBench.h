#pragma once
#include "BenchStats.h"

// The flavour fill station on the tablet while the machine pours the cup's last layer: nineteen
// layers in place, the twentieth rising, the stream scrolling, the handle held at its full pull.
// Engine::RunFrame only (update, routines, tweens; nothing drawn).
struct FlavorStationFigures {
    int layers = 0;
    BenchStats frame;
};

FlavorStationFigures RunFlavorStationBench(int visits);
