#include "platform/data/Resources.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <system_error>

#include "platform/data/Decoders.h"
#include "platform/data/FreeMemory.h"
#include "platform/data/PictureDecoder.h"
#include "platform/data/PngEncoder.h"
#include "platform/data/RasterSlot.h"
#include "platform/data/WorkerPool.h"
#include "platform/scene/Element.h"
#include "platform/scene/TemplateRegistry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

// A loaded picture, as the main thread knows it.
struct Resources::Picture {
    std::string path;
    std::string file;
    PictureInfo info;
    uint64_t hash = 0;  // of the file's content when it was loaded
    std::shared_ptr<RasterSlot> slot;
    int rasterWidth = 0;  // the size last asked of the workers
    int rasterHeight = 0;
    bool stale = false;  // (sharper) pixels wanted when it is next used
    float enlarged = 1;  // shown this much larger than laid out (a pinched sticker), >= 1
    uint64_t ticket = 0;  // of the last job asked of the workers
};

namespace {

// A picture file is never larger than this (an 8192 x 8192 picture needs no more).
constexpr std::uintmax_t maxPictureFile = 256u << 20;

std::optional<std::string> ReadBytes(const std::string& file, std::uintmax_t limit) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > limit) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
    return bytes;
}

uint64_t ContentHash(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h ^ bytes.size();
}

int ScaledSide(int side, float scale) {
    const double v = std::round(static_cast<double>(side) * scale);
    if (!(v >= 1)) return 1;
    return v > maxPictureSide ? maxPictureSide : static_cast<int>(v);
}

std::string CacheName(uint64_t hash, int w, int h) {
    char name[64];
    // The leading mark changes when the rasteriser draws differently, so that no older drawing is read back.
    std::snprintf(name, sizeof name, "r3-%016llx-%dx%d.png", static_cast<unsigned long long>(hash), w, h);
    return name;
}

// Written to a temporary name and renamed, so that a reader never sees half an entry. Unlike the
// player's files it is not flushed to disk: a lost entry is only made again. The name carries the
// process id, because games with different data folders share one cache folder.
void WriteCacheEntry(const fs::path& file, const std::string& png) {
    static std::atomic<unsigned> counter{0};
    const fs::path temporary =
        file.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temporary, ec);
            return;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
}

void EncodeCacheEntry(const fs::path& file, const Raster& raster) {
    try {
        const std::string png = EncodePng(raster.rgba.data(), raster.width, raster.height);
        if (!png.empty()) WriteCacheEntry(file, png);
    } catch (const std::exception&) {
        // Only the time of rasterising again at the next start is lost.
    }
}

// The picture's cache entry, written in steps (see WorkerPool::PostSteps).
std::function<bool()> EncodeSteps(fs::path file, Raster raster) {
    struct State {
        fs::path file;
        Raster raster;
        std::unique_ptr<PngEncoder> encoder;
    };
    auto state = std::make_shared<State>(State{std::move(file), std::move(raster), nullptr});
    return [state]() {
        try {
            State& s = *state;
            if (!s.encoder) s.encoder = std::make_unique<PngEncoder>(s.raster.rgba.data(), s.raster.width, s.raster.height);
            if (s.encoder->Step()) return true;
            const std::string png = s.encoder->Take();
            if (!png.empty()) WriteCacheEntry(s.file, png);
        } catch (const std::exception&) {
            // Only the time of rasterising again at the next start is lost.
        }
        return false;
    };
}

