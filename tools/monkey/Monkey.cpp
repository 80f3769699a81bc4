// A monkey soak: random taps, holds, drags, pinches, twists, wheel turns, typed text, focus
// changes, screen resizes and back keys by screen position, over whatever scene the input leads
// to, headless with a fixed frame time and seed. Half of the presses aim at something that takes
// touches, as a child's would; the rest land anywhere.
//
//     kivo_monkey [--frames N] [--seed N] [--profile tablet|phone|notch] [--scene NAME] [--render-every N]
//
// A run that starts on a station finds a finished drink in the drink memory, as the road would
// have left it, so the deeper scenes are played from their first frame.
//
// Prints the scenes visited, errors and resident memory at the start and the end; exits 1 when a
// frame threw. Sanitizer builds abort on their own findings.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/ToolArguments.h"
#include "GameHarness.h"
#include "drink/GameplayExtensions.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Graphic.h"

namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string PathOf(const engine::Element* e, const engine::Element* world) {
    std::string path;
    for (; e && e != world; e = e->Parent()) path = path.empty() ? e->Name() : e->Name() + "/" + path;
    return path;
}

void CollectTargets(const engine::Element* e, const engine::Element* world, std::vector<std::string>& out) {
    if (!e->ActiveInHierarchy()) return;
    if (auto* g = e->GetComponent<engine::Graphic>(); g && g->ReceivesTouches() && e != world)
        out.push_back(PathOf(e, world));
    for (size_t i = 0; i < e->ChildCount(); ++i) CollectTargets(e->Child(i), world, out);
}

