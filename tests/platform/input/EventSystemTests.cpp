#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/PolygonMask.h"
#include "platform/ui/RectMask.h"

using namespace engine;

namespace {

// Every handler call as "element:Event", with the data it was given.
struct Journal {
    std::vector<std::string> lines;
    std::map<std::string, PointerEventData> lastData;
    void Note(const Element& e, const std::string& what, const PointerEventData& data) {
        lines.push_back(e.Name() + ":" + what);
        lastData[what] = data;
    }
};

class Presser : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    explicit Presser(Journal* j) : journal(j) {}
    void OnPointerDown(PointerEventData& e) override { journal->Note(Owner(), "Down", e); }
    void OnPointerUp(PointerEventData& e) override { journal->Note(Owner(), "Up", e); }
    Journal* journal;
};

class Clicker : public Component, public IPointerClickHandler {
public:
    explicit Clicker(Journal* j) : journal(j) {}
    void OnPointerClick(PointerEventData& e) override { journal->Note(Owner(), "Click", e); }
    Journal* journal;
};

class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit Dragger(Journal* j) : journal(j) {}
    void OnBeginDrag(PointerEventData& e) override { journal->Note(Owner(), "BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { journal->Note(Owner(), "Drag", e); }
    void OnEndDrag(PointerEventData& e) override { journal->Note(Owner(), "EndDrag", e); }
    Journal* journal;
};

// Destroys its own element on the press, as a popup that closes itself does.
class SelfDestroyingPresser : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    explicit SelfDestroyingPresser(Journal* j) : journal(j) {}
    void OnPointerDown(PointerEventData& e) override {
        journal->Note(Owner(), "Down", e);
        Engine::Get().Destroy(&Owner());
    }
    void OnPointerClick(PointerEventData& e) override { journal->Note(Owner(), "Click", e); }
    Journal* journal;
};

// Replaces the scene at once from a click, so that the clicked element is gone while the click
// is still being handed out.
class SceneLoadingClicker : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { Engine::Get().LoadSceneNow("Other"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        EventSystem::Install(fx.Eng());
        root = fx.Eng().World().CreateChild("Root");
    }
    Input& In() { return fx.Eng().GetService<Input>(); }
    EventSystem& Events() { return fx.Eng().GetService<EventSystem>(); }

    // An image centred on a world point; under a top-level element at the origin the local
    // position is the world position.
    Element* Box(Element* parent, const std::string& name, Vec2 center, Vec2 size) {
        Element* e = parent->CreateChild(name);
        e->SetSize(size);
        e->SetWorldPosition(Vec3(center));
        e->AddComponent<Image>();
        return e;
    }
    void Down(Vec2 p, int64_t id = 0) { In().Push(PointerDown{id, p}); fx.Step(); }
    void Move(Vec2 p, int64_t id = 0) { In().Push(PointerMove{id, p}); fx.Step(); }
    void Up(Vec2 p, int64_t id = 0) { In().Push(PointerUp{id, p}); fx.Step(); }
    std::string HitName(Vec2 p) {
        Element* e = Events().Raycast(p);
        return e ? e->Name() : "none";
    }

    EngineFixture fx;
    Element* root = nullptr;
    Journal journal;
};

using Lines = std::vector<std::string>;

