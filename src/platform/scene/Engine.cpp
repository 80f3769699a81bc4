#include "platform/scene/Engine.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "platform/data/FreeMemory.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineConfig config_)
    : config(std::move(config_)),
      resources(config.assetsRoot, templates),
      preferences(std::make_unique<Preferences>(config.dataFolder, config.verbose)),
      random(config.seed),
      world(std::make_unique<Element>("World")) {
    if (current) throw std::logic_error("only one engine may exist at a time");
    current = this;
    world->live = true;
    resources.SetVerbose(config.verbose);
    FreeMemory::Configure();
}

Engine::~Engine() {
    // Give every component its disable and destroy steps, as at the end of a run.
    std::vector<Element*> tops;
    for (auto& child : world->children) tops.push_back(child.get());
    for (Element* e : tops) Destroy(e);
    try {
        FlushDestroyed();
    } catch (...) {
        // A failing destroy step must not escape a destructor.
    }
    routines.Clear();
    tweens.KillAll();
    world.reset();
    resources.KeepOnly({});  // the trees built ahead go while the engine is still there
    services.clear();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::MissingService(const char* typeName) {
    throw std::logic_error(std::string("engine service not set: ") + typeName);
}

int Engine::AddHook(Phase phase, std::function<void()> hook) {
    hooks.push_back(std::make_shared<Hook>(Hook{nextHookId, phase, std::move(hook)}));
    return nextHookId++;
}

void Engine::RemoveHook(int id) {
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const std::shared_ptr<Hook>& h) { return h->id == id; }), hooks.end());
}

void Engine::RunHooks(Phase phase) {
    // Hooks may add or remove hooks: run those there were, each kept alive while it runs. The
    // snapshot's storage is reused from frame to frame (a nested call makes its own).
    std::vector<std::shared_ptr<Hook>> pass;
    pass.swap(hookPass);
    pass.assign(hooks.begin(), hooks.end());
    for (auto& h : pass)
        if (h->phase == phase) h->fn();
    pass.clear();
    hookPass.swap(pass);
}

void Engine::RunFrame(float rawDeltaSeconds) {
    clock.Advance(rawDeltaSeconds);
    RunHooks(Phase::Input);
    RunStarts();
    RunUpdates();
    routines.ResumeDue(clock);
    tweens.Step(clock.deltaTime, clock.unscaledDeltaTime, clock.frameCount);
    FlushDestroyed();
    if (!scenes.pendingName.empty()) {
        const std::string name = std::move(scenes.pendingName);
        scenes.pendingName.clear();
        PerformSceneLoad(name);
    }
    RunHooks(Phase::EndOfFrame);
    resources.LetGoOfUnshown();
    resources.ReturnFreedMemory();
}

void Engine::RunStarts() {
    std::vector<Component*> pending;
    pending.swap(componentPass);
    pending.clear();
    world->CollectComponents(pending, true);
    for (Component* c : pending) {
        if (c->started || !c->IsActiveAndEnabled() || !c->awoken) continue;
        c->started = true;
        c->Start();
    }
    componentPass.swap(pending);
}

void Engine::RunUpdates() {
    std::vector<Component*> pending;
    pending.swap(componentPass);
    pending.clear();
    world->CollectComponents(pending, true);
    for (Component* c : pending)
        if (c->started && c->IsActiveAndEnabled()) c->Update();
    componentPass.swap(pending);
}

Element* Engine::Instantiate(const ObjectTemplate& objectTemplate, Element* parent, bool worldPositionStays) {
    std::unique_ptr<Element> tree = objectTemplate.Build();
    if (!tree) return nullptr;
    return (parent ? parent : world.get())->AddChild(std::move(tree), worldPositionStays);
}

Element* Engine::Instantiate(const std::string& templatePath, Element* parent, bool worldPositionStays) {
    return Instantiate(templates.Find(templatePath), parent, worldPositionStays);
}

void Engine::Destroy(Element* element) {
    if (!element || element == world.get() || element->pendingDestroy) return;
    if (!element->live) {
        // Not in the world yet: nothing has run, so it can go at once.
        if (element->parent) element->Detach();
        return;
    }
    // Marking the element is enough: descendants, also ones added later, ask up the tree, and one
    // moved out before the end of the frame is spared unless it was destroyed itself.
    element->pendingDestroy = true;
    destroyQueue.push_back(element);
}

void Engine::Destroy(Component* component) {
    if (!component || component->pendingDestroy || component->destroyed) return;
    component->pendingDestroy = true;
    componentDestroyQueue.push_back(component);
}