// The worker's part, in steps: the picture at w x h, from the disk cache when it holds a sound
// entry, else from the source; then `toCache` names the cache entry to write it to (empty: none).
// Step says whether more is left; then the raster is made.
class RasterSteps {
public:
    RasterSteps(std::string file, std::string bytes, const PictureInfo& info, uint64_t hash, int w, int h,
                const std::string& cacheFolder)
        : raster{w, h, {}}, file(std::move(file)), bytes(std::move(bytes)), info(info), hash(hash),
          cached(!cacheFolder.empty() && info.format == PictureFormat::Svg),
          entry(cached ? fs::path(cacheFolder) / CacheName(hash, w, h) : fs::path()) {}
    bool Step() {
        if (!decoder) return Start();
        if (decoder->Step()) return true;
        raster.rgba = decoder->Take(error);
        decoder.reset();
        if (cached && !raster.rgba.empty() && ContentHash(bytes) == hash) toCache = entry;
        return false;
    }
    Raster raster;
    fs::path toCache;
    std::string error;

private:
    bool Start() {
        if (cached) {
            std::string ignored;
            if (std::optional<std::string> png = ReadBytes(entry.string(), maxPictureFile)) {
                const std::optional<PictureInfo> entryInfo = InspectPicture(entry.string(), *png, ignored);
                if (entryInfo && entryInfo->width == raster.width && entryInfo->height == raster.height)
                    raster.rgba = DecodePicture(*png, *entryInfo, raster.width, raster.height, ignored);
                if (!raster.rgba.empty()) return false;
                // A damaged entry: made again below and written over.
            }
        }
        if (bytes.empty()) {
            std::optional<std::string> read = ReadBytes(file, maxPictureFile);
            if (!read) {
                error = "cannot read " + file;
                return false;
            }
            bytes = std::move(*read);
        }
        decoder = std::make_unique<PictureDecoder>(bytes, info, raster.width, raster.height);
        return true;
    }
    std::string file;
    std::string bytes;
    PictureInfo info;
    uint64_t hash;
    bool cached;
    fs::path entry;
    std::unique_ptr<PictureDecoder> decoder;
};

}  // namespace

Resources::Resources(std::string assetsRoot, const TemplateRegistry& templates_)
    : root(std::move(assetsRoot)), templates(templates_) {}

Resources::~Resources() = default;

bool Resources::IsInsideAssets(const std::string& path) {
    const fs::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return path.find('\\') == std::string::npos;
}

std::optional<std::string> Resources::FindFile(const std::string& path,
                                               std::initializer_list<const char*> extensions) const {
    // Paths come from content (names in definition files): none may lead out of the folder.
    if (!IsInsideAssets(path)) return std::nullopt;
    for (const char* ext : extensions) {
        const std::string file = (fs::path(root) / (path + ext)).string();
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

namespace {
// One load by path: cached, success or not; never throws; a failure explains itself in one line
// when verbose. `decode` returns nothing and fills `error` when the file does not do.
template <class Result, class Decode>
Result CachedLoad(std::map<std::string, Result>& cache, const std::string& path, const char* kind, bool verbose,
                  std::string error, Decode decode) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Result result{};
    try {
        result = decode(error);
    } catch (const std::exception& e) {
        error = e.what();
        result = Result{};
    }
    if (!result && verbose) std::fprintf(stderr, "kivo: %s \"%s\" not loaded: %s\n", kind, path.c_str(), error.c_str());
    cache[path] = result;
    return result;
}
}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    return CachedLoad(texts, path, "text", verbose, "no .json or .txt file",
                      [&](std::string& error) -> std::optional<std::string> {
                          auto file = FindFile(path, {".json", ".txt"});
                          if (!file) return std::nullopt;
                          std::error_code ec;
                          if (fs::file_size(*file, ec) > maxTextBytes) {
                              error = "larger than " + std::to_string(maxTextBytes) + " bytes";
                              return std::nullopt;
                          }
                          std::ifstream in(*file, std::ios::binary);
                          std::ostringstream text;
                          if (in) text << in.rdbuf();
                          if (in && !in.bad()) return text.str();
                          error = "cannot read " + *file;
                          return std::nullopt;
                      });
}

TexturePtr Resources::LoadTexture(const std::string& path) {
    if (auto it = textures.find(path); it != textures.end()) {
        if (it->second) {
            auto picture = pictures.find(path);
            // Asked for ahead, it stays as it is till it is shown.
            if (picture != pictures.end() && picture->second->stale && !it->second->HasPixels() && !preparing)
                Rasterise(picture->second, {}, true);
        }
        return it->second;
    }
    std::string error = "no .png or .svg file";
    TexturePtr result;
    try {
        result = LoadPicture(path, error);
    } catch (const std::exception& e) {
        error = e.what();
        result = nullptr;
    }
    if (!result && verbose) std::fprintf(stderr, "kivo: texture \"%s\" not loaded: %s\n", path.c_str(), error.c_str());
    textures[path] = result;
    return result;
}

