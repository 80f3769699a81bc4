// Sound clips are read from the assets folder like pictures.
#include "FuzzFiles.h"
#include "platform/data/Resources.h"
#include "platform/scene/TemplateRegistry.h"

// Loads the bytes as a clip: a null result passes, but a loaded clip without samples traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("Clip.wav", data, size);
    {
        engine::TemplateRegistry templates;
        engine::Resources resources(fuzz::ScratchFolder().string(), templates);
        if (auto clip = resources.LoadAudioClip("Clip")) {
            if (clip->samples.empty()) __builtin_trap();
        }
    }
    // The block's end has destroyed the loader before its folder is emptied.
    fuzz::ClearScratch();
    return 0;
}