void Engine::FlushDestroyed() {
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        // A destroyed element inside another destroyed one goes with its ancestor.
        std::unordered_set<Element*> queued(queue.begin(), queue.end());
        for (Element* e : queue) {
            bool insideOther = false;
            for (Element* a = e->parent; a; a = a->parent)
                if (queued.count(a)) insideOther = true;
            if (!insideOther) DestroyNow(e);
        }
        auto components = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (Component* c : components) {
            if (c->destroyed) continue;
            c->CallDisableIfNeeded();
            routines.StopAllFor(c);
            if (auto* graphic = dynamic_cast<Graphic*>(c)) tweens.KillFor(graphic);
            c->destroyed = true;
            if (c->awoken) c->OnDestroy();
            auto& list = c->owner->components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
    }
}

void Engine::DestroyNow(Element* element) {
    std::vector<Component*> all;
    element->CollectComponents(all, false);
    for (Component* c : all) c->CallDisableIfNeeded();
    std::unordered_set<const Element*> dying;
    std::vector<Element*> stack{element};
    while (!stack.empty()) {
        Element* e = stack.back();
        stack.pop_back();
        dying.insert(e);
        for (auto& c : e->children) stack.push_back(c.get());
    }
    for (Component* c : all) {
        routines.StopAllFor(c);
        if (c->destroyed) continue;
        c->destroyed = true;
        if (c->awoken) c->OnDestroy();
    }
    tweens.KillFor(dying);
    std::unique_ptr<Element> owned = element->Detach();
    // Removed from the pending list of components too, in case one was queued on its own.
    componentDestroyQueue.erase(std::remove_if(componentDestroyQueue.begin(), componentDestroyQueue.end(),
                                               [&](Component* c) { return dying.count(c->owner) != 0; }),
                                componentDestroyQueue.end());
}

void Engine::RunPreloads() {
    if (clock.frameCount <= sceneLoadFrame) return;  // the scene's first frame is the tap's answer
    const bool behind = resources.Behind();  // a frame does one of these, not more
    resources.RunPreloads();
    if (!scenesToPrepare.empty() && !behind && !resources.Behind()) {
        const std::string next = scenesToPrepare.front();
        scenesToPrepare.erase(scenesToPrepare.begin());
        resources.SetScene(next);
        resources.SetPreparing(true);
        try {
            resources.Keep(next, scenes.builders.at(next)());
        } catch (...) {
            // A scene that cannot be built ahead is built when it loads, and says so then.
        }
        resources.SetPreparing(false);
        resources.SetScene(scenes.activeName);
        return;
    }
    if (memoryToReturn) {
        memoryToReturn = false;
        resources.LetGoOfHeld();
        resources.KeepOnly(aroundScene);
    }
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!scenes.Contains(name)) throw std::invalid_argument("no scene named \"" + name + "\" is registered");
    scenes.pendingName.clear();
    PerformSceneLoad(name);
}

void Engine::PerformSceneLoad(const std::string& name) {
    // Going where the road leads back from: the pictures of the scene left stay until it is built
    // ahead again, rather than be made anew.
    // What an earlier change held is in use again or no longer wanted: only the scene left now is
    // held (a run that never builds ahead, headless, would otherwise hold every scene's pictures).
    const auto& next = scenes.Neighbours(name);
    resources.LetGoOfHeld();
    if (std::find(next.begin(), next.end(), scenes.activeName) != next.end()) resources.HoldPicturesInUse();
    std::vector<Element*> leaving;
    for (auto& child : world->children)
        if (!child->keepAlive) leaving.push_back(child.get());
    for (Element* e : leaving) Destroy(e);
    FlushDestroyed();

    const std::string previous = scenes.activeName;
    scenes.activeName = name;
    resources.SetScene(name);
    world->AddChildren(scenes.builders.at(name)());
    FlushDestroyed();
    // What the scene and those it leads to hold stays; the rest goes, and those not yet ready are
    // built after the scene's first frame.
    aroundScene = {name};
    scenesToPrepare.clear();
    for (const std::string& n : next) {
        aroundScene.insert(n);
        if (!resources.Keeps(n) && scenes.Contains(n)) scenesToPrepare.push_back(n);
    }
    resources.KeepOnly(aroundScene);
    sceneLoadFrame = clock.frameCount;
    memoryToReturn = true;
    const auto listeners = scenes.listeners;
    for (auto& [id, listener] : listeners) listener(previous, name);
    // The scene is drawn once it is set up: what its Start steps show is in its first picture.
    RunStarts();
    FlushDestroyed();
}

}  // namespace engine
