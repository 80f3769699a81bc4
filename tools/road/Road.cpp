// Plays the whole road of a drink (tools/shots/tour.txt) again and again in one run of the game,
// headless, and prints the heap in use and the resident memory after the first drink and after
// the last, so a leak that grows with every drink shows. Free heap is handed back to the system
// before each reading, so the figures are what the game holds, not what the allocator keeps.
// It rasterises nothing, as no renderer draws: the memory of a window that shows the pictures is
// kivo_roadstall's (tools/bench/road.sh --drinks N).
//     kivo_road [--drinks N | DRINKS]
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../common/ToolArguments.h"
#include "GameHarness.h"
#include "platform/desktop/ScreenshotScript.h"

namespace {

struct Memory {
    long heapKiB = 0;
    long residentKiB = 0;
};

Memory Measure() {
    // Pictures still being made on the loader's workers would count against the first reading.
    engine::Engine::Get().Res().FinishLoads();
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return {static_cast<long>((info.uordblks + info.hblkhd) / 1024), resident * (sysconf(_SC_PAGESIZE) / 1024)};
}

}  // namespace

int main(int argc, char** argv) {
    ToolArguments args("kivo_road",
                       "usage: kivo_road [--drinks N | DRINKS]\n"
                       "Plays the whole road of a drink (tools/shots/tour.txt) N times (10 or more, default\n"
                       "100) in one run, headless, and prints the heap and resident memory after the first drink and the last.\n",
                       argc, argv);
    int drinks = 100;
    if (args.Next()) {
        if (args.Current() == "--drinks") drinks = static_cast<int>(args.Integer(10, 1000000));
        else drinks = static_cast<int>(args.IntegerOf("DRINKS", args.Current(), 10, 1000000));
    }
    if (args.Next()) args.RefuseCurrent();
    std::ifstream file(std::string(KIVO_SOURCE_ASSETS) + "/../tools/shots/tour.txt");
    std::ostringstream text;
    text << file.rdbuf();
    const auto script = engine::ScreenshotScript::Parse(text.str(), "tour.txt");

    GameHarness::Options options;
    options.gameDialogs = true;  // the road answers the rating prompt, as in a window
    GameHarness game(options);
    game.Load("MainMenu");
    game.Step();
    Memory afterFirst, afterSecond, afterTenth;
    const auto start = std::chrono::steady_clock::now();
    try {
        for (int i = 1; i <= drinks; ++i) {
            script.Run(game.Input(), 1.0f / 60, [](const std::string&) {});
            if (i == 1) afterFirst = Measure();
            if (i == 2) afterSecond = Measure();
            if (i == 10) afterTenth = Measure();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kivo_road: %s\n", e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Memory afterLast = Measure();
    std::printf("kivo_road: %d drinks in %.1f s\n", drinks, seconds);
    std::printf("  heap in use after the second drink: %ld KiB, after the tenth: %ld KiB\n", afterSecond.heapKiB,
                afterTenth.heapKiB);
    std::printf("  heap in use: %ld KiB after the first, %ld KiB after the last (%+.1f %%)\n", afterFirst.heapKiB,
                afterLast.heapKiB, 100.0 * (afterLast.heapKiB - afterFirst.heapKiB) / afterFirst.heapKiB);
    std::printf("  resident memory: %ld KiB after the first, %ld KiB after the last (%+.1f %%)\n",
                afterFirst.residentKiB, afterLast.residentKiB,
                100.0 * (afterLast.residentKiB - afterFirst.residentKiB) / afterFirst.residentKiB);
    return 0;
}
