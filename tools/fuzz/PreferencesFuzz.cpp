// The preference file is outside input: a parent or a broken disk can leave anything there.
#include "FuzzFiles.h"
#include "platform/data/Preferences.h"

// Feeds the bytes in as the stored preferences, reads five keys as int, float and string, then
// saves a changed count and traps unless a second reader gets the same count from disk.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("preferences.json", data, size);
    {
        engine::Preferences prefs(fuzz::ScratchFolder().string());
        for (const char* key : {"MusicVolume", "SoundVolume", "CompletedDrinkCount", "ChillingScores", "ChillingNames"}) {
            (void)prefs.GetInt(key, 1);
            (void)prefs.GetFloat(key, 1);
            (void)prefs.GetString(key, "x");
        }
        const int count = prefs.GetInt("CompletedDrinkCount");
        // The cap keeps a huge stored count from overflowing int: 7 becomes 8, 2000000 is written
        // back unchanged.
        prefs.SetInt("CompletedDrinkCount", count < 1'000'000 ? count + 1 : count);
        prefs.Save();
        engine::Preferences again(fuzz::ScratchFolder().string());
        if (again.GetInt("CompletedDrinkCount") != prefs.GetInt("CompletedDrinkCount")) __builtin_trap();
    }
    fuzz::ClearScratch();
    return 0;
}