TexturePtr Resources::LoadPicture(const std::string& path, std::string& error) {
    const std::optional<std::string> file = FindFile(path, {".png", ".svg"});
    if (!file) return nullptr;
    std::optional<std::string> bytes = ReadBytes(*file, maxPictureFile);
    if (!bytes) {
        error = "cannot read " + *file;
        return nullptr;
    }
    return MakePicture(path, *file, std::move(*bytes), error, rasteriseOnLoad, false);
}

TexturePtr Resources::LoadPictureFile(const std::string& file) {
    if (auto it = textures.find(file); it != textures.end() && it->second) return it->second;
    std::string error = "not a .png file";
    TexturePtr result;
    try {
        std::optional<std::string> bytes;
        if (EndsWith(file, ".png") && fs::path(file).is_absolute()) {
            error = "cannot read it";
            bytes = ReadBytes(file, maxOutsidePicture);
        }
        // Made at once, also while a scene is built ahead: what it is asked for is what opens it.
        if (bytes) result = MakePicture(file, file, std::move(*bytes), error, true, true);
    } catch (const std::exception& e) {
        error = e.what();
        result = nullptr;
    }
    if (!result) {
        if (verbose) std::fprintf(stderr, "kivo: picture '%s' not loaded: %s\n", file.c_str(), error.c_str());
        return nullptr;
    }
    textures[file] = result;
    return result;
}

void Resources::Release(const std::string& pathOrFile) {
    auto it = textures.find(pathOrFile);
    if (it == textures.end() || (it->second && it->second.use_count() > 1)) return;
    textures.erase(it);
    pictures.erase(pathOrFile);
}

TexturePtr Resources::MakePicture(const std::string& path, const std::string& file, std::string bytes,
                                  std::string& error, bool rasterise, bool evenAhead) {
    // Checked here, at once, so that a bad file gives nothing rather than a picture that fails later.
    const std::optional<PictureInfo> info = InspectPicture(file, bytes, error);
    if (!info) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->path = path;
    picture->file = file;
    picture->info = *info;
    picture->hash = ContentHash(bytes);
    picture->slot = std::make_shared<RasterSlot>();
    // Copy on read: the picture at its declared size, made once on the main thread. At scale 1
    // the workers' raster is that very picture: wait for it rather than decode twice.
    auto readPixels = [picture]() -> std::vector<uint8_t> {
        const PictureInfo& i = picture->info;
        if (picture->rasterWidth == i.width && picture->rasterHeight == i.height && picture->slot->Expecting()) {
            Raster raster;
            picture->slot->Need();  // where it waits for a frame's slice of time, made now
            if (picture->slot->Take(raster, true) && raster.width == i.width && raster.height == i.height)
                return std::move(raster.rgba);
        }
        std::string ignored;
        std::optional<std::string> again = ReadBytes(picture->file, maxPictureFile);
        if (!again) return {};
        return DecodePicture(*again, i, i.width, i.height, ignored);
    };
    auto texture = std::make_shared<Texture>(info->width, info->height, picture->slot, std::move(readPixels));
    texture->SetName(path);
    pictures[path] = picture;
    picture->slot->SetNeed([alive = std::weak_ptr<int>(alive), this, weak = std::weak_ptr<Picture>(picture)] {
        std::shared_ptr<Picture> p = weak.lock();
        if (!p || !alive.lock()) return;
        if (!p->slot->Expecting()) {
            Rasterise(p, {}, true);  // taken by another renderer: made again
            if (workers->Threads() == 0) workers->Hurry(p->ticket);  // no thread would make it
        } else if (workers) {
            workers->Hurry(p->ticket);
        }
    });
    picture->slot->SetGrow([alive = std::weak_ptr<int>(alive), this, weak = std::weak_ptr<Picture>(picture)](float factor) {
        std::shared_ptr<Picture> p = weak.lock();
        if (!p || !alive.lock()) return;
        Enlarge(*p, factor);
    });
    if (rasterise) {
        if (preparing && !evenAhead) MakeAhead(picture, std::move(bytes));
        else Rasterise(picture, std::move(bytes), !preparing);
    }
    return texture;
}

