// Pictures are read from the assets folder, which a broken install or a modder can fill with
// anything. The first byte picks the file's name, so both accepted kinds (and a stray one) are fed.
#include "FuzzFiles.h"
#include "platform/data/Resources.h"
#include "platform/scene/TemplateRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const names[] = {"Picture.png", "Picture.svg", "Picture.png", "Picture.svg"};
    fuzz::WriteInput(names[data[0] % 4], data + 1, size - 1);
    {
        engine::TemplateRegistry templates;
        engine::Resources resources(fuzz::ScratchFolder().string(), templates);
        resources.SetRasteriseOnLoad(true);
        resources.SetPixelScale(0.5f);
        if (auto texture = resources.LoadTexture("Picture")) {
            if (texture->Width() <= 0 || texture->Height() <= 0) __builtin_trap();
            // Decoding happens on the loader's workers at the shown size, and again at the declared
            // size when the pixels are read: run both.
            resources.FinishLoads();
            if (texture->Data().size() != static_cast<size_t>(texture->Width()) * texture->Height() * 4)
                __builtin_trap();
        }
    }
    fuzz::ClearScratch();
    return 0;
}
