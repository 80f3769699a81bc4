#pragma once
#include "BenchStats.h"

// The chilling game on the phone while the straw is held, a finished drink on screen: the cost
// of the engine's frame (update only, no drawing), including the cup swaps and brain freezes
// that a held press runs into.
struct ChillingFrameFigures {
    BenchStats update;
    int cups = 0;
};

ChillingFrameFigures RunChillingFrameBench(int frames);
