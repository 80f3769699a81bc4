/*
 * Stores drinks as folders on disk and mirrors them in memory as a list sorted by number, newest
 * first. Current builds the gallery for the running engine and its constructor scans the folder;
 * from then on Keep, Remove, Delete and Undo change the disk and the list together. KeepShownDrink
 * draws a thumbnail and passes it to DrinkReached, which calls Keep and then removes the entry
 * this road had kept before. That choice rests on two static values, roadEntry and lastKept, which
 * outlive any single gallery object and are cleared by NewRoad.
 */
#include "app/DrinkGallery.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/GlobalObject.h"
#include "drink/KivoRoot.h"
#include "platform/render/SubtreePicture.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Decoders.h"
#include "platform/data/Resources.h"
#include "platform/scene/Engine.h"

namespace kivo {

namespace fs = std::filesystem;

namespace {
// Shared by NumberOf and IdFor: with another prefix here, Scan would skip the folders already on
// disk.
constexpr const char* idPrefix = "drink-";

// Without a data folder (a screenshot run) the drinks live as long as the run.
struct RunFolder {
    std::string path;
    // Runs at program exit, when the static in TemporaryFolder is destroyed. The error code keeps
    // a failed removal from throwing out of the destructor.
    ~RunFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// Makes the folder on first use and returns the same path afterwards. mkdtemp writes the final
// name over the X's in place, so the string must be writable. If it fails the path stays empty,
// the next call tries again, and Current builds a gallery that keeps nothing.
const std::string& TemporaryFolder() {
    static RunFolder folder;
    if (folder.path.empty()) {
        std::error_code ec;
        std::string name = (fs::temp_directory_path(ec) / "kivo-drinks-XXXXXX").string();
        if (::mkdtemp(name.data())) folder.path = name;
    }
    return folder.path;
}

// The one open gallery, with the engine and data folder it was read for, so that Current can tell
// when it belongs to another run.
struct Opened {
    std::string dataFolder;
    const engine::Engine* engine = nullptr;
    std::unique_ptr<DrinkGallery> gallery;
};
Opened& Open() {
    static Opened opened;
    return opened;
}

// symlink_status does not follow links, so a link to a regular file is refused too.
bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

// Compares only the eight signature bytes and the size limits. A file with a damaged body passes
// here and fails later, when it is decoded.
bool LooksLikePng(const fs::path& p) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (!IsRegularFile(p) || ec || size < 8 || size > engine::Resources::maxOutsidePicture) return false;
    std::ifstream in(p, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    return in && std::string(head, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
}

// Only our own files (and the temporaries of their writes): a folder holding anything else is
// not ours to remove.
bool HoldsOnlyOurs(const fs::path& dir) {
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir, ec)) {
        const std::string name = f.path().filename().string();
        const bool ours = name == DrinkGallery::drinkFile || name == DrinkGallery::deletedFile ||
                          name == DrinkGallery::thumbnailFile || name == DrinkGallery::paintCupFile ||
                          name == DrinkGallery::paintLidFile || engine::AtomicFile::IsTemporaryName(name);
        if (!ours || !IsRegularFile(f.path())) return false;
    }
    // A folder that could not be listed counts as not ours, so Scan leaves it alone. An empty one
    // counts as ours.
    return !ec;
}

// Returns null for a paint that is missing, does not decode or has the wrong size; Read still
// returns the rest of the drink.
engine::TexturePtr ReadPaint(const fs::path& file, engine::Vec2 size) {
    if (!LooksLikePng(file)) return nullptr;
    std::string error;
    engine::TexturePtr texture = engine::DecodeTexture(file.string(), error);
    // A paint of another size would land beside its part: left out like a missing picture.
    if (!texture || texture->Width() != static_cast<int>(size.x) || texture->Height() != static_cast<int>(size.y))
        return nullptr;
    texture->Data();  // its own pixels, as a painted texture has
    return texture;
}
}  // namespace

DrinkGallery& DrinkGallery::Current() {
    auto& eng = engine::Engine::Get();
    Opened& opened = Open();
    // The configured folder is compared, not the resolved one: an empty setting stays equal to
    // itself and the temporary folder's gallery is reused.
    if (!opened.gallery || opened.engine != &eng || opened.dataFolder != eng.Config().dataFolder) {
        const std::string& data = eng.Config().dataFolder;
        const std::string base = data.empty() ? TemporaryFolder() : data;
        opened.gallery = std::make_unique<DrinkGallery>(base.empty() ? std::string() : (fs::path(base) / folderName).string(),
                                                        eng.Config().verbose);
        opened.engine = &eng;
        opened.dataFolder = data;
    }
    return *opened.gallery;
}

// Dropping the gallery makes the next Current scan the disk again. A deletion still pending is
// then finished by that scan, since its folder has no drink file.
void DrinkGallery::ResetRunState() {
    Open().gallery.reset();
    NewRoad();
}

DrinkGallery::DrinkGallery(std::string folder_, bool verbose_) : folder(std::move(folder_)), verbose(verbose_) {
    Scan();
}

void DrinkGallery::Say(const std::string& what) const {
    if (verbose) std::fprintf(stderr, "kivo: gallery: %s\n", what.c_str());
}

// Accepts the prefix and exactly six digits: "drink-000042" gives 42, while "drink-42" and
// "drink-00004x" give nothing.
std::optional<int64_t> DrinkGallery::NumberOf(const std::string& name) {
    const std::string prefix = idPrefix;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    int64_t n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// The inverse of NumberOf: 42 is padded with zeros to "drink-000042".
std::string DrinkGallery::IdFor(int64_t number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%06lld", idPrefix, static_cast<long long>(number));
    return text;
}

// Rebuilds the list from disk. lastNumber is only ever raised here, so a number seen earlier is
// not handed out again after its folder has gone.
void DrinkGallery::Scan() {
    entries.clear();
    if (folder.empty()) return;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return;
    if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) {
        Say("'" + folder + "' is not a folder: no drinks are shown or kept");
        return;
    }
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        const std::optional<int64_t> number = NumberOf(name);
        std::error_code statError;
        // A link to a folder is skipped as well, so nothing is read or removed through it.
        if (!number || fs::symlink_status(item.path(), statError).type() != fs::file_type::directory) {
            Say("skipped '" + name + "': not a drink of this game");
            continue;
        }
        lastNumber = std::max(lastNumber, *number);  // never used again, whatever is in it
        const fs::path dir = item.path();
        if (!fs::exists(dir / drinkFile, statError)) {
            // A write that never finished, or a deletion: ours to finish.
            if (HoldsOnlyOurs(dir)) {
                fs::remove_all(dir, statError);
                Say("removed '" + name + "': a drink deleted or never finished");
            } else {
                Say("skipped '" + name + "': it holds no drink file");
            }
            continue;
        }
        Entry entry;
        if (ReadEntry(name, *number, entry)) entries.push_back(std::move(entry));
    }
    if (ec) Say("cannot read '" + folder + "': " + ec.message());
    // Descending numbers put the newest first. The trimming below and in Keep takes the oldest
    // from the back, and Undo relies on this order to find its place.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number > b.number; });
    // A run killed between keeping a drink and letting the oldest go leaves one too many.
    while (entries.size() > static_cast<size_t>(maxDrinks)) Remove(entries.back().id);
}