TEST_F(EventSystemTest, RaycastFindsTheTopmostGraphicThatReceivesTouches) {
    Element* back = Box(root, "Back", {500, 500}, {400, 400});
    Box(back, "Child", {450, 500}, {100, 100});
    Box(root, "Front", {700, 500}, {200, 200});
    Element* glass = Box(root, "Glass", {300, 500}, {100, 100});
    glass->GetComponent<Image>()->SetReceivesTouches(false);
    Element* hidden = Box(root, "Hidden", {500, 300}, {100, 100});
    hidden->SetActive(false);
    Element* disabled = Box(root, "Disabled", {500, 700}, {100, 100});
    disabled->GetComponent<Image>()->SetEnabled(false);

    const struct { Vec2 point; const char* hit; } cases[] = {
        {{450, 500}, "Child"},    // a child is over its parent
        {{650, 500}, "Front"},    // a later sibling is over an earlier one
        {{300, 500}, "Back"},     // touches pass through a graphic that does not take them
        {{500, 300}, "Back"},     // and through inactive elements
        {{500, 680}, "Back"},     // and disabled graphics
        {{750, 500}, "Front"},
        {{1000, 1000}, "none"},
    };
    for (auto c : cases) EXPECT_EQ(HitName(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(EventSystemTest, CanvasWithHigherSortingOrderIsHitFirstWhateverItsPlaceInTheTree) {
    auto canvasWithBox = [&](const std::string& name, int order) {
        Element* top = fx.Eng().World().CreateChild(name);
        top->AddComponent<Canvas>()->SetSortingOrder(order);
        Element* box = top->CreateChild(name + "Box");
        box->Stretch();
        box->AddComponent<Image>();
        return top;
    };
    canvasWithBox("Over", 5);
    canvasWithBox("Under", 0);
    Box(root, "Loose", {100, 100}, {50, 50});  // a plain top-level element stands below order 0
    canvasWithBox("Below", -1);

    EXPECT_EQ(HitName({768, 1024}), "OverBox");
    fx.Eng().World().Find("Over")->GetComponent<Canvas>()->SetSortingOrder(-2);
    EXPECT_EQ(HitName({768, 1024}), "UnderBox");
    fx.Eng().World().Find("Under")->SetActive(false);
    EXPECT_EQ(HitName({100, 100}), "Loose");
    EXPECT_EQ(HitName({768, 1024}), "BelowBox");
}

TEST_F(EventSystemTest, MasksRejectHitsOutsideTheirShape) {
    Box(root, "Floor", {500, 500}, {1000, 1000});
    Element* window = Box(root, "Window", {500, 500}, {200, 200});
    window->AddComponent<RectMask>();
    Box(window, "Wide", {500, 500}, {600, 100});

    // A square turned by 45 degrees masks with a diamond.
    Element* turned = root->CreateChild("Turned");
    turned->SetSize({200, 200});
    turned->SetWorldPosition({500, 800, 0});
    turned->SetLocalEulerAngles({0, 0, 45});
    turned->AddComponent<PolygonMask>()->SetPoints({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
    Box(turned, "Inside", {500, 800}, {400, 400});

    const struct { Vec2 point; const char* hit; } cases[] = {
        {{550, 500}, "Wide"},   // inside the mask
        {{700, 500}, "Floor"},  // on the child but outside its parent's mask
        {{500, 930}, "Inside"}, // within the diamond's top corner (at 941)
        {{590, 890}, "Floor"},  // inside the unturned square, outside the diamond
    };
    for (auto c : cases) EXPECT_EQ(HitName(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(EventSystemTest, ClickUnlessADragBeganOrThePointerLeftTheClickTarget) {
    Element* list = Box(root, "List", {500, 500}, {600, 600});
    list->AddComponent<Dragger>(&journal);
    Element* entry = Box(list, "Entry", {500, 500}, {200, 200});
    entry->AddComponent<Presser>(&journal);
    entry->AddComponent<Clicker>(&journal);
    Element* label = Box(entry, "Label", {500, 500}, {50, 50});  // no handlers: the entry answers for it
    (void)label;
    Box(list, "Other", {700, 700}, {100, 100})->AddComponent<Clicker>(&journal);

    const struct { const char* name; Vec2 moveTo; Lines expected; } cases[] = {
        {"still", {500, 500}, {"Entry:Down", "Entry:Up", "Entry:Click"}},
        {"small move", {508, 506}, {"Entry:Down", "Entry:Up", "Entry:Click"}},
        {"exactly the threshold", {510, 500}, {"Entry:Down", "Entry:Up", "Entry:Click"}},
        // The list takes the drag; the entry's press ends when the drag begins.
        {"drag", {540, 500}, {"Entry:Down", "List:BeginDrag", "Entry:Up", "List:Drag", "List:EndDrag"}},
    };
    for (auto& c : cases) {
        journal.lines.clear();
        Down({500, 500});
        Move(c.moveTo);
        Up(c.moveTo);
        EXPECT_EQ(journal.lines, c.expected) << c.name;
    }

    // Released over another click target: the press still ends on the entry, nobody clicks.
    list->GetComponent<Dragger>()->SetEnabled(false);
    journal.lines.clear();
    Down({500, 500});
    Move({700, 700});
    Up({700, 700});
    EXPECT_EQ(journal.lines, (Lines{"Entry:Down", "Entry:Up"}));
}

TEST_F(EventSystemTest, DragOfThePressedElementRunsBeginDragEveryMoveAndEndAtRelease) {
    Element* handle = Box(root, "Handle", {500, 500}, {100, 100});
    handle->AddComponent<Presser>(&journal);
    handle->AddComponent<Dragger>(&journal);

    Down({500, 500});
    Move({500, 490});  // within the threshold: nothing yet
    Move({500, 470});
    Move({500, 400});
    Up({500, 400});
    EXPECT_EQ(journal.lines, (Lines{"Handle:Down", "Handle:BeginDrag", "Handle:Drag", "Handle:Drag", "Handle:Up",
                                    "Handle:EndDrag"}));
    const PointerEventData& drag = journal.lastData["Drag"];
    EXPECT_EQ(drag.position, Vec2(500, 400));
    EXPECT_EQ(drag.pressPosition, Vec2(500, 500));
    EXPECT_EQ(drag.delta, Vec2(0, -70));
    EXPECT_TRUE(drag.dragging);
    EXPECT_EQ(drag.pointerPress, handle);
    EXPECT_EQ(drag.pointerDrag, handle);
}

TEST_F(EventSystemTest, HitScreenPositionsAreZeroWhereNothingTakesTouches) {
    Element* sticker = Box(root, "Sticker", {300, 300}, {100, 100});
    sticker->AddComponent<Dragger>(&journal);

    Down({300, 300});
    Move({330, 300});
    EXPECT_EQ(journal.lastData["Drag"].currentHitScreenPosition, Vec2(330, 300));
    EXPECT_EQ(journal.lastData["Drag"].pressHitScreenPosition, Vec2(300, 300));
    Move({900, 900});  // over nothing
    EXPECT_EQ(journal.lastData["Drag"].currentHitScreenPosition, Vec2(0, 0));
    EXPECT_EQ(journal.lastData["Drag"].pressHitScreenPosition, Vec2(300, 300));
    Up({900, 900});
    EXPECT_EQ(journal.lastData["EndDrag"].currentHitScreenPosition, Vec2(0, 0));
}

TEST_F(EventSystemTest, PointerUpGoesToTheElementThatTookTheDown) {
    Element* a = Box(root, "A", {200, 200}, {100, 100});
    a->AddComponent<Presser>(&journal);
    Box(root, "B", {600, 200}, {100, 100})->AddComponent<Presser>(&journal);

    Down({200, 200});
    Move({600, 200});
    Up({600, 200});
    EXPECT_EQ(journal.lines, (Lines{"A:Down", "A:Up"}));
    EXPECT_EQ(journal.lastData["Up"].pointerPress, a);
    EXPECT_EQ(journal.lastData["Up"].currentHitScreenPosition, Vec2(600, 200));
}

TEST_F(EventSystemTest, FingersArePairedWithTheirOwnPresses) {
    Box(root, "Left", {200, 200}, {100, 100})->AddComponent<Clicker>(&journal);
    Box(root, "Right", {600, 200}, {100, 100})->AddComponent<Clicker>(&journal);

    In().Push(PointerDown{1, {200, 200}});
    In().Push(PointerDown{2, {600, 200}});
    fx.Step();
    In().Push(PointerMove{1, {600, 200}});  // finger 1 drifts onto the other element
    In().Push(PointerUp{2, {600, 200}});
    fx.Step();
    Up({600, 200}, 1);
    EXPECT_EQ(journal.lines, (Lines{"Right:Click"}));
    EXPECT_EQ(journal.lastData["Click"].pointerId, 2);
    EXPECT_FALSE(Events().IsPointerDown(1));
}

TEST_F(EventSystemTest, DisabledOrInactiveHandlersAreSkipped) {
    Element* outer = Box(root, "Outer", {500, 500}, {300, 300});
    outer->AddComponent<Clicker>(&journal);
    Element* inner = Box(outer, "Inner", {500, 500}, {100, 100});
    Clicker* innerClicker = inner->AddComponent<Clicker>(&journal);

    innerClicker->SetEnabled(false);
    Down({500, 500});
    Up({500, 500});
    EXPECT_EQ(journal.lines, (Lines{"Outer:Click"}));

    // Deactivated between press and release: the element that took the press is not called.
    innerClicker->SetEnabled(true);
    inner->AddComponent<Presser>(&journal);
    journal.lines.clear();
    Down({500, 500});
    inner->SetActive(false);
    Up({500, 500});
    EXPECT_EQ(journal.lines, (Lines{"Inner:Down"}));
}

TEST_F(EventSystemTest, HandlerMayDestroyItsElementOrReplaceTheScene) {
    Element* popup = Box(root, "Popup", {500, 500}, {100, 100});
    popup->AddComponent<SelfDestroyingPresser>(&journal);
    popup->AddComponent<Presser>(&journal);  // comes after the destroyer: must not be called
    Down({500, 500});
    Up({500, 500});
    fx.Step(2);
    EXPECT_EQ(journal.lines, (Lines{"Popup:Down"}));
    EXPECT_EQ(root->Find("Popup"), nullptr);

    fx.Eng().Scenes().Register("Other", [] { return std::vector<std::unique_ptr<Element>>{}; });
    Element* button = Box(root, "Button", {500, 500}, {100, 100});
    button->AddComponent<SceneLoadingClicker>();
    button->AddComponent<Clicker>(&journal);
    journal.lines.clear();
    Down({500, 500});
    Up({500, 500});
    fx.Step();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(fx.Eng().World().ChildCount(), 0u);
}

}  // namespace


// A panel at scale 0 (a popup before it grows) draws nothing and takes no taps.
TEST_F(EventSystemTest, ZeroScaleElementTakesNoTaps) {
    Element* play = Box(root, "Play", {200, 200}, {100, 100});
    int playClicks = 0;
    play->AddComponent<Button>()->AddListener([&] { ++playClicks; });
    Element* panel = root->CreateChild("Panel");
    panel->SetWorldPosition({768, 1024, 0});
    panel->SetSize({600, 400});
    Element* close = Box(panel, "Close", {900, 1150}, {80, 80});
    int closeClicks = 0;
    close->AddComponent<Button>()->AddListener([&] { ++closeClicks; });
    panel->SetLocalScale({0, 0, 0});

    EXPECT_EQ(HitName({200, 200}), "Play");
    Down({200, 200});
    Up({200, 200});
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(closeClicks, 0);
}

// A press whose release was lost (the game went to the background) ends without a click, and the
// next touch with the same finger id does not complete it.
TEST_F(EventSystemTest, LostReleaseEndsThePressWithoutAClick) {
    Element* next = Box(root, "Next", {200, 200}, {100, 100});
    int clicks = 0;
    next->AddComponent<Button>()->AddListener([&] { ++clicks; });
    Down({200, 200});
    In().Push(FocusChanged{false});
    In().Push(FocusChanged{true});
    fx.Step();
    EXPECT_FALSE(next->GetComponent<Button>()->IsPressed()) << "focus loss lets the button go";
    Down({1000, 1500});
    Up({1000, 1500});
    EXPECT_EQ(clicks, 0);
}

// Two fingers on one list: the first keeps driving it after the second has come and gone.
TEST_F(EventSystemTest, FirstFingerKeepsDrivingAScrollListWhenASecondComesAndGoes) {
    Element* view = Box(root, "View", {500, 500}, {400, 400});
    auto* list = view->AddComponent<ScrollList>();
    Element* content = view->CreateChild("Content");
    content->SetSize({400, 2000});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 200});
    list->SetContent(content);
    list->SetInertia(false);
    fx.Step();
    const float start = content->AnchoredPosition().y;
    Down({500, 400}, 1);
    Move({500, 450}, 1);
    Down({600, 400}, 2);
    Move({600, 450}, 2);
    Up({600, 450}, 2);
    const float before = content->AnchoredPosition().y;
    Move({500, 600}, 1);  // finger 1 still down, moves 150 px up
    EXPECT_NEAR(content->AnchoredPosition().y - before, 150, 1) << "start " << start;
}


namespace {
// A scene of three buttons, two of which lead on and so wait for the scene to settle.
std::vector<std::unique_ptr<Element>> ButtonScene(int* clicks) {
    std::vector<std::unique_ptr<Element>> roots;
    auto scene = std::make_unique<Element>("Scene");
    const struct { const char* name; Vec2 at; bool waits; } buttons[] = {
        {"Here", {200, 200}, true}, {"There", {600, 200}, true}, {"Plain", {400, 600}, false}};
    for (const auto& b : buttons) {
        Element* e = scene->CreateChild(b.name);
        e->SetSize({100, 100});
        e->SetLocalPosition(Vec3(b.at));
        e->AddComponent<Image>();
        auto* button = e->AddComponent<Button>();
        button->SetWaitsToSettle(b.waits);
        button->AddListener([clicks, name = std::string(b.name)] { clicks[name == "Here" ? 0 : name == "There" ? 1 : 2]++; });
    }
    roots.push_back(std::move(scene));
    return roots;
}
}  // namespace

// A control that leads on takes no press until the scene has been seen a while, and longer where
// the tap that brought the scene landed: the second tap of a double tap meant for the scene before.
TEST_F(EventSystemTest, ControlsThatLeadOnWaitForTheSceneToSettle) {
    int clicks[3] = {0, 0, 0};
    fx.Eng().Scenes().Register("Buttons", [&clicks] { return ButtonScene(clicks); });
    const struct { const char* name; Vec2 at; float after; bool taken; } cases[] = {
        {"Plain", {400, 600}, 0.1f, true},   {"There", {600, 200}, 0.3f, false}, {"There", {600, 200}, 0.6f, true},
        {"Here", {200, 200}, 0.6f, false},   {"Here", {200, 200}, 0.9f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.after) + " s");
        // The scene comes from a tap on a button of the scene before, at Here's spot.
        Element* leave = Box(fx.Eng().World().CreateChild("Before"), "Leave", {200, 200}, {100, 100});
        leave->AddComponent<Button>()->AddListener([] { Engine::Get().Scenes().Load("Buttons"); });
        Down({200, 200});
        Up({200, 200});
        ASSERT_NE(fx.Eng().World().Find("Scene"), nullptr);
        clicks[0] = clicks[1] = clicks[2] = 0;
        fx.StepSeconds(c.after - 2.0f / 60);
        Down(c.at);
        Up(c.at);
        const int taken = clicks[0] + clicks[1] + clicks[2];
        EXPECT_EQ(taken, c.taken ? 1 : 0);
        fx.Eng().World().Find("Scene")->SetName("Gone");
        fx.Eng().Destroy(fx.Eng().World().Find("Gone"));
        fx.Step();
    }
}