void Resources::MakeAhead(const std::shared_ptr<Picture>& picture, std::string bytes) {
    const bool drawing = picture->info.format == PictureFormat::Svg;
    // A drawing without a cache to keep it in would be drawn again on entry: its pixels stay.
    if (drawing && diskCache.empty()) {
        Rasterise(picture, std::move(bytes), false);
        return;
    }
    // Its pixels are made when a scene next loads it (LoadTexture), or a renderer needs it.
    picture->stale = true;
    picture->rasterWidth = ScaledSide(picture->info.width, pixelScale * picture->enlarged);
    picture->rasterHeight = ScaledSide(picture->info.height, pixelScale * picture->enlarged);
    if (!drawing) return;  // the file itself is the cheap copy
    if (!workers) workers = std::make_unique<WorkerPool>(workerThreads);
    ++pictureWork;
    const fs::path entry = fs::path(diskCache) / CacheName(picture->hash, picture->rasterWidth, picture->rasterHeight);
    struct Ahead {
        fs::path entry;
        std::string bytes;
        uint64_t hash;
        std::unique_ptr<PictureDecoder> decoder;
        std::function<bool()> encode;
        bool checked = false;
    };
    auto ahead = std::make_shared<Ahead>(Ahead{entry, std::move(bytes), picture->hash, nullptr, {}, false});
    ahead->decoder = std::make_unique<PictureDecoder>(ahead->bytes, picture->info, picture->rasterWidth, picture->rasterHeight);
    // In steps: without threads, each frame's slice of this work stops inside a large drawing.
    workers->PostSteps([ahead, w = picture->rasterWidth, h = picture->rasterHeight]() {
        Ahead& a = *ahead;
        try {
            if (a.encode) return a.encode();
            if (!a.decoder) return false;
            if (!a.checked) {
                a.checked = true;
                std::error_code ec;
                if (fs::exists(a.entry, ec)) return false;
            }
            if (a.decoder->Step()) return true;
            std::string ignored;
            Raster raster{w, h, a.decoder->Take(ignored)};
            a.decoder.reset();
            if (raster.rgba.empty() || ContentHash(a.bytes) != a.hash) return false;
            a.encode = EncodeSteps(a.entry, std::move(raster));
            return true;
        } catch (const std::exception&) {
            return false;  // made on entry instead
        }
    }, false);
}

void Resources::Rasterise(const std::shared_ptr<Picture>& picture, std::string bytes, bool urgent) {
    const int w = ScaledSide(picture->info.width, pixelScale * picture->enlarged);
    const int h = ScaledSide(picture->info.height, pixelScale * picture->enlarged);
    picture->rasterWidth = w;
    picture->rasterHeight = h;
    picture->stale = false;
    if (!workers) workers = std::make_unique<WorkerPool>(workerThreads);
    ++pictureWork;
    picture->slot->Expect();
    // Without threads the job runs on this thread when the screen needs it: its cache entry waits.
    WorkerPool* later = workers->Threads() == 0 ? workers.get() : nullptr;
    auto steps = std::make_shared<RasterSteps>(picture->file, std::move(bytes), picture->info, picture->hash, w, h, diskCache);
    picture->ticket = workers->PostSteps([steps, slot = picture->slot, verbose = verbose, path = picture->path, later]() {
        RasterSteps& job = *steps;
        try {
            if (job.Step()) return true;
        } catch (const std::exception& e) {
            job.error = e.what();
            job.raster.rgba.clear();
            job.toCache.clear();
        }
        if (job.raster.rgba.empty() && verbose)
            std::fprintf(stderr, "kivo: texture \"%s\" not decoded: %s\n", path.c_str(), job.error.c_str());
        if (job.toCache.empty()) {
            slot->Deliver(std::move(job.raster));
            return false;
        }
        // The screen waits for the pixels, not for the cache: they go first, the entry after.
        slot->Deliver(job.raster);
        if (later) later->PostSteps(EncodeSteps(job.toCache, std::move(job.raster)), false);
        else EncodeCacheEntry(job.toCache, job.raster);
        return false;
    }, urgent);
}

void Resources::Preload(const ObjectTemplate& objectTemplate) {
    if (!objectTemplate) return;
    for (const Kept& k : kept)
        if (k.scene == scene && k.templatePath == objectTemplate.Path()) return;
    for (const auto& [forScene, t] : pendingPreloads)
        if (forScene == scene && t.Path() == objectTemplate.Path()) return;
    pendingPreloads.emplace_back(scene, objectTemplate);
}

