#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/KeptDrink.h"

namespace kivo {

class KivoRoot;

// The child's finished drinks, kept in the data folder: one folder a drink under drinks/, named
// by a number that only grows, holding the drink file (the drink memory's texts), the paint as
// PNG files and a thumbnail. Every file is written whole (AtomicFile) and the drink file last, so
// a folder without one is a write that never finished: it is not shown and goes at the next look.
// A deleted drink's file is renamed aside first, so that it can come back until the deletion is
// finished. Anything else in the folder (a damaged drink, something a person put there) is
// skipped, said once with --verbose, and left alone.
class DrinkGallery {
public:
    static constexpr int maxDrinks = 100;
    static constexpr const char* folderName = "drinks";
    static constexpr const char* drinkFile = "drink.json";
    static constexpr const char* deletedFile = "drink.json.deleted";
    static constexpr const char* thumbnailFile = "Thumbnail.png";
    static constexpr const char* paintCupFile = "PaintCup.png";
    static constexpr const char* paintLidFile = "PaintLid.png";
    static constexpr const char* kind = "KIVO drink";
    static constexpr int version = 1;
    // The thumbnail's size in pixels.
    static constexpr int thumbnailWidth = 270;
    static constexpr int thumbnailHeight = 360;

    struct Entry {
        std::string id;  // the folder's name
        int64_t number = 0;
        std::string thumbnail;  // the thumbnail's file
    };

    // The gallery of the running engine's data folder, read the first time it is asked for in a
    // run. Without a data folder the drinks go to a temporary folder that ends with the run.
    static DrinkGallery& Current();
    // Forgets what was read and which drink was kept last (tests; a new start of the application).
    static void ResetRunState();

    explicit DrinkGallery(std::string folder, bool verbose);
    const std::string& Folder() const { return folder; }

    // Newest first.
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(const std::string& id) const;
    // The kept drink, with its paint, or nothing when its files no longer read.
    std::optional<KeptDrink> Read(const std::string& id) const;

    // Keeps a drink with its thumbnail's PNG bytes as the newest; the oldest beyond maxDrinks go.
    // Returns the new entry's id, empty when it could not be written (the gallery is as before).
    std::string Keep(const KeptDrink& drink, const std::string& thumbnailPng, double keptAt);
    bool Remove(const std::string& id);
    // Deletes a drink so that Undo can bring it back, until FinishDeletion (or the next Delete).
    bool Delete(const std::string& id);
    bool CanUndo() const { return pending.has_value(); }
    bool Undo();
    void FinishDeletion();

    // The drink station was reached with the drink in the drink memory: keeps it unless it is the
    // drink kept last (the same drink come back, or one drunk again from the gallery). A drink
    // changed on the same road takes the place of the one kept for that road.
    static void DrinkReached(const KeptDrink& drink, const std::string& thumbnailPng, double keptAt);
    // Whether DrinkReached would keep this drink (one with something on it, not the one kept last).
    static bool WouldKeep(const KeptDrink& drink);
    // DrinkReached for the drink memory, with a thumbnail drawn of the drink shown, full.
    static void KeepShownDrink(KivoRoot& shown);
    // A drink taken from the gallery into the drink memory counts as kept already.
    static void TakenFromGallery(const KeptDrink& drink);
    // A new road begins (the main menu): the next drink is a drink of its own.
    static void NewRoad() { roadEntry.clear(); lastKept.reset(); }

private:
    void Scan();
    bool ReadEntry(const std::string& id, int64_t number, Entry& out);
    void Say(const std::string& what) const;
    static std::optional<int64_t> NumberOf(const std::string& name);
    static std::string IdFor(int64_t number);

    std::string folder;
    bool verbose = false;
    std::vector<Entry> entries;
    int64_t lastNumber = 0;
    std::optional<Entry> pending;

    static inline std::string roadEntry;
    static inline std::optional<uint64_t> lastKept;
};

}  // namespace kivo
