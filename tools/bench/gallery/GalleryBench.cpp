// kivo_gallerybench: the gallery with a hundred drinks, in a real window. Fills a data folder of
// its own with 100 drinks (each drawn and kept as the drink station keeps one), then starts the
// game afresh on it and prints, with their spread over several visits:
//   - the bytes the gallery holds on disk;
//   - opening it from the main menu once the menu has built it ahead (warm): the frame that takes
//     the tap, drawn whole (the renderer waits for any picture not made yet), and the first one;
//   - scrolling it from top to bottom and back by drags, flings and the wheel: every frame's time;
//   - the resident memory in the menu and in the gallery after scrolling (free heap handed back
//     to the system before each reading).
// Frames keep to 60 a second, as a display would. Needs a display (Xvfb will do).
//
//     kivo_gallerybench [--window WxH] [--visits N]
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../BenchStats.h"
#include "GameSetup.h"
#include "app/DrinkGallery.h"
#include "app/SceneController.h"
#include "drink/KivoRoot.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubtreePicture.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollList.h"

namespace fs = std::filesystem;

namespace {

// Counts the bytes malloc has handed out: those in its arenas and those in blocks it maps
// separately, where big buffers such as pictures may land. Free memory malloc still holds is left
// out, so this can stay level while the resident figure moves.
long HeapKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The second field of statm is the resident set in pages; the first, the total size, is read only
// to step past it. With pages of 4096 bytes, 1000 pages give 4000 KiB.
long ResidentKiB() {
    // Without this, memory already freed but still held by malloc would count as resident, and a
    // reading would depend on what ran before it.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

uintmax_t FolderBytes(const fs::path& folder) {
    uintmax_t bytes = 0;
    // With an error code the iterator doesn't throw when the folder can't be opened: the loop has
    // nothing to visit and the sum is 0.
    std::error_code ec;
    for (const auto& f : fs::recursive_directory_iterator(folder, ec))
        if (f.is_regular_file(ec)) bytes += f.file_size(ec);
    return bytes;
}

// The game set up as a window runs it, on the data folder.
struct Game {
    engine::Engine engine;
    Game(const std::string& data, const engine::GameArea& area) : engine(Config(data)) {
        // These resets are static and reach state that outlives any one engine. One run builds
        // seven Games in the same process (one to fill, five to time the first look, one for the
        // visits), and each has to begin as a newly started game would.
        kivo::SceneController::ResetRunState();
        kivo::KivoRoot::ResetDrinkMemory();
        kivo::DrinkGallery::ResetRunState();
        engine.Res().SetPixelScale(
            engine::Canvas::ScaleFor(engine::Canvas::defaultReferenceResolution, area.width, area.height));
        engine::InstallHeadlessServices(engine, engine::Device::Profile("tablet"));
        engine.SetService<engine::SubtreePicture>(std::make_shared<engine::SdlSubtreePicture>(false));
        // Comes after the services are installed, since it looks up the device among them and
        // gives it the window's area as its screen size.
        if (auto* device = engine.FindService<engine::Device>()) device->SetScreenSize(area.width, area.height);
        engine::EventSystem::Install(engine);
        engine::GestureManager::Install(engine);
        kivo::SetupGame(engine);
        engine.Res().SetRasteriseOnLoad(true);
    }
    // Static because it runs in the constructor's initialiser list, before the engine member
    // exists.
    static engine::EngineConfig Config(const std::string& data) {
        engine::EngineConfig config;
        config.assetsRoot = KIVO_SOURCE_ASSETS;
        config.dataFolder = data;
        config.seed = 5;
        return config;
    }
};

// A hundred drinks of every part, each with stickers, a full filling and a dab of paint, kept by
// the drink station as a child's are.
void Fill(engine::Engine& engine, int drinks) {
    // The loop below writes the lengths of these lists out as its modulos (8, 7, 7, 8 and 5), so a
    // list that grows or shrinks needs its modulo changed with it.
    const char* families[] = {"Cherry", "Lemon", "Lime", "Ocean", "Grape", "Orange", "Frosty", "Rainbow"};
    const char* straws[] = {"StrawCherry", "StrawLemon", "StrawLime", "StrawBlueCurly", "StrawGrapeZigzag",
                            "StrawRainbowLoop", "StrawOrange"};
    const char* logos[] = {"LogoStar", "LogoHeart", "LogoSnowflake", "LogoFlower", "LogoCrown", "LogoMoon", "LogoSun"};
    const char* decals[] = {"DecalStar", "DecalHeart", "DecalRainbow", "DecalCloud", "DecalDonut", "DecalFish",
                            "NewDecalCat", "DecalBearPanda"};
    const char* colours[] = {"[1,0.2,0.4,1]", "[1,0.85,0.2,1]", "[0.4,0.85,0.3,1]", "[0.2,0.6,1,1]", "[0.6,0.4,0.9,1]"};
    for (int i = 0; i < drinks; ++i) {
        kivo::DrinkGallery::NewRoad();
        kivo::KivoRoot::lastCupName = std::string(families[i % 8]) + "Cup";
        // Shifts the lid by one family after every eight drinks. Drinks 0 to 7 have matching cup
        // and lid; drink 8 has a Cherry cup with (1 + 8) % 8 = 1, a Lemon lid. The pairs repeat
        // only after 64 drinks.
        kivo::KivoRoot::lastLidName = std::string(families[(i / 8 + i) % 8]) + "Lid";
        kivo::KivoRoot::lastStrawName = straws[i % 7];
        // Moves on once the seven straws have been gone through, so straw and logo make 49
        // different pairs before one comes again.
        kivo::KivoRoot::lastLogoName = logos[(i / 7) % 7];
        std::string names = "[", pos = "[", rot = "[", scale = "[";
        for (int k = 0; k < 3; ++k) {
            const char* sep = k ? "," : "";
            // Steps of 3 in a list of 8 keep a drink's three stickers different: drink 0 takes
            // entries 0, 3 and 6.
            names += std::string(sep) + "\"" + decals[(i + k * 3) % 8] + "\"";
            // Each entry is a JSON string that itself holds an array, hence the quotes inside. The
            // three stickers lie on a diagonal: [-70,120,0], [0,30,0] and [70,-60,0].
            pos += std::string(sep) + "\"[" + std::to_string(-70 + 70 * k) + "," + std::to_string(120 - 90 * k) + ",0]\"";
            rot += std::string(sep) + "\"[0,0," + std::to_string((i * 17 + k * 40) % 360) + "]\"";
            scale += std::string(sep) + "\"[1,1,1]\"";
        }
        kivo::KivoRoot::lastDecalNameJson = names + "]";
        kivo::KivoRoot::lastDecalPosJson = pos + "]";
        kivo::KivoRoot::lastDecalRotJson = rot + "]";
        kivo::KivoRoot::lastDecalScaleJson = scale + "]";
        std::string filling = "[";
        // Twenty entries in four runs of five, each run with the next colour. Drink 3 takes
        // colours 3, 4, 0 and 1.
        for (int k = 0; k < 20; ++k) filling += std::string(k ? "," : "") + "\"" + colours[(i + k / 5) % 5] + "\"";
        kivo::KivoRoot::lastFillingJson = filling + "]";
        // A new texture for each drink, as the static field below shares ownership of it. The
        // painted band is 120 by 60 pixels and starts one row further on with each drink, so no
        // two paint pictures are alike; for drink 99 it covers rows 299 to 358, still inside the
        // 587.
        auto paint = std::make_shared<engine::Texture>(320, 587);
        for (int y = 200 + i; y < 260 + i; ++y)
            for (int x = 100; x < 220; ++x) paint->SetPixel(x, y, {1, 0.3f, 0.6f, 0.5f});
        kivo::KivoRoot::lastPaintCupTex = paint;
        // The static fields above must all be set by now, because the scene takes the drink from
        // them.
        engine.LoadSceneNow("Drink");  // its first frame keeps the drink
        engine.Res().FinishLoads();
    }
    kivo::KivoRoot::ResetDrinkMemory();
}

}  // namespace

int main(int argc, char** argv) {
    int width = 810, height = 1080, visits = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        // At least one visit, also when atoi makes 0 of a word: the medians and spreads at the end
        // read from lists that must not be empty.
        if (option == "--visits") visits = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--window" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
        else {
            std::fprintf(stderr, "kivo_gallerybench: unknown option %s (kivo_gallerybench [--window WxH] [--visits N])\n",
                         argv[i]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "kivo_gallerybench: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("kivo_gallerybench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the renderer null too, so the one check below covers both.
    std::unique_ptr<engine::SdlRenderer> renderer = window ? engine::SdlRenderer::ForWindow(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "kivo_gallerybench: no window: %s\n", SDL_GetError());
        return 2;
    }
    renderer->SetFitsGameArea(true);
    const engine::GameArea area = renderer->Area();
    // A writable array, because mkdtemp fills in the X's in place. The pointer it returns points
    // into this array, which therefore has to last until the folder is removed at the end.
    char dataTemplate[] = "/tmp/kivo-gallerybench.XXXXXX";
    const char* data = mkdtemp(dataTemplate);
    if (!data) return 2;
    constexpr int drinks = kivo::DrinkGallery::maxDrinks;

    const double fillStart = BenchStats::Now();
    {
        // Lives only in this block, so the filling game is gone before the folder is measured and
        // before the next Game resets the state they share.
        Game filling(data, area);
        Fill(filling.engine, drinks);
    }
    const fs::path folder = fs::path(data) / kivo::DrinkGallery::folderName;
    const uintmax_t bytes = FolderBytes(folder);
    std::printf("gallery: %d drinks kept in %.1f s, window %d x %d, renderer %s%s\n", drinks,
                (BenchStats::Now() - fillStart) / 1000, width, height, renderer->BackendName(),
                renderer->HasVsync() ? " with vsync" : "");
    // Decimal units: 25,000,000 bytes print as 25.00 MB and, over 100 drinks, 250 KB a drink. The
    // bound is printed for comparison and does not affect the exit code.
    std::printf("gallery on disk: %.2f MB for %d drinks (%.0f KB a drink; the bound is 30 MB)\n", bytes / 1e6, drinks,
                bytes / 1e3 / drinks);

    // The first look at the folder in a run (at the menu, when it builds the gallery ahead).
    BenchStats scan;
    for (int i = 0; i < 5; ++i) {
        // A fresh Game for each reading, with the gallery's run state reset, so that each one
        // times a first look. The clock starts after the setup, which is not counted.
        Game fresh(data, area);
        const double t = BenchStats::Now();
        kivo::DrinkGallery::Current();
        scan.Add(BenchStats::Now() - t);
    }
    std::printf("first look at the folder of %d drinks (%zu runs): median %.2f ms, max %.2f ms\n", drinks, scan.Count(),
                scan.Median(), scan.Percentile(1));

    BenchStats open, openWait, scroll, menuFrames;
    std::vector<long> menuKiB, galleryKiB, menuHeap, galleryHeap;
    int slowScrollFrames = 0;
    {
        Game game(data, area);
        engine::Engine& engine = game.engine;
        constexpr double period = 1000.0 / 60;
        double lastFrame = 0, lastWait = 0;
        // The driver runs its frames through this, so the taps and drags below are paced like
        // plain steps. It leaves the latest frame's times in lastFrame and lastWait, in
        // milliseconds; a caller who wants every frame has to step one at a time.
        auto step = [&](float dt) {
            SDL_Event e;
            // Takes the window's events off SDL's queue and drops them, so a real mouse over the
            // window doesn't mix with the scripted input.
            while (SDL_PollEvent(&e)) {
            }
            const double start = BenchStats::Now();
            engine.RunFrame(dt);
            renderer->Render(engine);
            lastFrame = BenchStats::Now() - start;
            lastWait = renderer->WaitedSecondsLastFrame() * 1000;
            // A frame of 4 ms leaves 12.67, slept as 12 whole milliseconds. A frame over the
            // period gives a negative rest, which the test keeps away from the unsigned cast. The
            // sleep is not part of lastFrame.
            const double rest = period - lastFrame;
            if (rest > 0.5) SDL_Delay(static_cast<Uint32>(rest));
        };
        engine::InputDriver driver(engine, step, 1.0f / 60);
        engine.LoadSceneNow("MainMenu");
        renderer->Render(engine);
        auto* input = engine.FindService<engine::Input>();
        const engine::Vec2 middle{area.x + area.width / 2.0f, area.y + area.height / 2.0f};
        for (int visit = 0; visit < visits; ++visit) {
            // The menu, long enough for it to build what it leads to ahead.
            driver.Step(90);
            engine.Res().FinishLoads();
            driver.Step(30);
            // Only these last 30 of the 150 menu frames are recorded, after the loads are
            // finished, so the work of building ahead stays out of the menu's figures.
            for (int i = 0; i < 30; ++i) {
                driver.Step(1);
                menuFrames.Add(lastFrame);
            }
            menuKiB.push_back(ResidentKiB());
            menuHeap.push_back(HeapKiB());
            driver.Tap("Canvas/GalleryButton");
            // If the tap's own frames have not brought the gallery up, one more is run, so that
            // lastFrame belongs to the frame that changed the scene.
            if (engine.Scenes().ActiveSceneName() != "Gallery") driver.Step(1);
            open.Add(lastFrame);
            openWait.Add(lastWait);
            // Down to the end and back: drags, a fling each way, then the wheel.
            auto* list = engine.World().Find("Canvas/SafeArea/Grid")->GetComponent<engine::ScrollList>();
            auto scrolled = [&](int frames) {
                for (int i = 0; i < frames; ++i) {
                    driver.Step(1);
                    scroll.Add(lastFrame);
                    if (lastFrame > period) ++slowScrollFrames;
                }
            };
            for (int i = 0; i < 6; ++i) {
                // In an area 1080 high this travels 648 in 20 frames, about 32 a frame. Growing y
                // takes the list towards its end.
                driver.DragTo(middle - engine::Vec2{0, area.height * 0.3f}, middle + engine::Vec2{0, area.height * 0.3f}, 20);
                scrolled(10);
            }
            // The same 648 in only 4 frames, 162 a frame, so the list is let go at speed.
            driver.DragTo(middle - engine::Vec2{0, area.height * 0.3f}, middle + engine::Vec2{0, area.height * 0.3f}, 4);
            scrolled(120);  // the fling glides on
            // The normalised position is 1 at the top and 0 at the end. The small margin allows
            // for a float that stops just short, and the limit of 40 turns ends the loop if the
            // list never gets there.
            for (int i = 0; i < 40 && list->NormalizedPosition().y > 0.001f; ++i) {
                input->Push(engine::MouseWheel{middle, -3});
                scrolled(3);
            }
            // Pictures still loading would make the memory reading depend on timing, so they are
            // finished and drawn before it is taken.
            engine.Res().FinishLoads();
            scrolled(20);
            galleryKiB.push_back(ResidentKiB());
            galleryHeap.push_back(HeapKiB());
            driver.DragTo(middle + engine::Vec2{0, area.height * 0.3f}, middle - engine::Vec2{0, area.height * 0.3f}, 4);
            scrolled(120);
            for (int i = 0; i < 40 && list->NormalizedPosition().y < 0.999f; ++i) {
                input->Push(engine::MouseWheel{middle, 3});
                scrolled(3);
            }
            // The list pointer belongs to the gallery being left, so the next visit looks it up
            // again.
            driver.Tap("Canvas/SafeArea/TopBar/BackButton");
        }
        driver.Step(30);
    }
    // Sorts a copy, as the visits are printed in their own order further down. With an even count
    // it takes the upper of the middle two: the fifth smallest of 8.
    auto median = [](std::vector<long> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto spread = [](const std::vector<long>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    std::printf("open from the menu, warm (%zu visits): the tap's frame drawn whole median %.2f ms (min %.2f, max %.2f; "
                "of it waiting for pictures median %.2f ms); a frame is %.1f ms\n",
                open.Count(), open.Median(), open.Percentile(0), open.Percentile(1), openWait.Median(), 1000.0 / 60);
    std::printf("menu frames: median %.2f ms, max %.2f ms\n", menuFrames.Median(), menuFrames.Percentile(1));
    std::printf("scrolling 100 drinks (%zu frames): median %.2f ms, 95th percentile %.2f ms, max %.2f ms, %d frames "
                "over %.1f ms\n",
                scroll.Count(), scroll.Median(), scroll.Percentile(0.95), scroll.Percentile(1), slowScrollFrames,
                1000.0 / 60);
    // The last figure is the difference of the two medians, with its sign: 150000 and 162000 print
    // as +12000 KiB.
    std::printf("resident memory: menu median %ld KiB (spread %ld), gallery after scrolling median %ld KiB (spread "
                "%ld): %+ld KiB over the menu (the bound is 20 MB)\n",
                median(menuKiB), spread(menuKiB), median(galleryKiB), spread(galleryKiB),
                median(galleryKiB) - median(menuKiB));
    std::printf("heap in use: menu median %ld KiB, gallery median %ld KiB: %+ld KiB\n", median(menuHeap),
                median(galleryHeap), median(galleryHeap) - median(menuHeap));
    std::printf("at each visit, menu / gallery, resident and heap (KiB):");
    // Every visit adds one reading to each of the four lists, so one index serves them all.
    for (size_t i = 0; i < menuKiB.size(); ++i)
        std::printf(" %ld/%ld %ld/%ld", menuKiB[i], galleryKiB[i], menuHeap[i], galleryHeap[i]);
    std::printf("\n");
    // Released by hand because the pointer would otherwise let go only when main returns, after
    // its window is destroyed and SDL has shut down.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    fs::remove_all(data);
    return 0;
}