// Checks everything a listed drink needs and fills out only when all of it holds. A folder that
// fails is reported and left on disk. The paint files are not checked here, only when Read loads
// them.
bool DrinkGallery::ReadEntry(const std::string& id, int64_t number, Entry& out) {
    const fs::path dir = fs::path(folder) / id;
    auto skip = [&](const std::string& why) {
        Say("skipped '" + id + "': " + why);
        return false;
    };
    const std::optional<std::string> text = engine::AtomicFile::Read((dir / drinkFile).string());
    if (!text) return skip("its drink file cannot be read");
    const std::optional<engine::Json> json = engine::JsonRead(*text);
    if (!json || !json->is_object()) return skip("its drink file is not JSON");
    auto k = json->find("kind");
    if (k == json->end() || !k->is_string() || k->get<std::string>() != kind) return skip("not a drink of this game");
    auto v = json->find("version");
    if (v == json->end() || !v->is_number_integer() || v->get<int64_t>() != version)
        return skip("a drink file of another version");
    KeptDrink drink;
    if (!KeptDrink::FromJson(*json, drink)) return skip("its drink file misses a part");
    if (!LooksLikePng(dir / thumbnailFile)) return skip("its thumbnail is missing or not a PNG file");
    out.id = id;
    out.number = number;
    out.thumbnail = (dir / thumbnailFile).string();
    return true;
}

