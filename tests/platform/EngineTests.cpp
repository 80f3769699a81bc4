/*
 * Checks the order in which the engine runs component handlers and when its changes take effect.
 * Recorder components write each call to a shared log, and the tests compare that log with the
 * exact sequence expected after each step. Creating and switching elements acts at once, while
 * destroying them and loading scenes waits for the end of the frame. The log has to be declared
 * before the fixture, because tearing the engine down still writes to it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {
using Log = std::vector<std::string>;

ObjectTemplate TwoLevelTemplate(Log* log) {
    return ObjectTemplate("Prefabs/Test", [log] {
        auto root = std::make_unique<Element>("root");
        root->AddComponent<StepRecorder>("root", log);
        Element* child = root->CreateChild("child");
        child->AddComponent<StepRecorder>("child", log);
        Element* hidden = root->CreateChild("hidden");
        // The element is switched off before it gets its component, so the recorder is created but
        // not enabled: it logs Awake and no OnEnable.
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
    // Awake and OnEnable run as a pair for each element, parents before children, and not as two
    // passes over the tree.
    EXPECT_EQ(log, (Log{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable", "hidden:Awake"}));
    log.clear();
    f.Step();
    // Start is a full pass over the active elements before the first Update, so an Update can
    // count on the others having started.
    EXPECT_EQ(log, (Log{"root:Start", "child:Start", "root:Update", "child:Update"}));
    log.clear();

    root->Find("hidden")->SetActive(true);
    EXPECT_EQ(log, (Log{"hidden:OnEnable"}));
    log.clear();
    root->Find("child")->SetActive(false);
    EXPECT_EQ(log, (Log{"child:OnDisable"}));
    log.clear();
    f.Step();
    // Start was held back until the element's first active frame and is not repeated for root. The
    // child that was switched off gets no Update.
    EXPECT_EQ(log, (Log{"hidden:Start", "root:Update", "hidden:Update"}));
}

TEST(Engine, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroyForSubtree) {
    Log log;  // outlives the engine, whose teardown still logs
    EngineFixture f;
    Element* root = f.Eng().Instantiate(TwoLevelTemplate(&log));
    f.Step();
    log.clear();
    // The token expires with the element, so it can be asked about the element's life without
    // touching a pointer that may be dangling.
    auto token = root->LifeToken();
    f.Eng().Destroy(root);
    EXPECT_FALSE(token.expired());
    EXPECT_TRUE(log.empty());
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
    // Listening starts before the first load, so the change from no scene, with an empty name, to
    // A is reported too.
    f.Eng().Scenes().AddActiveSceneChangedListener(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });

    f.Eng().LoadSceneNow("A");
    Element* kept = f.Eng().World().CreateChild("kept");
    // Without this mark, the element would go together with scene A.
    kept->SetKeepAlive(true);
    kept->AddComponent<StepRecorder>("kept", &log);
    log.clear();

    f.Step();
    EXPECT_TRUE(ranToEnd);
    EXPECT_EQ(f.Eng().Scenes().ActiveSceneName(), "B");
    // The old scene is taken down completely before the new one wakes. B gets no Start in this
    // frame, and the kept element is neither disabled nor woken again.
    EXPECT_EQ(log, (Log{"a:Start", "kept:Start", "a:Update", "kept:Update", "a:OnDisable", "a:OnDestroy",
                        "b:Awake", "b:OnEnable"}));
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
    // The throwing call must not leave a request behind that a later frame would try to carry out.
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
    EXPECT_EQ(local->LocalPosition(), (Vec3{10, 20, 0}));
    // By default the template's position is relative to the parent: 100 + 10 = 110. With the flag
    // set, it is kept as a world position, so x stays 10 under the same parent.
    EXPECT_EQ(local->WorldPosition().x, 110);
    Element* world = f.Eng().Instantiate(placed, parent, true);
    EXPECT_EQ(world->WorldPosition().x, 10);
    // An unknown template path gives null, unlike an unknown scene, which throws.
    EXPECT_EQ(f.Eng().Instantiate("Prefabs/Unknown"), nullptr);
}

TEST(Engine, FrameClockCapsStallsAndScalesTime) {
    EngineFixture f;
    auto& clock = f.Eng().Clock();
    f.Eng().RunFrame(5.0f);
    // A stall of five seconds is cut to the clock's limit, so one long frame cannot make
    // everything jump.
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, clock.maxDeltaTime);
    clock.timeScale = 0;
    f.Eng().RunFrame(0.05f);
    // A time scale of 0 stops scaled time only. Unscaled time still moves by 0.05, and the frozen
    // frame is counted as well.
    EXPECT_EQ(clock.deltaTime, 0);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, 0.05f);
    EXPECT_EQ(clock.frameCount, 2u);
}
