#pragma once
#include "GameHarness.h"
#include "stations/FlavorFillController.h"

// Opens the flavour fill station as the first scene and runs its first frame.
inline kivo::FlavorFillController* StartFlavorFill(GameHarness& game) {
    game.Load("FlavorFill");
    game.Step();
    return game.Find("FlavorFill")->GetComponent<kivo::FlavorFillController>();
}
