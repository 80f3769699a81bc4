/*
 * These tests drive the engine frame by frame and compare logs of component steps with the exact
 * order expected. Creation steps run at once, Start and Update run within a frame, and destruction
 * and requested scene loads wait for the frame's end. The edge cases disturb that order: handlers
 * that destroy, reparent, throw or start routines in the middle of it. The last test follows which
 * neighbouring scenes are built ahead and when their textures are released.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

using namespace engine;

namespace {
using Log = std::vector<std::string>;

// Builds a fresh tree on each instantiation. The inactive third element shows which steps an
// element gets without ever being enabled.
ObjectTemplate TwoLevelTemplate(Log* log) {
    return ObjectTemplate("Prefabs/Test", [log] {
        auto root = std::make_unique<Element>("root");
        root->AddComponent<StepRecorder>("root", log);
        Element* child = root->CreateChild("child");
        child->AddComponent<StepRecorder>("child", log);
        Element* hidden = root->CreateChild("hidden");
        hidden->SetActive(false);
        hidden->AddComponent<StepRecorder>("hidden", log);
        return root;
    });
}

// Destroys its own element from Update, as a popup that closes itself does.
class SelfDestroyer : public Component {
public:
    explicit SelfDestroyer(int* updates_) : updates(updates_) {}

protected:
    void Update() override {
        // Destroy only queues the element, so this component and its pointer are still valid on
        // the next line.
        Engine::Get().Destroy(&Owner());
        ++*updates;  // still alive after asking for its own removal
    }

private:
    int* updates;
};

// Loads another scene from Update and then keeps working in the same handler.
class SceneSwitcher : public Component {
public:
    explicit SceneSwitcher(bool* ranToEnd_) : ranToEnd(ranToEnd_) {}

protected:
    void Update() override {
        // Load only records the request; the scene that owns this component is taken down after
        // the frame's updates, so the handler can finish.
        Engine::Get().Scenes().Load("B");
        *ranToEnd = true;
    }

private:
    bool* ranToEnd;
};
}  // namespace

TEST(Engine, InstantiateRunsCreationAndEnableBeforeReturningThenStartBeforeFirstUpdate) {
    Log log;  // outlives the engine, whose teardown still logs
    EngineFixture f;
    Element* root = f.Eng().Instantiate(TwoLevelTemplate(&log));
    ASSERT_NE(root, nullptr);
    // Each element is woken and enabled before its child, and the inactive one is woken but not
    // enabled.
    EXPECT_EQ(log, (Log{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable", "hidden:Awake"}));
    log.clear();
    f.Step();
    // Every Start in the tree comes before the first Update, so an Update may rely on what a
    // sibling or child set up in Start.
    EXPECT_EQ(log, (Log{"root:Start", "child:Start", "root:Update", "child:Update"}));
    log.clear();

    root->Find("hidden")->SetActive(true);
    EXPECT_EQ(log, (Log{"hidden:OnEnable"}));
    log.clear();
    root->Find("child")->SetActive(false);
    EXPECT_EQ(log, (Log{"child:OnDisable"}));
    log.clear();
    f.Step();
    // Enabling ran OnEnable at once, but Start waits for the next frame. It runs there once, ahead
    // of all updates, and the disabled child gets nothing.
    EXPECT_EQ(log, (Log{"hidden:Start", "root:Update", "hidden:Update"}));
}

TEST(Engine, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroyForSubtree) {
    Log log;  // outlives the engine, whose teardown still logs
    EngineFixture f;
    Element* root = f.Eng().Instantiate(TwoLevelTemplate(&log));
    f.Step();
    log.clear();
    // The token tells whether the element still exists without touching root, which dangles after
    // the step.
    auto token = root->LifeToken();
    f.Eng().Destroy(root);
    EXPECT_FALSE(token.expired());
    EXPECT_TRUE(log.empty());
    // The hidden element was never enabled, so it gets OnDestroy without an OnDisable before it.
    f.Step();
    EXPECT_TRUE(token.expired());
    // Pending elements receive no more steps; disable runs for the whole subtree before destroy.
    EXPECT_EQ(log, (Log{"root:OnDisable", "child:OnDisable", "root:OnDestroy", "child:OnDestroy", "hidden:OnDestroy"}));
}

TEST(Engine, HandlerThatDestroysItsOwnElementIsSafe) {
    EngineFixture f;
    Element* e = f.Eng().World().CreateChild("popup");
    int updates = 0;
    e->AddComponent<SelfDestroyer>(&updates);
    auto token = e->LifeToken();
    f.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(f.Eng().World().ChildCount(), 0u);
}

TEST(Engine, SceneLoadHappensAtEndOfFrameAndKeepsKeptAliveElements) {
    Log log;  // outlives the engine, whose teardown still logs
    EngineFixture f;
    bool ranToEnd = false;
    f.Eng().Scenes().Register("A", [&] {
        std::vector<std::unique_ptr<Element>> roots;
        roots.push_back(std::make_unique<Element>("A-root"));
        roots.back()->AddComponent<StepRecorder>("a", &log);
        roots.back()->AddComponent<SceneSwitcher>(&ranToEnd);
        return roots;
    });
    f.Eng().Scenes().Register("B", [&] {
        std::vector<std::unique_ptr<Element>> roots;
        roots.push_back(std::make_unique<Element>("B-root"));
        roots.back()->AddComponent<StepRecorder>("b", &log);
        return roots;
    });
    std::vector<std::string> changes;
    f.Eng().Scenes().AddActiveSceneChangedListener(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });

    f.Eng().LoadSceneNow("A");
    Element* kept = f.Eng().World().CreateChild("kept");
    // A scene change clears the world's other top-level elements; this flag is what carries the
    // element from A to B.
    kept->SetKeepAlive(true);
    kept->AddComponent<StepRecorder>("kept", &log);
    log.clear();

    // The kept element was added after A had started, so its own Start falls in this frame. The
    // switch is requested during A's updates, yet the kept element still gets its Update before A
    // is torn down. B is then built and started in the same frame, but not updated until the next.
    f.Step();
    EXPECT_TRUE(ranToEnd);
    EXPECT_EQ(f.Eng().Scenes().ActiveSceneName(), "B");
    // A scene starts as it loads (A's Start ran in LoadSceneNow), so its first picture is set up.
    EXPECT_EQ(log, (Log{"kept:Start", "a:Update", "kept:Update", "a:OnDisable", "a:OnDestroy", "b:Awake",
                        "b:OnEnable", "b:Start"}));
    // The first change reports an empty previous name, as no scene was active before A.
    EXPECT_EQ(changes, (std::vector<std::string>{">A", "A>B"}));
    ASSERT_EQ(f.Eng().World().ChildCount(), 2u);
    EXPECT_NE(f.Eng().World().Find("kept"), nullptr);
    EXPECT_NE(f.Eng().World().Find("B-root"), nullptr);
}

TEST(Engine, UnknownSceneIsAClearError) {
    EngineFixture f;
    try {
        f.Eng().Scenes().Load("Nowhere");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    // The name is checked when the load is requested, so a failed request leaves nothing for the
    // end of the frame to trip over.
    EXPECT_FALSE(f.Eng().Scenes().HasPendingLoad());
    EXPECT_THROW(f.Eng().LoadSceneNow("Nowhere"), std::invalid_argument);
}

TEST(Engine, ComponentAddedToLiveElementAwakesAtOnceAndInstantiateKeepsWorldPlacementWhenAsked) {
    Log log;  // outlives the engine, whose teardown still logs
    EngineFixture f;
    Element* parent = f.Eng().World().CreateChild("parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->AddComponent<StepRecorder>("late", &log);
    EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable"}));

    ObjectTemplate placed("Prefabs/Placed", [] {
        auto e = std::make_unique<Element>("placed");
        e->SetLocalPosition({10, 20, 0});
        return e;
    });
    Element* local = f.Eng().Instantiate(placed, parent);
    // By default the template's position is taken as local to the parent: 100 + 10 = 110 in the
    // world. With the flag set it is taken as the world position, so x stays 10.
    EXPECT_EQ(local->LocalPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(local->WorldPosition().x, 110);
    Element* world = f.Eng().Instantiate(placed, parent, true);
    EXPECT_EQ(world->WorldPosition().x, 10);
    // An unregistered template name gives null, unlike an unknown scene name, which throws.
    EXPECT_EQ(f.Eng().Instantiate("Prefabs/Unknown"), nullptr);
}

TEST(Engine, FrameClockCapsStallsAndScalesTime) {
    EngineFixture f;
    auto& clock = f.Eng().Clock();
    // A five-second stall is cut to the cap, so that one slow frame cannot make time leap.
    f.Eng().RunFrame(5.0f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, clock.maxDeltaTime);
    // A time scale of 0 freezes only the scaled time. The unscaled time keeps running, and the
    // paused frame is counted too.
    clock.timeScale = 0;
    f.Eng().RunFrame(0.05f);
    EXPECT_EQ(clock.deltaTime, 0);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, 0.05f);
    EXPECT_EQ(clock.frameCount, 2u);
}

namespace {

// Starts a routine on itself from OnDestroy (a "fade out when removed" written naively).
class RoutineInOnDestroy : public Component {
public:
    int value = 7;
    int* seen;
    explicit RoutineInOnDestroy(int* seen_) : seen(seen_) {}
    // After the wait the routine reads members through its component, which is gone by then if the
    // routine outlives it.
    Routine Later() {
        co_await WaitFrame{};
        *seen = value;
    }

protected:
    void OnDestroy() override { StartRoutine(Later()); }
};

// Starts a routine from OnDisable (a fade when hidden).
class RoutineInOnDisable : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await WaitFrame{};
        }
    }

protected:
    void OnDisable() override { StartRoutine(Tick()); }
};
}  // namespace

// A child made under a parent that is waiting to be destroyed goes with it, disable step first.
TEST(EngineEdges, LateChildOfDyingParentGetsOnDisableBeforeOnDestroy) {
    Log log;
    EngineFixture f;
    Element* popup = f.Eng().World().CreateChild("popup");
    f.Eng().Destroy(popup);
    // The parent is only queued for removal, so it still accepts children, and a component added
    // here wakes at once. It gets no Start or Update, because the subtree is already on its way
    // out.
    Element* late = popup->CreateChild("late");
    late->AddComponent<StepRecorder>("late", &log);
    f.Step();
    EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy"}));
}

// A child moved out of a dying parent lives on, and can still be destroyed later.
TEST(EngineEdges, ChildMovedOutOfDyingParentLivesOnOrCanBeDestroyed) {
    Log log;
    EngineFixture f;
    Element* popup = f.Eng().World().CreateChild("popup");
    Element* keep = popup->CreateChild("keep");
    keep->AddComponent<StepRecorder>("keep", &log);
    f.Step();
    f.Eng().Destroy(popup);
    // A null parent moves the element to the top level of the world, out of the subtree about to
    // be removed.
    keep->SetParent(nullptr);
    f.Step();
    log.clear();
    f.Step();
    EXPECT_FALSE(keep->IsPendingDestroy());
    // A single Update and no second Start show that the move did not run the creation steps again.
    EXPECT_EQ(log, (Log{"keep:Update"}));
    f.Eng().Destroy(keep);
    f.Step();
    EXPECT_EQ(f.Eng().World().ChildCount(), 0u) << "Destroy() refused the element";
}

// A routine started from a destroy step does not outlive its component.
TEST(EngineEdges, RoutineStartedInOnDestroyDoesNotOutliveItsComponent) {
    int seen = 0;
    EngineFixture f;
    Element* e = f.Eng().World().CreateChild("e");
    e->AddComponent<RoutineInOnDestroy>(&seen);
    f.Eng().Destroy(e);
    f.Step();
    EXPECT_EQ(f.Eng().Routines().Count(), 0u);
    f.Step();
    EXPECT_EQ(seen, 0);
}

// Deactivating stops routines, also one that a disable step tries to start.
TEST(EngineEdges, RoutineStartedInOnDisableDoesNotRunWhileInactive) {
    EngineFixture f;
    Element* e = f.Eng().World().CreateChild("e");
    auto* c = e->AddComponent<RoutineInOnDisable>();
    f.Step();
    e->SetActive(false);
    // Read after the deactivation, so a tick made while OnDisable starts the routine is not held
    // against it; only ticks in the five later frames would be.
    const int before = c->ticks;
    f.Step(5);
    EXPECT_EQ(c->ticks, before);
}

// Moving an element from a tree outside the world into it runs its creation steps.
TEST(EngineEdges, SetParentIntoLiveWorldRunsCreationSteps) {
    Log log;
    EngineFixture f;
    Element holder("holder");  // a tree not in the world
    Element* e = holder.CreateChild("e");
    e->AddComponent<StepRecorder>("e", &log);
    e->SetParent(&f.Eng().World());
    EXPECT_TRUE(e->IsLive());
    f.Step();
    EXPECT_EQ(log, (Log{"e:Awake", "e:OnEnable", "e:Start", "e:Update"}));
}

// Keeping world placement keeps the world scale too.
TEST(EngineEdges, SetParentKeepingWorldPlacementKeepsWorldScale) {
    EngineFixture f;
    Element* big = f.Eng().World().CreateChild("big");
    big->SetLocalScale({2, 2, 1});
    Element* e = f.Eng().World().CreateChild("e");
    e->SetSize({10, 10});
    // The difference of two transformed points cancels the position and leaves the world scale.
    // Under a parent of scale 2 the local scale must become 0.5 to keep it at 1.
    const Vec2 before = e->TransformPoint({5, 0}) - e->TransformPoint({0, 0});
    e->SetParent(big, true);
    const Vec2 after = e->TransformPoint({5, 0}) - e->TransformPoint({0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(e->LocalScale().x, 0.5f, 1e-4f);
}

namespace {
class ThrowingAwake : public Component {
protected:
    void Awake() override { throw std::runtime_error("bad definition"); }
};
}  // namespace

// A creation step that throws leaves no half-made tree in the world.
TEST(EngineEdges, ThrowingAwakeDoesNotLeaveAHalfWokenTreeInTheWorld) {
    Log log;
    EngineFixture f;
    ObjectTemplate t("T", [&log] {
        auto root = std::make_unique<Element>("root");
        root->AddComponent<ThrowingAwake>();
        // The parent wakes first, so its exception must stop the child from being woken; the log
        // would show it otherwise.
        root->CreateChild("child")->AddComponent<StepRecorder>("child", &log);
        return root;
    });
    EXPECT_THROW(f.Eng().Instantiate(t), std::runtime_error);
    // A further frame would expose steps still queued for the abandoned tree.
    f.Step();
    EXPECT_EQ(f.Eng().World().ChildCount(), 0u);
    EXPECT_TRUE(log.empty());
}

// A completion callback may kill every tween.
TEST(EngineEdges, KillAllFromCompletionCallbackIsSafe) {
    EngineFixture f;
    Element* e = f.Eng().World().CreateChild("e");
    // A duration of 0 completes in the first step, so the callback empties the tween list while
    // the engine is still working through it. The one-second tween below would outlast that step,
    // so a count of 0 can only come from KillAll.
    f.Eng().Tweens().LocalMove(*e, {1, 0, 0}, 0.0f).get()->OnComplete([&f] { f.Eng().Tweens().KillAll(); });
    f.Eng().Tweens().LocalScale(*e, {2, 2, 2}, 1.0f);
    f.Step();
    EXPECT_EQ(f.Eng().Tweens().Count(), 0u);
}

// Leaving a dying parent saves an element from that removal only. Without SetKeepAlive it is still
// cleared by the next scene load, here of a scene with no roots of its own.
TEST(EngineEdges, ChildMovedOutOfDyingParentGoesWithTheNextScene) {
    EngineFixture f;
    f.Eng().Scenes().Register("A", [] { return std::vector<std::unique_ptr<Element>>{}; });
    Element* popup = f.Eng().World().CreateChild("popup");
    Element* keep = popup->CreateChild("keep");
    f.Eng().Destroy(popup);
    keep->SetParent(nullptr);
    f.Step();
    f.Eng().LoadSceneNow("A");
    EXPECT_EQ(f.Eng().World().ChildCount(), 0u);
}

// Moving an element into a panel that is still at scale 0 (a popup's first frames) keeps its own look.
TEST(EngineEdges, IntoAZeroScalePanelKeepsTheChildVisibleOnceThePanelGrows) {
    EngineFixture f;
    Element* panel = f.Eng().World().CreateChild("Panel");
    // A parent scale of 0 has no inverse: keeping a world scale of 1 would need 1 / 0. The child
    // must keep its own local scale and angle instead, which show once the panel grows.
    panel->SetLocalScale({0, 0, 1});
    Element* badge = f.Eng().World().CreateChild("Badge");
    badge->SetLocalEulerAngles({0, 0, 30});
    badge->SetParent(panel);
    panel->SetLocalScale({1, 1, 1});
    EXPECT_EQ(badge->LocalScale().x, 1);
    EXPECT_EQ(badge->LocalScale().y, 1);
    EXPECT_NEAR(badge->LocalEulerAngles().z, 30, 1e-3);
}

// A mirrored element moved between two untransformed parents stays mirrored the same way.
TEST(EngineEdges, MirroredElementKeepsItsLocalValuesBetweenIdentityParents) {
    EngineFixture f;
    Element* a = f.Eng().World().CreateChild("A");
    Element* b = f.Eng().World().CreateChild("B");
    Element* fish = a->CreateChild("Fish");
    // A mirror in x has the same matrix as a mirror in y turned by 180 degrees. Working the values
    // out again from the matrix could give (1, -1) and 180, and resetting the angle to 0 would
    // then flip the picture.
    fish->SetLocalScale({-1, 1, 1});
    fish->SetParent(b);
    EXPECT_EQ(fish->LocalScale().x, -1);
    EXPECT_EQ(fish->LocalScale().y, 1);
    EXPECT_NEAR(fish->LocalEulerAngles().z, 0, 1e-3);
    fish->SetLocalEulerAngles({0, 0, 0});
    EXPECT_NEAR(fish->LocalToWorld().a, -1, 1e-5);
    EXPECT_NEAR(fish->LocalToWorld().d, 1, 1e-5);
}

// A child destroyed itself goes even when moved out of its dying parent.
TEST(EngineEdges, DestroyedChildMovedOutOfADyingParentStillGoes) {
    EngineFixture f;
    Element* parent = f.Eng().World().CreateChild("Parent");
    Element* child = parent->CreateChild("Child");
    f.Eng().Destroy(parent);
    // The child has its own request besides its parent's. Moving it away cancels only what it
    // inherited, so this one still removes it.
    f.Eng().Destroy(child);
    child->SetParent(nullptr);
    f.Step();
    EXPECT_EQ(f.Eng().World().Find("Parent"), nullptr);
    EXPECT_EQ(f.Eng().World().Find("Child"), nullptr);
}

namespace {

// Holds a picture, as an image on screen does.
class PictureHolder : public engine::Component {
public:
    explicit PictureHolder(engine::TexturePtr t) : texture(std::move(t)) {}
    // Shared ownership: the texture lives at least as long as the element that shows it, so its
    // lifetime reveals whether a built scene is still held.
    engine::TexturePtr texture;
};

}  // namespace

// The neighbours form a line, A - B - C. Builds are counted per scene to see what is made ahead,
// and textures are watched to see what is released.
TEST(EngineRoad, ScenesTheRoadLeadsToAreReadyBeforeTheTapAndTheRestIsLetGo) {
    TempDir assets;
    std::filesystem::create_directories(assets.path / "Textures");
    for (const char* name : {"A", "B", "C"})
        std::ofstream(assets.path / "Textures" / (std::string(name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    engine::EngineConfig config;
    config.assetsRoot = assets.Str();
    EngineFixture f(config);
    std::map<std::string, int> builds;
    for (const char* name : {"A", "B", "C"}) {
        // The name is captured by value, because the builder runs long after the loop variable has
        // ended.
        f.Eng().Scenes().Register(name, [&f, &builds, name] {
            ++builds[name];
            std::vector<std::unique_ptr<Element>> roots;
            roots.push_back(std::make_unique<Element>(name));
            roots.back()->AddComponent<PictureHolder>(f.Eng().Res().LoadTexture(std::string("Textures/") + name));
            return roots;
        });
    }
    f.Eng().Scenes().SetNeighbours("A", {"B"});
    f.Eng().Scenes().SetNeighbours("B", {"A", "C"});
    f.Eng().Scenes().SetNeighbours("C", {"B"});

    f.Eng().LoadSceneNow("A");
    // Preloading does nothing until the new scene has run a frame, so building B cannot delay A's
    // first picture.
    f.Eng().RunPreloads();
    EXPECT_EQ(builds["B"], 0) << "nothing ahead of the scene's first frame";
    // Held weakly, so that the test does not itself keep the texture alive.
    std::weak_ptr<Texture> a = f.Eng().Res().LoadTexture("Textures/A");
    f.Step();
    f.Eng().RunPreloads();
    EXPECT_EQ(builds["B"], 1);
    std::weak_ptr<Texture> b = f.Eng().Res().LoadTexture("Textures/B");

    f.Eng().Scenes().Load("B");
    f.Step();
    EXPECT_EQ(f.Eng().World().Find("B")->GetComponent<PictureHolder>()->texture, b.lock())
        << "the picture made ahead is the one shown";
    // Several rounds, as preloading starts only after B's first frame and B leads to two scenes.
    for (int i = 0; i < 3; ++i) {
        f.Step();
        f.Eng().RunPreloads();
    }
    // One build was for showing A at the start, the other was made ahead because B leads back to
    // it.
    EXPECT_EQ(builds["A"], 2) << "Previous leads back: built ahead again once left";
    EXPECT_EQ(builds["C"], 1);
    EXPECT_FALSE(a.expired()) << "kept while B runs";

    f.Eng().Scenes().Load("C");
    for (int i = 0; i < 3; ++i) {
        f.Step();
        f.Eng().RunPreloads();
    }
    EXPECT_TRUE(a.expired()) << "neither C nor B leads to A";
    // C leads to B, so B's texture stays held although B is no longer shown.
    EXPECT_FALSE(b.expired());
}
