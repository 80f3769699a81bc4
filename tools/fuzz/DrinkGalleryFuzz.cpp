// A kept drink's file is read back from the data folder whenever the gallery looks: it may be
// cut short, damaged or someone else's.
#include "FuzzFiles.h"
#include "app/DrinkGallery.h"
#include "platform/data/Decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string thumbnail = [] {
        std::vector<uint8_t> rgba(4 * 4 * 4, 200);
        return engine::EncodePng(rgba.data(), 4, 4);
    }();
    const auto folder = fuzz::ScratchFolder() / "drinks";
    fuzz::WriteInput("drinks/drink-000001/drink.json", data, size);
    fuzz::WriteInput("drinks/drink-000001/Thumbnail.png", reinterpret_cast<const uint8_t*>(thumbnail.data()),
                     thumbnail.size());
    {
        kivo::DrinkGallery gallery(folder.string(), false);
        for (const auto& entry : gallery.Entries())
            if (std::optional<kivo::KeptDrink> drink = gallery.Read(entry.id)) (void)drink->Fingerprint();
        // Whatever was there, a new drink is kept beside it.
        if (gallery.Keep(kivo::KeptDrink{}, thumbnail, 1).empty()) __builtin_trap();
    }
    fuzz::ClearScratch();
    return 0;
}
