#pragma once
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Element.h"
#include "platform/time/FrameClock.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/data/Preferences.h"
#include "platform/data/Random.h"
#include "platform/data/Resources.h"
#include "platform/time/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/time/Tween.h"

namespace engine {

struct EngineConfig {
    std::string assetsRoot = "assets";
    std::string dataFolder;  // empty: preferences only in memory
    uint32_t seed = 5489u;
    bool verbose = false;
};

// The running world and its services. One engine exists at a time; game code reaches it with
// Engine::Get().
//
// One frame (RunFrame):
//   1. the clock advances; input hooks run (pointer events, gestures, keys)
//   2. Start for components that have not started
//   3. Update for every active, enabled component, in tree order
//   4. timed routines that are due resume
//   5. tweens advance
//   6. elements destroyed during the frame are removed (OnDisable, then OnDestroy)
//   7. a requested scene load happens: the new scene is built, its creation steps run, then the
//      active-scene-changed listeners, then its Start steps, so that its first picture is set up
//   8. end-of-frame hooks run (audio bookkeeping)
class Engine {
public:
    enum class Phase { Input, EndOfFrame };

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    const EngineConfig& Config() const { return config; }
    FrameClock& Clock() { return clock; }
    Element& World() { return *world; }
    SceneManager& Scenes() { return scenes; }
    TweenManager& Tweens() { return tweens; }
    RoutineScheduler& Routines() { return routines; }
    TemplateRegistry& Templates() { return templates; }
    Resources& Res() { return resources; }
    Preferences& Prefs() { return *preferences; }
    Random& Rng() { return random; }

    void RunFrame(float rawDeltaSeconds);
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // Builds the template's tree and adds it under parent (nullptr: top level). The copy keeps the
    // template's local placement unless worldPositionStays. Creation and enable steps of the new
    // tree run before this returns.
    Element* Instantiate(const ObjectTemplate& objectTemplate, Element* parent = nullptr,
                         bool worldPositionStays = false);
    // nullptr when no template is registered under the path.
    Element* Instantiate(const std::string& templatePath, Element* parent = nullptr, bool worldPositionStays = false);
    // Deferred to the end of the frame; the element stops receiving steps at once.
    void Destroy(Element* element);
    void Destroy(Component* component);
    // Replaces the current scene now, outside any frame (start-up and tests), as step 7 does.
    void LoadSceneNow(const std::string& name);
    // After a frame is shown (the renderer calls it): from the second frame of a scene on, the
    // templates it preloads are built, then one scene it leads to a frame, kept ready; once all
    // are, the memory the change freed goes back to the system.
    void RunPreloads();

    // Front-end services by type (input, audio, device and platform services).
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        services[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T>
    T* FindService() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Throws std::logic_error naming the type when it was never set.
    template <class T>
    T& GetService() const {
        if (T* s = FindService<T>()) return *s;
        MissingService(typeid(T).name());
    }

private:
    [[noreturn]] static void MissingService(const char* typeName);
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed();
    void PerformSceneLoad(const std::string& name);
    void DestroyNow(Element* element);
    void RunHooks(Phase phase);

    EngineConfig config;
    FrameClock clock;
    TemplateRegistry templates;
    Resources resources;
    std::unique_ptr<Preferences> preferences;
    Random random;
    SceneManager scenes;
    RoutineScheduler routines;
    TweenManager tweens;
    std::unique_ptr<Element> world;
    std::vector<std::string> scenesToPrepare;
    std::set<std::string> aroundScene;  // the scene and those it leads to
    uint64_t sceneLoadFrame = 0;
    bool memoryToReturn = false;
    std::vector<Element*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    struct Hook { int id; Phase phase; std::function<void()> fn; };
    std::vector<std::shared_ptr<Hook>> hooks;
    std::vector<std::shared_ptr<Hook>> hookPass;
    int nextHookId = 1;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::vector<Component*> scratch;
    // The components of this frame's start or update pass (storage kept across frames).
    std::vector<Component*> componentPass;
};

}  // namespace engine