void Resources::RunPreloads() {
    // Without threads, the pictures' work of before comes first, a slice a frame; what is built
    // ahead waits for it, so that no frame does it all.
    if (Behind()) {
        workers->RunFor(sliceSeconds);
        return;
    }
    if (pendingPreloads.empty()) return;
    std::vector<std::pair<std::string, ObjectTemplate>> pending;
    pending.swap(pendingPreloads);
    const bool wasPreparing = preparing;
    preparing = true;
    for (auto& [forScene, t] : pending) {
        // Building the tree asks for its pictures, which the workers start on; the tree holds them.
        try {
            kept.push_back({forScene, t.Path(), t.Build()});
        } catch (const std::exception& e) {
            if (verbose) std::fprintf(stderr, "kivo: template \"%s\" not preloaded: %s\n", t.Path().c_str(), e.what());
        }
    }
    preparing = wasPreparing;
}

void Resources::Keep(const std::string& forScene, std::vector<std::unique_ptr<Element>> trees) {
    for (auto& tree : trees) kept.push_back({forScene, {}, std::move(tree)});
}

void Resources::HoldPicturesInUse() {
    for (const auto& [path, texture] : textures)
        if (texture && texture.use_count() > 1) held.push_back(texture);
}

bool Resources::Keeps(const std::string& forScene) const {
    return std::any_of(kept.begin(), kept.end(), [&](const Kept& k) { return k.scene == forScene && k.templatePath.empty(); });
}