// The pointer leads into entries, so a call that adds or removes a drink can invalidate it.
const DrinkGallery::Entry* DrinkGallery::Find(const std::string& id) const {
    for (const Entry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

// Reads the files afresh, since the list holds only id, number and thumbnail path. An id not in
// the list, such as one whose deletion is pending, gives nothing.
std::optional<KeptDrink> DrinkGallery::Read(const std::string& id) const {
    if (!Find(id)) return std::nullopt;
    const fs::path dir = fs::path(folder) / id;
    const std::optional<std::string> text = engine::AtomicFile::Read((dir / drinkFile).string());
    const std::optional<engine::Json> json = text ? engine::JsonRead(*text) : std::nullopt;
    KeptDrink drink;
    if (!json || !KeptDrink::FromJson(*json, drink)) {
        Say("'" + id + "' no longer reads");
        return std::nullopt;
    }
    // A flag that is missing or not a boolean counts as unpainted, and the picture file is then
    // not opened.
    auto painted = [&](const char* key) {
        auto it = json->find(key);
        return it != json->end() && it->is_boolean() && it->get<bool>();
    };
    if (painted("paintCup")) drink.paintCup = ReadPaint(dir / paintCupFile, KivoRoot::cupSize);
    if (painted("paintLid")) drink.paintLid = ReadPaint(dir / paintLidFile, KivoRoot::lidSize);
    return drink;
}

// Writes the new folder completely before touching the list. On failure the folder is removed and
// neither entries nor lastNumber has changed.
std::string DrinkGallery::Keep(const KeptDrink& drink, const std::string& thumbnailPng, double keptAt) {
    if (folder.empty() || thumbnailPng.empty()) return {};
    std::error_code ec;
    fs::create_directories(folder, ec);
    // With lastNumber 7 the first try is "drink-000008"; a name that already exists on disk is
    // passed over rather than written into.
    int64_t number = lastNumber + 1;
    while (fs::exists(fs::path(folder) / IdFor(number), ec)) ++number;
    const std::string id = IdFor(number);
    const fs::path dir = fs::path(folder) / id;
    if (!fs::create_directory(dir, ec)) {
        Say("cannot keep a drink in '" + folder + "': " + ec.message());
        return {};
    }
    auto paintPng = [](const engine::TexturePtr& t) {
        return t ? engine::EncodePng(t->Data().data(), t->Width(), t->Height()) : std::string();
    };
    engine::Json json = drink.ToJson();
    // ReadEntry refuses a file whose kind or version differs, and Read uses the two paint flags to
    // decide which pictures to load.
    json["kind"] = kind;
    json["version"] = version;
    json["keptAt"] = keptAt;
    json["paintCup"] = drink.paintCup != nullptr;
    json["paintLid"] = drink.paintLid != nullptr;
    // Each write runs only if the one before succeeded, so a single failure leads to the cleanup
    // below.
    bool ok = engine::AtomicFile::Write((dir / thumbnailFile).string(), thumbnailPng);
    if (ok && drink.paintCup) ok = engine::AtomicFile::Write((dir / paintCupFile).string(), paintPng(drink.paintCup));
    if (ok && drink.paintLid) ok = engine::AtomicFile::Write((dir / paintLidFile).string(), paintPng(drink.paintLid));
    // The drink file last: until it is there, the folder is no drink.
    if (ok) ok = engine::AtomicFile::Write((dir / drinkFile).string(), engine::JsonWrite(json));
    if (!ok) {
        fs::remove_all(dir, ec);
        Say("cannot keep a drink in '" + dir.string() + "'");
        return {};
    }
    lastNumber = number;
    // The new number is above every listed one, so inserting at the front keeps the descending
    // order.
    entries.insert(entries.begin(), Entry{id, number, (dir / thumbnailFile).string()});
    while (entries.size() > static_cast<size_t>(maxDrinks)) {
        Say("'" + entries.back().id + "' goes: the gallery keeps " + std::to_string(maxDrinks) + " drinks");
        Remove(entries.back().id);
    }
    return id;
}

// Removes a drink for good, with no way back through Undo. Returns false for an id that is not
// listed.
bool DrinkGallery::Remove(const std::string& id) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries.end()) return false;
    const fs::path dir = fs::path(folder) / id;
    std::error_code ec;
    fs::remove(dir / drinkFile, ec);  // gone at once, whatever happens to the rest
    fs::remove_all(dir, ec);
    // Scan and Keep pass the id held by this very entry, so id must not be used after the erase.
    entries.erase(it);
    engine::AtomicFile::Changed();
    return true;
}

