/*
 * Times the bare engine on a synthetic tree of panels and images, without loading any game scene.
 * The tree is built from a seeded generator, part of it is set turning and part is given long
 * tweens, and a short warm-up follows. Each measured pass then runs one engine step and one draw
 * list walk, timed separately, so the walk sees the tree as that step left it.
 */
#include "FrameLoopBench.h"

#include <memory>
#include <random>

#include "platform/ui/Canvas.h"
#include "platform/services/Device.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"
#include "platform/desktop/Services.h"

using namespace engine;

namespace {

// Adds 1 to its element's z angle on each update, so its transform changes every frame without a
// tween.
class Spinner : public Component {
protected:
    void Update() override {
        Element& e = Owner();
        e.SetLocalEulerAngles({0, 0, e.LocalEulerAngles().z + 1});
    }
};

int CountTree(const Element& e) {
    int n = 1;
    for (auto& c : e.Children()) n += CountTree(*c);
    return n;
}

}  // namespace

FrameLoopFigures RunFrameLoopBench(int frames) {
    FrameLoopFigures figures;
    Engine engine;
    const DeviceProfile profile = Device::Profile("phone");
    InstallHeadlessServices(engine, profile);
    EventSystem::Install(engine);
    GestureManager::Install(engine);

    std::mt19937 rng(7);
    // The calls below sit in braced lists, which are evaluated left to right, so the fixed seed
    // gives the same layout on each run of the same build.
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto texture = std::make_shared<Texture>(64, 64, Color::White());

    Element* root = engine.World().CreateChild("Canvas");
    root->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
    std::vector<Element*> leaves;
    // One root, 50 panels and 50 * 39 leaves make 2,001 elements.
    for (int p = 0; p < 50; ++p) {
        Element* panel = root->CreateChild("Panel" + std::to_string(p));
        panel->SetSize({400, 400});
        panel->SetAnchoredPosition({uniform(-340, 340), uniform(-760, 760)});
        for (int c = 0; c < 39; ++c) {
            Element* leaf = panel->CreateChild("Leaf" + std::to_string(c));
            leaf->SetSize({uniform(20, 80), uniform(20, 80)});
            leaf->SetAnchoredPosition({uniform(-180, 180), uniform(-180, 180)});
            auto* image = leaf->AddComponent<Image>();
            image->SetTexture(texture);
            image->SetColor({uniform(0, 1), uniform(0, 1), uniform(0, 1), 1});
            // Picks leaves 0, 10, 20 and 30 of a panel, 200 in the whole tree.
            if (c % 10 == 0) leaf->AddComponent<Spinner>();
            leaves.push_back(leaf);
        }
    }
    figures.elements = CountTree(*root);

    // Long tweens, so that all 500 run through every measured frame.
    TweenOptions smooth;
    smooth.ease = Ease::InOutSine;
    for (int i = 0; i < 500; ++i) {
        // Spreads the 500 tweens over the 1,950 leaves: i = 1 takes leaf 3 and i = 499 takes leaf
        // 1946. The step is nearly four, so no leaf is taken twice.
        Element& e = *leaves[static_cast<size_t>(i) * leaves.size() / 500];
        // Of every five tweens three move, one scales and one fades: 300, 100 and 100 in total.
        if (i % 5 < 3) engine.Tweens().LocalMove(e, {uniform(-180, 180), uniform(-180, 180), 0}, 600, smooth);
        else if (i % 5 == 3) engine.Tweens().LocalScale(e, {2, 2, 1}, 600);
        else engine.Tweens().ColorTo(*e.GetComponent<Image>(), {1, 1, 1, 0.5f}, 600);
    }

    DrawList list;
    const float dt = 1.0f / 60;
    for (int i = 0; i < 30; ++i) engine.RunFrame(dt);  // warm-up: starts, caches
    figures.tweens = engine.Tweens().Count();
    for (int i = 0; i < frames; ++i) {
        const double t0 = BenchStats::Now();
        engine.RunFrame(dt);
        // This one reading ends the step and starts the walk, so no time falls between the two
        // figures.
        const double t1 = BenchStats::Now();
        Renderer::CollectDrawList(engine.World(), profile.screenWidth, profile.screenHeight, list);
        const double t2 = BenchStats::Now();
        figures.frame.Add(t1 - t0);
        figures.drawList.Add(t2 - t1);
    }
    return figures;
}