void Resources::KeepOnly(const std::set<std::string>& scenes) {
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Kept& k) { return !scenes.count(k.scene); }), kept.end());
    pendingPreloads.erase(std::remove_if(pendingPreloads.begin(), pendingPreloads.end(),
                                         [&](const auto& p) { return !scenes.count(p.first); }),
                          pendingPreloads.end());
    returnOnceMore = true;  // what goes now is freed memory to hand back
    for (auto it = textures.begin(); it != textures.end();) {
        // Only this cache holds it: no scene shows it, and none around it will.
        if (it->second && it->second.use_count() == 1) {
            pictures.erase(it->first);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

float Resources::EnlargedCap(const Picture& picture, float scale) {
    const double declared = static_cast<double>(picture.info.width) * picture.info.height;
    const double screen = static_cast<double>(referenceScreenPixels) * scale * scale;
    const float fits = declared > 0 ? static_cast<float>(std::sqrt(screen / declared)) : 1;
    return std::max(1.0f, fits);
}

void Resources::Enlarge(Picture& picture, float factor) {
    if (!(factor > growStep) || picture.rasterWidth == 0) return;
    // In steps, so that a sticker pinched smoothly larger is made again a few times, not every
    // frame; never larger than a screen's worth of pixels, nor past the largest side.
    float enlarged = picture.enlarged;
    while (enlarged < picture.enlarged * factor && enlarged < maxEnlarged) enlarged *= growStep;
    enlarged = std::min({enlarged, maxEnlarged, EnlargedCap(picture, pixelScale)});
    if (!(enlarged > picture.enlarged * 1.01f)) return;
    picture.enlarged = enlarged;
    auto it = pictures.find(picture.path);
    if (it != pictures.end()) Rasterise(it->second, {}, true);
}

void Resources::SetPixelScale(float scale) {
    if (!std::isfinite(scale) || scale <= 0) return;
    scale = std::clamp(scale, 1.0f / 16, 8.0f);
    if (scale == pixelScale) return;
    pixelScale = scale;
    std::vector<std::string> forget;
    for (auto& [path, picture] : pictures) {
        auto it = textures.find(path);
        // Never rasterised, or waiting to be made again: made at the scale of then.
        if (it == textures.end() || !it->second || it->second->HasPixels() || picture->rasterWidth == 0 ||
            picture->stale)
            continue;
        // Made larger where it was shown larger: never past a screen's worth of this screen.
        picture->enlarged = std::min(picture->enlarged, EnlargedCap(*picture, scale));
        const int w = ScaledSide(picture->info.width, scale * picture->enlarged);
        const int h = ScaledSide(picture->info.height, scale * picture->enlarged);
        // Sharper pixels for a larger screen; and for a much smaller one, smaller pixels, so that
        // what was made for a size that is gone (a huge window) is let go. A little smaller keeps.
        const bool sharper = w > picture->rasterWidth || h > picture->rasterHeight;
        const bool wasteful = picture->rasterWidth > 2 * w && picture->rasterHeight > 2 * h;
        if (!sharper && !wasteful) continue;
        // Pictures on screen now are made again at once; the others when they are next used,
        // and those that nothing holds and are far too large are forgotten, so that a renderer's
        // copy of them goes now.
        if (it->second.use_count() > 1) Rasterise(picture, {}, true);
        else if (wasteful) forget.push_back(path);
        else picture->stale = true;
    }
    for (const std::string& path : forget) {
        pictures.erase(path);
        textures.erase(path);
    }
}

void Resources::SetRasteriseOnLoad(bool on) {
    const bool turnedOn = on && !rasteriseOnLoad;
    rasteriseOnLoad = on;
    if (!turnedOn) return;
    for (auto& [path, picture] : pictures) {
        auto it = textures.find(path);
        if (picture->rasterWidth != 0 || it == textures.end() || !it->second || it->second->HasPixels()) continue;
        if (it->second.use_count() > 1) Rasterise(picture, {}, true);
        else picture->stale = true;
    }
}

void Resources::SetDiskCache(std::string folder) {
    diskCache.clear();
    if (folder.empty()) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        if (verbose) std::fprintf(stderr, "kivo: no picture cache at '%s': pictures are made at every start\n", folder.c_str());
        return;
    }
    diskCache = std::move(folder);
}

bool Resources::CheapToMakeAgain(const Picture& picture) const {
    if (picture.info.format != PictureFormat::Svg) return true;  // the file is the cheap copy
    if (diskCache.empty()) return false;
    std::error_code ec;
    return fs::exists(fs::path(diskCache) / CacheName(picture.hash, picture.rasterWidth, picture.rasterHeight), ec);
}

void Resources::LetGoOfUnshown() {
    // Without threads a picture made again would be made in a frame: those keep their pixels.
    if (!workers || workers->Threads() == 0) return;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (now - lastDropCheck < unshownSeconds / 2) return;
    lastDropCheck = now;
    for (auto& [path, picture] : pictures) {
        if (picture->stale || !picture->slot->Expecting() || !CheapToMakeAgain(*picture)) continue;
        if (!picture->slot->DropUntaken(unshownSeconds)) continue;
        picture->stale = true;  // made again when next loaded or drawn
        ++pictureWork;          // and the freed pixels handed back
    }
}

void Resources::ReturnFreedMemory() {
    if (!workers) return;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const bool worked = pictureWork != workAtLastReturn;
    if ((!worked && !returnOnceMore) || now - lastReturn < 1.0) return;
    // Once more after the work ends: the last pixels are freed when the renderer has taken them.
    returnOnceMore = worked;
    workAtLastReturn = pictureWork;
    lastReturn = now;
    workers->Post([] { FreeMemory::ReturnToSystem(); }, false);
}

void Resources::FinishLoads() {
    if (workers) workers->WaitIdle();
}

bool Resources::Behind() const { return workers && workers->Waiting(); }

AudioClipPtr Resources::LoadAudioClip(const std::string& path) {
    return CachedLoad(clips, path, "audio clip", verbose, "no .wav or .ogg file", [&](std::string& error) {
        AudioClipPtr result;
        auto file = FindFile(path, {".wav", ".ogg"});
        if (!file) return result;
        if (EndsWith(*file, ".wav")) {
            auto clip = DecodeWav(*file, error);
            if (clip) clip->name = path;
            result = clip;
        } else {
            // Decoding Ogg Vorbis without an open audio device needs a Vorbis decoder that the
            // build does not link.
            error = "Ogg Vorbis is not supported, convert it to .wav";
        }
        return result;
    });
}

ObjectTemplate Resources::LoadTemplate(const std::string& path) const {
    ObjectTemplate result = templates.Find(path);
    if (!result && verbose) std::fprintf(stderr, "kivo: template \"%s\" not registered\n", path.c_str());
    return result;
}

void Resources::ForgetMissing() {
    std::erase_if(texts, [](const auto& entry) { return !entry.second; });
    std::erase_if(textures, [](const auto& entry) { return !entry.second; });
    std::erase_if(clips, [](const auto& entry) { return !entry.second; });
}

void Resources::ClearCache() {
    texts.clear();
    textures.clear();
    pictures.clear();
    kept.clear();
    held.clear();
    pendingPreloads.clear();
    clips.clear();
}

}  // namespace engine
