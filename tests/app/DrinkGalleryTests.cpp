/*
 * Checks that kept drinks survive on disk: a test works on the gallery of a headless game, then
 * reads the same folder through a second DrinkGallery, as a new start would. Drinks and thumbnails
 * come from the fixture helpers, and damage is done straight to the files between the two. The
 * harness gives each test a fresh data folder and resets the gallery's run state, so the expected
 * ids can be written out as constants. The last tests leave the disk aside and cover pictures the
 * game has dropped and the rule of one kept drink for each road.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GalleryFixture.h"
#include "GameHarness.h"
#include "app/DrinkGallery.h"
#include "app/KeptDrink.h"
#include "platform/data/Decoders.h"

using namespace kivo;
namespace fs = std::filesystem;

namespace {

// Binary and truncating, so the file ends up with exactly these bytes and nothing of its earlier
// content.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Stream buffer iterators skip no whitespace, so the text comes back byte for byte. A file that
// cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps the order of Entries, so comparing the result checks the sorting as well as the content.
std::vector<std::string> Ids(const DrinkGallery& gallery) {
    std::vector<std::string> ids;
    for (const auto& e : gallery.Entries()) ids.push_back(e.id);
    return ids;
}

struct Gallery : ::testing::Test {
    GameHarness game;
    // Has to be declared after game, because its initializer takes the data folder from the
    // running engine's configuration.
    fs::path folder = fs::path(game.Eng().Config().dataFolder) / DrinkGallery::folderName;
    // The gallery as the next start of the game reads it.
    DrinkGallery Reopened(bool verbose = false) { return DrinkGallery(folder.string(), verbose); }
};

}  // namespace

TEST_F(Gallery, AKeptDrinkReadsBackAsItWasMadeNewestFirst) {
    DrinkGallery& gallery = DrinkGallery::Current();
    const KeptDrink first = ADrink("OceanCup");
    const KeptDrink second = ADrink("CherryCup");
    ASSERT_EQ(gallery.Keep(first, SmallPng(), 1000), "drink-000001");
    ASSERT_EQ(gallery.Keep(second, SmallPng(), 2000), "drink-000002");

    DrinkGallery again = Reopened();
    EXPECT_EQ(Ids(again), (std::vector<std::string>{"drink-000002", "drink-000001"}));
    // Read through the second gallery, so the comparison rests on the files and not on what the
    // first one still holds in memory.
    const std::optional<KeptDrink> read = again.Read("drink-000001");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Fingerprint(), first.Fingerprint()) << "names, texts and every paint pixel";
    EXPECT_EQ(read->paintLid, nullptr) << "an unpainted lid stays unpainted";
    // The drink file holds the drink memory's texts by their own names, as the game keeps them.
    const auto json = engine::JsonRead(Read(folder / "drink-000001" / DrinkGallery::drinkFile));
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["lastDecalPosJson"], first.decalPosJson);
    EXPECT_EQ((*json)["lastFillingJson"], first.fillingJson);
}

TEST_F(Gallery, KeepsAHundredTheOldestGoesAndNoNumberComesBack) {
    DrinkGallery& gallery = DrinkGallery::Current();
    const std::string png = SmallPng();
    // Two more than the limit of 100: ids 1 to 102 are given out, 1 and 2 are pushed out, and 3 to
    // 102 remain.
    for (int i = 0; i < DrinkGallery::maxDrinks + 2; ++i) ASSERT_FALSE(gallery.Keep(ADrink(), png, i).empty());
    EXPECT_EQ(gallery.Entries().size(), static_cast<size_t>(DrinkGallery::maxDrinks));
    EXPECT_EQ(gallery.Entries().front().id, "drink-000102");
    EXPECT_EQ(gallery.Entries().back().id, "drink-000003");
    EXPECT_FALSE(fs::exists(folder / "drink-000001"));
    EXPECT_FALSE(fs::exists(folder / "drink-000002"));
    // A run killed between keeping the 101st and letting the oldest go: the next look trims.
    fs::copy(folder / "drink-000003", folder / "drink-000001", fs::copy_options::recursive);
    DrinkGallery again = Reopened();
    EXPECT_EQ(again.Entries().size(), static_cast<size_t>(DrinkGallery::maxDrinks));
    // The copy made the folder hold 101 drinks again, and the lowest number is the one to go.
    EXPECT_FALSE(fs::exists(folder / "drink-000001"));
    // The next number follows the highest one in use, 102, and not the count of 100, so a number
    // freed by trimming is not given out again.
    EXPECT_EQ(again.Keep(ADrink(), png, 0), "drink-000103");
}

TEST_F(Gallery, ADeletionCanBeUndoneUntilItIsFinished) {
    DrinkGallery& gallery = DrinkGallery::Current();
    for (int i = 0; i < 3; ++i) gallery.Keep(ADrink(), SmallPng(), i);
    ASSERT_TRUE(gallery.Delete("drink-000002"));
    EXPECT_EQ(Ids(gallery), (std::vector<std::string>{"drink-000003", "drink-000001"}));
    // Undo puts the drink back in its old place between its neighbours, not at the front, and uses
    // up the one chance to undo.
    ASSERT_TRUE(gallery.Undo());
    EXPECT_EQ(Ids(gallery), (std::vector<std::string>{"drink-000003", "drink-000002", "drink-000001"}));
    EXPECT_FALSE(gallery.CanUndo());
    // Only the last deletion waits: a second one finishes the first.
    ASSERT_TRUE(gallery.Delete("drink-000003"));
    ASSERT_TRUE(gallery.Delete("drink-000001"));
    EXPECT_FALSE(fs::exists(folder / "drink-000003"));
    EXPECT_TRUE(gallery.CanUndo());
    // A game ended before the deletion was finished: the drink stays deleted.
    EXPECT_EQ(Ids(Reopened()), (std::vector<std::string>{"drink-000002"}));
    EXPECT_FALSE(fs::exists(folder / "drink-000001"));
    // Reopening has already cleared the folder away while this gallery still has the deletion
    // waiting. Finishing must cope with files that are gone, and leaves Undo nothing to restore.
    gallery.FinishDeletion();
    EXPECT_FALSE(gallery.Undo());
    EXPECT_EQ(Ids(gallery), (std::vector<std::string>{"drink-000002"}));
}

// What a damaged, cut-short or foreign entry in the folder does: it is skipped with one line under
// --verbose, the good drinks show, and only what is plainly ours and unfinished is cleared away.
TEST_F(Gallery, DamagedMissingAndForeignEntriesAreSkipped) {
    // Each case damages one good entry in its own way. The returned path is the one checked for
    // removal afterwards; it differs from the entry when the damage renames the folder.
    const struct Case {
        const char* what;
        // Damages the entry; returns what it left in the folder.
        std::function<fs::path(const fs::path& entry, const fs::path& folder)> damage;
        const char* said;  // in the verbose line
        bool removed;      // what it left is gone afterwards
    } cases[] = {
        {"drink file not JSON", [](auto& e, auto&) { Write(e / "drink.json", "{\"kind\":"); return e; }, "not JSON", false},
        {"drink file of another game",
         [](auto& e, auto&) { Write(e / "drink.json", R"({"kind":"photo","version":1})"); return e; }, "not a drink", false},
        {"drink file of a later version",
         [](auto& e, auto&) {
             // Starts from the real drink file and changes one value, so nothing but the version
             // can explain the refusal.
             auto j = *engine::JsonRead(Read(e / "drink.json"));
             j["version"] = 2;
             Write(e / "drink.json", j.dump());
             return e;
         },
         "another version", false},
        {"a text of the wrong type",
         [](auto& e, auto&) {
             // A number where the drink has a text: the file is still valid JSON of the right kind
             // and version, so the type of the value itself has to be checked.
             auto j = *engine::JsonRead(Read(e / "drink.json"));
             j["lastFillingJson"] = 7;
             Write(e / "drink.json", j.dump());
             return e;
         },
         "misses a part", false},
        {"drink file is a folder",
         [](auto& e, auto&) {
             // The path still exists but is no file, so testing for existence alone would not
             // catch this.
             fs::remove(e / "drink.json");
             fs::create_directory(e / "drink.json");
             return e;
         },
         "cannot be read", false},
        {"drink file too large", [](auto& e, auto&) { Write(e / "drink.json", std::string(2 << 20, ' ')); return e; },
         "cannot be read", false},
        {"thumbnail missing", [](auto& e, auto&) { fs::remove(e / "Thumbnail.png"); return e; }, "thumbnail", false},
        {"thumbnail not a picture", [](auto& e, auto&) { Write(e / "Thumbnail.png", "GIF89a"); return e; }, "thumbnail", false},
        {"a write cut short: no drink file yet",
         [](auto& e, auto&) {
             // What remains are the drink's other files and a temporary one, all under names the
             // gallery knows as its own, so the folder may be cleared.
             fs::remove(e / "drink.json");
             Write(e / "PaintLid.png.kivo-tmp-abc123", "half");
             return e;
         },
         "never finished", true},
        {"a deletion cut short", [](auto& e, auto&) { fs::rename(e / "drink.json", e / "drink.json.deleted"); return e; },
         "deleted", true},
        {"no drink file, and a file of someone else's",
         [](auto& e, auto&) {
             // Like the write cut short, but a single file of an unknown name is enough to have
             // the whole folder left alone.
             fs::remove(e / "drink.json");
             Write(e / "notes.txt", "mine");
             return e;
         },
         "holds no drink file", false},
        {"a folder of another name",
         [](auto& e, auto&) { fs::rename(e, e.parent_path() / "holiday"); return e.parent_path() / "holiday"; }, "'holiday': not a drink", false},
        {"a file in the place of a drink",
         [](auto& e, auto&) {
             fs::remove_all(e);
             Write(e, "x");
             return e;
         },
         "not a drink", false},
        {"a link in the place of a drink",
         [](auto& e, auto& folder) {
             // The link leads to a good drink, so following it would show that drink a second
             // time. The entry has to be judged as a link, not by its target.
             fs::remove_all(e);
             fs::create_directory_symlink(folder / "drink-000001", e);
             return e;
         },
         "not a drink", false},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        DrinkGallery gallery(folder.string(), false);
        gallery.Keep(ADrink("OceanCup"), SmallPng(), 1);
        gallery.Keep(ADrink("LimeCup"), SmallPng(), 2);
        gallery.Keep(ADrink("GrapeCup"), SmallPng(), 3);
        // The damaged entry is the middle one of three, which shows that the drinks before and
        // after it still load.
        const fs::path entry = folder / "drink-000002";
        const fs::path left = c.damage(entry, folder);

        ::testing::internal::CaptureStderr();
        // The folder is scanned while the gallery is being constructed, so this must stand between
        // the start and the end of the capture.
        DrinkGallery again = Reopened(true);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Ids(again), (std::vector<std::string>{"drink-000003", "drink-000001"})) << c.what;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        // symlink_status does not follow links, so in the link case this asks whether the link
        // itself is still there and not whether its target is.
        EXPECT_EQ(!fs::exists(fs::symlink_status(left)), c.removed) << c.what;
        // Whatever was there, the next drink gets a number of its own.
        EXPECT_EQ(again.Keep(ADrink(), SmallPng(), 4), "drink-000004") << c.what;
    }
}

TEST_F(Gallery, ADamagedPaintIsLeftOutAndAFolderThatIsAFileKeepsNothing) {
    DrinkGallery& gallery = DrinkGallery::Current();
    const std::string id = gallery.Keep(ADrink(), SmallPng(), 1);
    // The picture is 8 by 6 pixels where the fixture's cup paint is 320 by 587, so it decodes and
    // only its size gives it away.
    Write(folder / id / DrinkGallery::paintCupFile, SmallPng());  // a picture, of the wrong size
    const std::optional<KeptDrink> read = Reopened().Read(id);
    ASSERT_TRUE(read);
    // Bad paint costs the drink its paint alone, unlike a bad thumbnail or drink file, which hides
    // the whole drink.
    EXPECT_EQ(read->paintCup, nullptr);
    EXPECT_EQ(read->cupName, "OceanCup");

    fs::remove_all(folder);
    Write(folder, "not a folder");
    DrinkGallery blocked = Reopened();
    EXPECT_TRUE(blocked.Entries().empty());
    // A failed Keep answers with an empty id, and the file standing in the way is neither replaced
    // nor changed.
    EXPECT_EQ(blocked.Keep(ADrink(), SmallPng(), 2), "");
    EXPECT_EQ(Read(folder), "not a folder");
}

TEST_F(Gallery, PicturesTheGameNoLongerHasAreLeftOutOfTheDrink) {
    KeptDrink d = ADrink();
    d.lidName = "RemovedLid";
    // The four lists belong together by index. DecalGone stands at index 1, so index 1 has to
    // leave all of them; were only the name dropped, DecalHeart would move to [1,1,0].
    d.decalNameJson = R"(["DecalStar","DecalGone","DecalHeart"])";
    d.decalPosJson = R"(["[0,60,0]","[1,1,0]","[40,-20,0]"])";
    d.decalRotJson = R"(["[0,0,0]","[0,0,5]","[0,0,30]"])";
    d.decalScaleJson = R"(["[1,1,1]","[2,2,1]","[1.5,1.5,1]"])";
    d.LeaveOutMissing(game.Eng().Res());
    EXPECT_EQ(d.cupName, "OceanCup");
    // A single part that is missing becomes an empty name, and the rest of the drink stays.
    EXPECT_EQ(d.lidName, "");
    EXPECT_EQ(d.decalNameJson, R"(["DecalStar","DecalHeart"])");
    EXPECT_EQ(d.decalPosJson, R"(["[0,60,0]","[40,-20,0]"])");
    EXPECT_EQ(d.decalRotJson, R"(["[0,0,0]","[0,0,30]"])");
    EXPECT_EQ(d.decalScaleJson, R"(["[1,1,1]","[1.5,1.5,1]"])");
}

TEST_F(Gallery, ADrinkIsKeptOnceOnItsRoad) {
    const std::string png = SmallPng();
    KeptDrink d = ADrink();
    DrinkGallery::DrinkReached(d, png, 1);
    DrinkGallery::DrinkReached(d, png, 2);  // back from the chilling game
    EXPECT_EQ(Ids(DrinkGallery::Current()), (std::vector<std::string>{"drink-000001"}));
    // Changed on the same road (back to decorating): it takes the place of the one kept.
    d.logoName = "LogoStar";
    DrinkGallery::DrinkReached(d, png, 3);
    // The replacement gets a new number instead of being written over drink-000001, so one entry
    // remains, under number 2.
    EXPECT_EQ(Ids(DrinkGallery::Current()), (std::vector<std::string>{"drink-000002"}));
    // Drunk again from the gallery: nothing more is kept, not even after the menu.
    DrinkGallery::NewRoad();
    // This call is what prevents a second copy: after NewRoad alone, the next drink reached would
    // be kept as a new one, as the lime cup is further down.
    DrinkGallery::TakenFromGallery(*DrinkGallery::Current().Read("drink-000002"));
    DrinkGallery::DrinkReached(d, png, 4);
    EXPECT_EQ(DrinkGallery::Current().Entries().size(), 1u);
    // A new road's drink is a drink of its own, and a drink with nothing on it is none.
    DrinkGallery::NewRoad();
    DrinkGallery::DrinkReached(ADrink("LimeCup"), png, 5);
    // A default KeptDrink names no parts. It must neither become drink-000004 nor, being on the
    // same road, take the place of the lime cup's drink-000003.
    DrinkGallery::DrinkReached(KeptDrink{}, png, 6);
    EXPECT_EQ(Ids(DrinkGallery::Current()), (std::vector<std::string>{"drink-000003", "drink-000002"}));
}