// Holds one deletion at a time: an earlier one is finished first, even when this id turns out not
// to be listed.
bool DrinkGallery::Delete(const std::string& id) {
    FinishDeletion();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries.end()) return false;
    const fs::path dir = fs::path(folder) / id;
    std::error_code ec;
    fs::rename(dir / drinkFile, dir / deletedFile, ec);
    if (ec) {
        Say("cannot delete '" + id + "': " + ec.message());
        return false;
    }
    // Copied before the erase, because Undo needs the number and thumbnail path to rebuild the
    // entry.
    pending = *it;
    entries.erase(it);
    engine::AtomicFile::Changed();
    return true;
}

bool DrinkGallery::Undo() {
    if (!pending) return false;
    const fs::path dir = fs::path(folder) / pending->id;
    std::error_code ec;
    fs::rename(dir / deletedFile, dir / drinkFile, ec);
    if (ec) {
        Say("cannot bring back '" + pending->id + "': " + ec.message());
        // The chance to undo is given up. The folder still lacks its drink file, so a later Scan
        // treats it as an unfinished deletion.
        pending.reset();
        return false;
    }
    const Entry back = *pending;
    pending.reset();
    // Goes before the first smaller number: 8 returned to 9, 7, 4 lands between 9 and 7.
    entries.insert(std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.number < back.number; }),
                   back);
    engine::AtomicFile::Changed();
    return true;
}

// Does nothing without a pending deletion, so it can be called at any time.
void DrinkGallery::FinishDeletion() {
    if (!pending) return;
    std::error_code ec;
    fs::remove_all(fs::path(folder) / pending->id, ec);
    pending.reset();
    engine::AtomicFile::Changed();
}

bool DrinkGallery::WouldKeep(const KeptDrink& drink) {
    return !drink.IsEmpty() && (!lastKept || *lastKept != drink.Fingerprint());
}

void DrinkGallery::KeepShownDrink(KivoRoot& shown) {
    const KeptDrink drink = KeptDrink::FromMemory();
    // Asked before drawing, so that an empty or already kept drink costs no picture. DrinkReached
    // checks again for callers that bring their own thumbnail.
    if (!WouldKeep(drink)) return;
    auto* pictures = engine::Engine::Get().FindService<engine::SubtreePicture>();
    if (!pictures) return;
    // The thumbnail shows the drink full, however far it has been drunk, on no ground of its own.
    engine::Element* filling = shown.fillingRootTrans;
    const engine::Vec3 drunk = filling ? filling->LocalPosition() : engine::Vec3{};
    // Moved only for the drawing and put back right after it, before the result is looked at, so a
    // failed picture does not leave the shown drink full.
    if (filling) filling->SetLocalPosition({0, 0, 0});
    engine::SubtreePicture::Request request;
    request.width = thumbnailWidth;
    request.height = thumbnailHeight;
    request.margin = 0.04f;
    request.background = engine::Color::Clear();
    const std::string png = pictures->DrawPng(shown.Owner(), request);
    if (filling) filling->SetLocalPosition(drunk);
    if (!png.empty()) DrinkReached(drink, png, GlobalObject::clock());
}

// Keeps the new drink first and removes the road's earlier one afterwards, so a failed write
// leaves the earlier one in place and lastKept unchanged.
void DrinkGallery::DrinkReached(const KeptDrink& drink, const std::string& thumbnailPng, double keptAt) {
    const uint64_t print = drink.Fingerprint();
    if (drink.IsEmpty() || (lastKept && *lastKept == print)) return;
    DrinkGallery& gallery = Current();
    const std::string id = gallery.Keep(drink, thumbnailPng, keptAt);
    if (id.empty()) return;
    if (!roadEntry.empty()) gallery.Remove(roadEntry);
    roadEntry = id;
    lastKept = print;
}

// With roadEntry empty, a changed version of this drink is added beside the original instead of
// replacing it. The fingerprint keeps an unchanged one from being stored twice.
void DrinkGallery::TakenFromGallery(const KeptDrink& drink) {
    roadEntry.clear();
    lastKept = drink.Fingerprint();
}

}  // namespace kivo