// A drink as the road leaves it: cup, lid, straw and logo, and a full cup of layers in three colours.
void FillDrinkMemory() {
    using kivo::GlobalExtensions::GameplayExtensions;
    kivo::KivoRoot::lastCupName = "OceanCup";
    kivo::KivoRoot::lastLidName = "CherryLid";
    kivo::KivoRoot::lastStrawName = "StrawCherry";
    kivo::KivoRoot::lastLogoName = "LogoHeart";
    const engine::Color colours[] = {{1, 0.36f, 0.54f, 1}, {1, 0.82f, 0.25f, 1}, {0.25f, 0.72f, 1, 1}};
    std::string filling = "[";
    for (int i = 0; i < 20; ++i) {
        filling += (i ? ",\"" : "\"") + GameplayExtensions::ToJSON(colours[i / 7]) + "\"";
    }
    kivo::KivoRoot::lastFillingJson = filling + "]";
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 20000;
    uint32_t seed = 1;
    int renderEvery = 0;
    std::string profile = "tablet";
    std::string scene = "MainMenu";
    ToolArguments args("kivo_monkey",
                       "usage: kivo_monkey [--frames N] [--seed N] [--profile tablet|phone|notch] [--scene NAME]\n"
                       "                   [--render-every N]\n"
                       "Random taps, drags, pinches, typed text, resizes and back keys over the game, headless;\n"
                       "prints the scenes visited, the errors and the memory. Default: 20000 frames from MainMenu\n"
                       "on the tablet, seed 1, drawing nothing (--render-every N draws every Nth frame).\n",
                       argc, argv);
    while (args.Next()) {
        const std::string& name = args.Current();
        if (name == "--frames") frames = static_cast<long>(args.Integer(1, 1000000000));
        else if (name == "--seed") seed = static_cast<uint32_t>(args.Integer(0, UINT32_MAX));
        else if (name == "--profile") profile = args.OneOf({"tablet", "phone", "notch"});
        else if (name == "--scene") scene = args.Value();
        else if (name == "--render-every") renderEvery = static_cast<int>(args.Integer(0, 1000000));
        else args.RefuseCurrent();
    }

    GameHarness::Options options;
    options.profile = profile;
    options.seed = seed;
    GameHarness game(options);
    if (scene != "MainMenu") FillDrinkMemory();
    try {
        game.Load(scene);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kivo_monkey: %s\n", e.what());
        return 2;
    }
    auto& eng = game.Eng();
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (renderEvery > 0) {
        const auto& device = game.Device();
        // A quarter of the screen keeps software rendering quick while still drawing every quad.
        renderer = engine::SdlRenderer::Offscreen(device.ScreenWidth() / 4, device.ScreenHeight() / 4);
    }

    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };
    std::map<std::string, long> sceneFrames;
    long errors = 0, frame = 0;
    const long startKiB = ResidentKiB();

    // The driver steps frames inside its actions; they are counted and drawn in its step function.
    engine::InputDriver driver(eng, [&](float dt) {
        eng.RunFrame(dt);
        if (renderer && frame % renderEvery == 0) renderer->Render(eng);
        ++sceneFrames[eng.Scenes().ActiveSceneName()];
        ++frame;
    });
    auto screenPoint = [&]() -> engine::Vec2 {
        const auto& device = game.Device();
        if (chance(0.5f)) {
            std::vector<std::string> targets;
            CollectTargets(&eng.World(), &eng.World(), targets);
            if (!targets.empty()) {
                try {
                    const auto& path = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng)];
                    // Ways back are taken less often, so a run spends its frames in the deeper scenes too.
                    const bool wayBack = path.find("Previous") != std::string::npos || path.find("Restart") != std::string::npos;
                    if (wayBack && chance(0.8f)) throw std::invalid_argument("skipped");
                    return driver.ScreenPointOf(path) + engine::Vec2{uniform(-30, 30), uniform(-30, 30)};
                } catch (const std::invalid_argument&) {
                }
            }
        }
        return {uniform(0, static_cast<float>(device.ScreenWidth())), uniform(0, static_cast<float>(device.ScreenHeight()))};
    };
    auto act = [&](auto&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            ++errors;
            if (errors <= 20) std::fprintf(stderr, "kivo_monkey: frame %ld in %s: %s\n", frame, game.Scene().c_str(), e.what());
        }
    };
    auto& input = eng.GetService<engine::Input>();
    const char* const texts[] = {"Mia", "Zoë", "🍓🍋", "a very long name for a very small slush", "", "日本"};

    while (frame < frames) {
        const float roll = uniform(0, 1);
        act([&] {
            if (roll < 0.30f) driver.TapAt(screenPoint());
            else if (roll < 0.45f) {
                driver.PressAt(screenPoint());
                const int hold = static_cast<int>(uniform(1, 200));
                for (int i = 0; i < hold && frame < frames; ++i) driver.Step(1);
                driver.Release();
            } else if (roll < 0.65f) {
                driver.DragTo(screenPoint(), screenPoint(), static_cast<int>(uniform(2, 40)));
            } else if (roll < 0.70f) {
                driver.Pinch(screenPoint(), uniform(0, 400), uniform(0, 400), static_cast<int>(uniform(2, 20)));
            } else if (roll < 0.75f) {
                driver.Twist(screenPoint(), uniform(0, 400), uniform(-360, 360), static_cast<int>(uniform(2, 20)));
            } else if (roll < 0.76f) {
                driver.Back();
            } else if (roll < 0.80f) {
                input.Push(engine::MouseWheel{screenPoint(), uniform(-5, 5), chance(0.5f)});
                driver.Step(1);
            } else if (roll < 0.83f) {
                input.Push(engine::TextInput{texts[std::uniform_int_distribution<int>(0, 5)(rng)]});
                if (chance(0.3f)) input.Push(engine::KeyDown{chance(0.5f) ? engine::Key::Enter : engine::Key::Backspace});
                driver.Step(1);
            } else if (roll < 0.84f) {
                input.Push(engine::FocusChanged{false});
                driver.Step(static_cast<int>(uniform(1, 30)));
                input.Push(engine::FocusChanged{true});
                driver.Step(1);
            } else if (roll < 0.845f) {
                const auto& device = game.Device();
                const int w = device.ScreenWidth(), h = device.ScreenHeight();
                input.Push(engine::ScreenResized{static_cast<int>(uniform(10, 3000)), static_cast<int>(uniform(10, 3000))});
                driver.Step(static_cast<int>(uniform(1, 5)));
                input.Push(engine::ScreenResized{w, h});
                driver.Step(1);
            } else {
                driver.Step(static_cast<int>(uniform(1, 90)));
            }
        });
    }

    std::printf("kivo_monkey: %ld frames, seed %u, profile %s, %ld errors\n", frame, seed, profile.c_str(), errors);
    for (const auto& [scene, count] : sceneFrames) std::printf("  %-18s %ld frames\n", scene.c_str(), count);
    std::printf("  resident memory: %ld KiB at the start, %ld KiB at the end\n", startKiB, ResidentKiB());
    return errors == 0 ? 0 : 1;
}
