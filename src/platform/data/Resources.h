#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include <string>

#include "platform/data/AudioClip.h"
#include "platform/data/Decoders.h"
#include "platform/data/RasterSlot.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/data/Texture.h"

namespace engine {

class TemplateRegistry;
class WorkerPool;

// Loads resources by path without extension, relative to the assets folder ("Textures/Cups/Blue"
// finds assets/Textures/Cups/Blue.png or .svg). Loads are cached. A missing or unreadable
// resource gives nothing and never throws; the caller decides what to show instead.
class Resources {
public:
    Resources(std::string assetsRoot, const TemplateRegistry& templates);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::string& Root() const { return root; }
    // .json or .txt, of at most maxTextBytes (content files are small; a huge one is refused).
    std::optional<std::string> LoadText(const std::string& path);
    static constexpr std::uintmax_t maxTextBytes = 1 << 20;
    // Whether a resource path stays inside the assets folder: relative, without "..", without
    // backslashes. Nothing else is ever opened.
    static bool IsInsideAssets(const std::string& path);
    // .png or .svg, decoded without any window. The cached texture is shared: copy it before
    // writing to it. Its size (what layout reads) is the size the file declares; the file is
    // checked at once, and nothing comes back when it does not pass. Its pixels are made on the
    // loader's worker threads at the size the screen shows them (the pixel scale) and handed to
    // the renderer; reading them gives them at the declared size (see Texture).
    TexturePtr LoadTexture(const std::string& path);
    // A .png file outside the assets (one the game wrote), loaded as LoadTexture loads a picture
    // and cached under its absolute path, its pixels made on the workers as soon as it loads.
    // Nothing when it is missing, larger than maxOutsidePicture or does not pass the checks.
    TexturePtr LoadPictureFile(const std::string& file);
    static constexpr std::uintmax_t maxOutsidePicture = 4u << 20;
    // Forgets a cached picture that nothing else holds any more, with its pixels (a list that
    // lets go of what has scrolled away); one still held stays.
    void Release(const std::string& pathOrFile);
    // Loads the pictures a template will show, so that instantiating it later does not wait: it
    // is built once, detached, and kept for the scene that asked for it (see KeepOnly). What a
    // scene can open, it preloads. The build happens in RunPreloads, which the engine runs after
    // a scene's first frame, so that the pictures on screen come first.
    void Preload(const ObjectTemplate& objectTemplate);
    // Builds the templates asked for since the last call (each once for its scene). Without worker
    // threads (a browser page) the pictures' work waits for it too: it runs a slice of about
    // sliceSeconds of that work instead, and builds nothing while some is left (see Behind).
    void RunPreloads();
    static constexpr double sliceSeconds = 0.004;
    // Whether pictures' work waits for the next RunPreloads (only without worker threads): what is
    // built ahead waits for it.
    bool Behind() const;
    // The loader's threads, before the first picture (see WorkerPool): WorkerPool::noThreads makes
    // it work as a page without threads does.
    void SetWorkerThreads(int count) { workerThreads = count; }
    // The scene that preloads and kept trees are for: the one being built, else the one running.
    void SetScene(std::string name) { scene = std::move(name); }
    // Keeps a tree built ahead (a scene the road leads to), and so its pictures, for that scene.
    void Keep(const std::string& forScene, std::vector<std::unique_ptr<Element>> trees);
    bool Keeps(const std::string& forScene) const;
    // A scene has started: what is kept for other scenes than these goes, and then every picture
    // that nothing holds any more (its pixels wherever they are, the renderer's copy too).
    void KeepOnly(const std::set<std::string>& scenes);
    // Holds every picture in use now, until LetGoOfHeld: those of a scene about to be left for one
    // that leads back to it, while it is built ahead again.
    void HoldPicturesInUse();
    void LetGoOfHeld() { held.clear(); }
    // While on (templates and scenes built before they are shown), a picture asked for that can
    // be made again cheaply (a PNG file, or a drawing the disk cache holds) keeps no pixels till
    // it is shown: only its cache entry is made, behind the pictures on screen. Kept as pixels,
    // the pictures of the scenes around would take more memory than the screen shows.
    void SetPreparing(bool on) { preparing = on; }
    // Hands the memory that pictures freed back to the system, on a loader's thread: once a
    // second while pictures are being made and shown, and once more after. Called every frame.
    void ReturnFreedMemory();
    // With worker threads, lets go of the pixels of pictures not shown unshownSeconds after they
    // were made that are cheap to make again (as SetPreparing says): what a scene loads but hides
    // (a popup, a later step) waits as its file, not as pixels, and is made again, from the file
    // or the disk cache, when it is first drawn. Called every frame; looks twice a second.
    void LetGoOfUnshown();
    static constexpr double unshownSeconds = 0.5;
    // Whether pictures are rasterised for the screen as soon as they load (set where a renderer
    // will draw them), or only when a renderer first asks (the default: headless runs, whose
    // code reads pixels at the declared size, make no raster nobody draws). Turned on, it starts
    // the pictures loaded meanwhile that are in use; the others are made when next loaded.
    void SetRasteriseOnLoad(bool on);
    // The canvas scale of the screen that shows the pictures: pictures are rasterised at their
    // declared size times this (1 until set). A larger scale re-rasterises the pictures in use,
    // on the workers, while the old ones stay on screen; a smaller one keeps them, unless they are
    // more than twice as large as it needs on each side, when they are made again smaller.
    // A picture drawn larger than it is laid out (a sticker pinched larger) is made again at the
    // size it shows, in steps of growStep, up to maxEnlarged times and at most a whole screen's
    // pixels (referenceScreenPixels at the pixel scale); it stays that sharp while it is kept,
    // unless a smaller screen comes, whose whole screen is then the most.
    void SetPixelScale(float scale);
    float PixelScale() const { return pixelScale; }
    static constexpr float growStep = 1.25f;
    static constexpr float maxEnlarged = 4;
    static constexpr int referenceScreenPixels = 1536 * 2048;
    // A folder that keeps rasterised pictures across runs, by the source's content and the size
    // (empty: none). A damaged entry is ignored and written again; a folder that cannot be
    // written only costs the time of rasterising again.
    void SetDiskCache(std::string folder);
    // Returns when every picture asked for so far has been made (benchmarks, tests).
    void FinishLoads();
    // .wav (any format SDL reads, converted to signed 16-bit with its channels and rate), decoded
    // without any audio device. An .ogg file is found but not decoded: the build has no Vorbis
    // decoder usable without an open device, so it loads as nothing.
    AudioClipPtr LoadAudioClip(const std::string& path);
    ObjectTemplate LoadTemplate(const std::string& path) const;
    void ClearCache();
    // Forgets every load that found nothing, keeping what was found: files that arrive later (a
    // browser page fetches some after its first frame) are found when next asked for.
    void ForgetMissing();
    // With verbose on, each failed load explains itself in one line on standard error.
    void SetVerbose(bool on) { verbose = on; }
    bool Verbose() const { return verbose; }

private:
    std::optional<std::string> FindFile(const std::string& path, std::initializer_list<const char*> extensions) const;
    TexturePtr LoadPicture(const std::string& path, std::string& error);
    // With rasterise, its pixels are asked of the workers now; while building ahead only with
    // evenAhead (otherwise as MakeAhead says).
    TexturePtr MakePicture(const std::string& path, const std::string& file, std::string bytes, std::string& error,
                           bool rasterise, bool evenAhead);
    struct Picture;
    void Rasterise(const std::shared_ptr<Picture>& picture, std::string bytes, bool urgent);
    // Made ahead: only what makes it cheap to make again later (see SetPreparing).
    void MakeAhead(const std::shared_ptr<Picture>& picture, std::string bytes);
    void Enlarge(Picture& picture, float factor);
    bool CheapToMakeAgain(const Picture& picture) const;
    // The most a picture is made larger than laid out: a screen's worth of pixels at that scale.
    static float EnlargedCap(const Picture& picture, float scale);
    std::string root;
    const TemplateRegistry& templates;
    bool verbose = false;
    std::map<std::string, std::optional<std::string>> texts;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, std::shared_ptr<Picture>> pictures;
    struct Kept {
        std::string scene;
        std::string templatePath;  // empty for a scene's own trees
        std::unique_ptr<Element> tree;
    };
    std::vector<std::pair<std::string, ObjectTemplate>> pendingPreloads;  // with the scene they are for
    std::vector<Kept> kept;
    std::vector<TexturePtr> held;
    std::string scene;
    bool preparing = false;
    uint64_t pictureWork = 0;  // pictures asked of the workers so far
    uint64_t workAtLastReturn = 0;
    bool returnOnceMore = false;
    double lastReturn = 0;
    double lastDropCheck = 0;
    float pixelScale = 1;
    bool rasteriseOnLoad = false;
    std::string diskCache;
    int workerThreads = 0;
    // Whether this object still lives, for the pictures' remake requests that may outlive it.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::unique_ptr<WorkerPool> workers;
    std::map<std::string, AudioClipPtr> clips;
};

}  // namespace engine
