#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EngineFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/input/RotateGestureRecognizer.h"
#include "platform/input/ScaleGestureRecognizer.h"

using namespace engine;
using State = GestureRecognizer::State;

namespace {

// What one recognizer reported: each state with the value it carried at that moment.
struct Report {
    std::vector<State> states;
    // Pushed together with states, so values[i] belongs to states[i]: a ratio for scale, signed
    // radians for rotate.
    std::vector<float> values;
};

// Empty markers told apart by type alone. Draggable is the kind registered as letting touches
// pass, FancyDraggable shows that a derived type counts as its base, and Plain is a component of
// no registered kind.
class Draggable : public Component {};
class FancyDraggable : public Draggable {};
class Plain : public Component {};

class GestureTest : public ::testing::Test {
protected:
    // Members are built from top to bottom, so the engine exists before the manager is installed
    // on it, and the install has run before the Input service is looked up. Keep this order.
    EngineFixture fx;
    std::shared_ptr<GestureManager> gestures = GestureManager::Install(fx.Eng());
    Input& input = fx.Eng().GetService<Input>();
    std::shared_ptr<ScaleGestureRecognizer> scale = std::make_shared<ScaleGestureRecognizer>();
    std::shared_ptr<RotateGestureRecognizer> rotate = std::make_shared<RotateGestureRecognizer>();
    Report scaleReport;
    Report rotateReport;

    void SetUp() override {
        // The value is read inside the callback because it does not last: once a gesture has
        // ended, ScaleMultiplier is back at 1. The downcast holds because this listener is
        // attached to the scale recognizer alone.
        scale->StateUpdated().Add([this](GestureRecognizer& g) {
            scaleReport.states.push_back(g.GetState());
            scaleReport.values.push_back(static_cast<ScaleGestureRecognizer&>(g).ScaleMultiplier());
        });
        rotate->StateUpdated().Add([this](GestureRecognizer& g) {
            rotateReport.states.push_back(g.GetState());
            rotateReport.values.push_back(static_cast<RotateGestureRecognizer&>(g).RotationRadians());
        });
    }
    void AddBoth() {
        gestures->AddRecognizer(scale);
        gestures->AddRecognizer(rotate);
    }
    // Each call is one frame, as a finger reports once a frame.
    void Down(int64_t id, Vec2 p) { Send(PointerDown{id, p}); }
    void Move(int64_t id, Vec2 p) { Send(PointerMove{id, p}); }
    // The release carries the point (0, 0), not the finger's last place, so the expected lists
    // hold only if a release is not taken as a move. In the test of touches that lift early, such
    // a jump would stretch the pair from 204 to about 320 and begin a pinch.
    void Up(int64_t id) { Send(PointerUp{id, {}}); }
    void Send(InputEvent e) {
        input.Push(std::move(e));
        fx.Step();
    }
    // Finger 2 at the given angle and distance from finger 1, which rests at the centre.
    static Vec2 Around(float angle, float distance = 200) {
        // Angles grow from +x towards +y: angle 0 gives (700, 500) and pi / 2 gives (500, 700).
        // Finger 1 must be at (500, 500) for the angle to be that of the line between the fingers.
        return {500 + distance * std::cos(angle), 500 + distance * std::sin(angle)};
    }
};

TEST_F(GestureTest, ScaleMultiplierIsRatioToPreviousUpdate) {
    gestures->AddRecognizer(scale);
    Down(1, {100, 100});
    Down(2, {200, 100});   // distance 100
    Move(2, {250, 100});   // 150
    Move(1, {-50, 100});   // 300
    // The focus is the midpoint of the two fingers, here x = (-50 + 250) / 2 = 100.
    EXPECT_EQ(scale->FocusPoint(), Vec2(100, 100));
    EXPECT_EQ(scale->TouchCount(), 2);
    Up(2);
    EXPECT_EQ(scaleReport.states, (std::vector<State>{State::Began, State::Executing, State::Ended}));
    ASSERT_EQ(scaleReport.values.size(), 3u);
    EXPECT_FLOAT_EQ(scaleReport.values[0], 1.5f);
    EXPECT_FLOAT_EQ(scaleReport.values[1], 2.0f);
    // Ended is seen only by the listeners; by the time the frame is over the recognizer is ready
    // again and its multiplier is neutral.
    EXPECT_EQ(scale->GetState(), State::Possible);
    EXPECT_FLOAT_EQ(scale->ScaleMultiplier(), 1.0f);
}

// A start distance of 0 gives no ratio, so the first report is a neutral 1 and 30 becomes the
// base. The next move then gives 60 / 30 = 2.
TEST_F(GestureTest, ScaleFromFingersOnOnePointStartsAtOne) {
    gestures->AddRecognizer(scale);
    Down(1, {100, 100});
    Down(2, {100, 100});
    Move(2, {130, 100});
    Move(2, {160, 100});
    EXPECT_EQ(scaleReport.values, (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(GestureTest, ScaleStaysFiniteWhenFingersMeet) {
    // Fingers that pinch onto one point and open again: no sample is 0, infinite or undefined,
    // and together they still give the whole change.
    gestures->AddRecognizer(scale);
    Down(1, {100, 100});
    Down(2, {200, 100});
    Move(2, {100, 100});  // they meet
    // The gap is now about 0.001. Plain ratios would divide by zero on this step and give about
    // 50000 on the next one.
    Move(2, {100, 100.001f});
    Move(2, {150, 100});
    Move(1, {150, 100});  // they meet again, the other way
    Move(1, {50, 100});
    float product = 1;
    for (float v : scaleReport.values) {
        EXPECT_TRUE(std::isfinite(v) && v > 0) << v;
        product *= v;
    }
    // The fingers end at 50 and 150, 100 apart as they began, so the ratios must multiply to 1. A
    // change held back while the fingers touch therefore has to appear in a later sample.
    EXPECT_FLOAT_EQ(product, 1.0f);
}

TEST_F(GestureTest, RotationIsCounterClockwisePositiveAndWrapped) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        const char* name;
        Vec2 from, to;
        float expected;
    };
    // The last two cases cross the jump of atan2 at pi. From 3.0 to -3.0 the plain difference is
    // -6, but the short way round is 2 * pi - 6, about +0.28.
    const Case cases[] = {
        {"right to up is a quarter turn anticlockwise", {700, 500}, {500, 700}, pi / 2},
        {"right to down is a quarter turn clockwise", {700, 500}, {500, 300}, -pi / 2},
        {"across pi upwards", Around(3.0f), Around(-3.0f), 2 * pi - 6.0f},
        {"across pi downwards", Around(-3.0f), Around(3.0f), 6.0f - 2 * pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rotateReport = {};
        // The same recognizer is added again on each pass; the expected single Began and Ended
        // show that this does not make it report twice.
        gestures->AddRecognizer(rotate);
        Down(1, {500, 500});
        Down(2, c.from);
        Move(2, c.to);
        // Both fingers lift, so that the next case starts with a fresh pair and not with one left
        // over.
        Up(2);
        Up(1);
        ASSERT_EQ(rotateReport.states, (std::vector<State>{State::Began, State::Ended}));
        EXPECT_NEAR(rotateReport.values[0], c.expected, 1e-4);
    }
}

TEST_F(GestureTest, RotationDeltasAreSinceThePreviousUpdate) {
    gestures->AddRecognizer(rotate);
    Down(1, {500, 500});
    Down(2, Around(0));
    Move(2, Around(0.3f));
    Move(2, Around(0.5f));
    // Either finger can turn the line. Finger 2 stays near (675.5, 595.9), so the angle goes from
    // 0.5 to atan2(295.9, 175.5), about 1.035, a change of about 0.535.
    Move(1, {500, 300});  // finger 1 moves down: the line steepens
    ASSERT_EQ(rotateReport.states, (std::vector<State>{State::Began, State::Executing, State::Executing}));
    EXPECT_NEAR(rotateReport.values[0], 0.3f, 1e-4);
    EXPECT_NEAR(rotateReport.values[1], 0.2f, 1e-4);
    const Vec2 b = Around(0.5f);
    const float expected = std::atan2(b.y - 300, b.x - 500) - 0.5f;
    EXPECT_NEAR(rotateReport.values[2], expected, 1e-4);
}

// A pair that never began reports Failed once when a finger lifts. The distance grows only from
// 200 to 204 and the angle stays 0, so neither recognizer starts.
TEST_F(GestureTest, TouchesThatLiftBeforeTheThresholdFail) {
    AddBoth();
    Down(1, {100, 100});
    Down(2, {300, 100});
    Move(2, {304, 100});  // under both thresholds
    Up(1);
    EXPECT_EQ(scaleReport.states, std::vector<State>{State::Failed});
    EXPECT_EQ(rotateReport.states, std::vector<State>{State::Failed});
    EXPECT_EQ(scale->GetState(), State::Possible);

    // One finger alone is no gesture at all.
    scaleReport = {};
    // Finger 2 is still down from the first part and must go first, or finger 3 would form a pair
    // with it.
    Up(2);
    Down(3, {100, 100});
    Move(3, {400, 400});
    Up(3);
    EXPECT_TRUE(scaleReport.states.empty());
}

TEST_F(GestureTest, PairedRecognizersRunTogether) {
    AddBoth();
    scale->AllowSimultaneousExecution(*rotate);
    // Pairing was asked of scale only, yet rotate agrees: the permission works both ways.
    EXPECT_TRUE(rotate->CanExecuteSimultaneously(*scale));
    Down(1, {500, 500});
    Down(2, Around(0, 200));
    Move(2, Around(0, 300));     // pinch: scale begins
    Move(2, Around(0.4f, 300));  // twist: rotate begins too
    Move(2, Around(0.6f, 330));  // both move on
    Up(2);
    EXPECT_EQ(scaleReport.states,
              (std::vector<State>{State::Began, State::Executing, State::Executing, State::Ended}));
    EXPECT_EQ(rotateReport.states, (std::vector<State>{State::Began, State::Executing, State::Ended}));
    // The last move gives 330 / 300 = 1.1 and 0.6 - 0.4 = 0.2. The twist before it kept the
    // distance at 300, but scale still reported an Executing, which is why its last move is at
    // index 2 and rotate's at index 1.
    EXPECT_NEAR(scaleReport.values[2], 1.1f, 1e-4);
    EXPECT_NEAR(rotateReport.values[1], 0.2f, 1e-4);
}

TEST_F(GestureTest, UnpairedRecognizerIsBlockedUntilTheOtherEnds) {
    AddBoth();
    Down(1, {500, 500});
    Down(2, Around(0, 200));
    Move(2, Around(0, 300));
    Move(2, Around(0.6f, 300));
    Up(2);
    EXPECT_EQ(scaleReport.states, (std::vector<State>{State::Began, State::Executing, State::Ended}));
    // The twist of 0.6 would be enough to begin, but scale is already running. Rotate waits
    // without a report and fails when the pair breaks up.
    EXPECT_EQ(rotateReport.states, std::vector<State>{State::Failed});

    // The next pair of fingers is free to twist.
    rotateReport = {};
    // Finger 1 still rests at the centre, so finger 3 makes a new pair with it. The distance stays
    // 200, which keeps scale from beginning first and blocking rotate again.
    Down(3, Around(0, 200));
    Move(3, Around(0.6f, 200));
    EXPECT_EQ(rotateReport.states, std::vector<State>{State::Began});
}

TEST_F(GestureTest, OnlyExactlyTwoVisibleTouchesBegin) {
    gestures->AddRecognizer(scale);
    Down(1, {100, 100});
    Down(2, {200, 100});
    Down(3, {900, 900});
    Move(2, {400, 100});
    EXPECT_TRUE(scaleReport.states.empty());
    Up(3);  // back to two: the pinch made meanwhile counts
    // The pair's start distance of 100 survives the third finger's visit, so the first report
    // carries the whole change, 300 / 100 = 3.
    ASSERT_EQ(scaleReport.states, std::vector<State>{State::Began});
    EXPECT_FLOAT_EQ(scaleReport.values[0], 3.0f);
    Down(4, {900, 900});  // a third finger does not disturb a running gesture
    Move(4, {950, 900});
    Move(2, {700, 100});
    EXPECT_EQ(scaleReport.states, (std::vector<State>{State::Began, State::Executing}));
    // Finger 4 added no report and did not shift the base: 600 / 300 = 2.
    EXPECT_FLOAT_EQ(scaleReport.values[1], 2.0f);
}

TEST_F(GestureTest, RemovalAndResetMidGestureCancel) {
    AddBoth();
    scale->AllowSimultaneousExecution(*rotate);
    Down(1, {500, 500});
    Down(2, Around(0, 200));
    // One move passes both thresholds, 200 to 300 in distance and 0 to 0.3 in angle, so both run
    // before they are stopped.
    Move(2, Around(0.3f, 300));
    ASSERT_TRUE(scale->IsRunning() && rotate->IsRunning());

    gestures->RemoveRecognizer(*rotate);
    scale->Reset();
    // Counted after the removal, so the Cancelled it caused is included and any later report would
    // show as a difference.
    const size_t rotateReported = rotateReport.states.size();
    EXPECT_EQ(rotateReport.states.back(), State::Cancelled);
    EXPECT_EQ(scaleReport.states.back(), State::Cancelled);
    EXPECT_FALSE(gestures->HasRecognizer(*rotate));

    // The fingers that stay down do not restart the reset gesture; a new pair does.
    const size_t reported = scaleReport.states.size();
    Move(2, Around(0.3f, 500));
    // Lifting a finger of the cancelled pair must be silent too, with no second ending such as
    // Failed or Ended.
    Up(2);
    EXPECT_EQ(scaleReport.states.size(), reported);
    Down(3, Around(0, 100));
    Move(3, Around(0, 300));
    EXPECT_EQ(scaleReport.states.back(), State::Began);
    EXPECT_EQ(rotateReport.states.size(), rotateReported);
}

TEST_F(GestureTest, RecognizersCanBeRemovedAndAddedFromCallbacks) {
    AddBoth();
    scale->AllowSimultaneousExecution(*rotate);
    auto late = std::make_shared<ScaleGestureRecognizer>();
    int lateUpdates = 0;
    late->StateUpdated().Add([&](GestureRecognizer&) { ++lateUpdates; });
    // The owner lets go of everything while the gesture is being handed out, as a scene that
    // ends from a gesture does.
    scale->StateUpdated().Add([&](GestureRecognizer& g) {
        // Removing g below reports Cancelled and so enters this callback again; the check makes
        // that inner call return at once.
        if (g.GetState() != State::Executing) return;
        gestures->RemoveRecognizer(*rotate);
        gestures->RemoveRecognizer(g);
        gestures->AddRecognizer(late);
        EXPECT_FALSE(gestures->HasRecognizer(g));
        // Drops the fixture's pointers while the recognizer is still calling its listeners, so
        // whoever hands out the event must hold the object until the call returns. Later lines
        // must not use scale or rotate.
        scale.reset();
        rotate.reset();
    });
    Down(1, {500, 500});
    Down(2, Around(0, 200));
    Move(2, Around(0.3f, 300));  // both begin
    Move(2, Around(0.5f, 350));  // scale executes first and removes both
    EXPECT_EQ(rotateReport.states, (std::vector<State>{State::Began, State::Cancelled}));
    // The fixture's own listener was added first, so it records Executing before the removal in
    // the second listener adds Cancelled.
    EXPECT_EQ(scaleReport.states, (std::vector<State>{State::Began, State::Executing, State::Cancelled}));
    EXPECT_EQ(gestures->RecognizerCount(), 1u);
    EXPECT_EQ(lateUpdates, 0);  // added after the event was handed out
    Move(2, Around(0.5f, 400));
    Up(2);
    EXPECT_EQ(lateUpdates, 0);  // the fingers were down before it came
}

class GestureHitTest : public GestureTest {
protected:
    // The base fixture is built first, so its engine is ready for these initializers.
    Element* world = &fx.Eng().World();
    Element* button = world->CreateChild("Button");
    Element* sticker = world->CreateChild("Sticker");

    void SetUp() override {
        // The base must run first to attach the report listeners; without it the reports would
        // stay empty and the checks for no gesture would pass for nothing.
        GestureTest::SetUp();
        button->AddComponent<Plain>();
        sticker->AddComponent<Plain>();
        sticker->AddComponent<Draggable>();
        gestures->AddPassThroughType<Draggable>();
        // Left half of the screen is the button, right half the sticker, the top nothing.
        gestures->SetHitTest([this](Vec2 p) -> Element* {
            // A null hit means nothing is under the finger, and such a touch stays visible to the
            // recognizers.
            if (p.y > 1000) return nullptr;
            return p.x < 500 ? button : sticker;
        });
        gestures->AddRecognizer(scale);
    }
};

TEST_F(GestureHitTest, FingerOnBlockingElementIsHiddenUntilItLifts) {
    Down(1, {100, 100});  // on the button
    Down(2, {600, 100});
    // What counts is the element under the finger when it landed, so finger 1 stays hidden and
    // finger 2 has no partner.
    Move(1, {700, 100});  // over the sticker now, still the button's
    Move(2, {900, 100});
    EXPECT_TRUE(scaleReport.states.empty());
    EXPECT_TRUE(gestures->IsHidden(1));
    EXPECT_EQ(gestures->VisibleTouches().size(), 1u);

    Up(1);
    Down(3, {600, 1500});  // on nothing
    Move(3, {600, 1800});
    // Fingers 2 and 3 now form the visible pair, and their distance grows from about 1432 to 1726.
    EXPECT_EQ(scaleReport.states, std::vector<State>{State::Began});
}

TEST_F(GestureHitTest, PassThroughKinds) {
    Element* stickerPart = sticker->CreateChild("Shine");
    Element* fancy = world->CreateChild("Fancy");
    fancy->AddComponent<FancyDraggable>();
    EXPECT_TRUE(gestures->LetsTouchesPass(*sticker));
    EXPECT_TRUE(gestures->LetsTouchesPass(*stickerPart));  // the drag would bubble up to the sticker
    EXPECT_TRUE(gestures->LetsTouchesPass(*fancy));
    EXPECT_FALSE(gestures->LetsTouchesPass(*button));

    // Two owners of the kind: it passes until both have removed it.
    gestures->AddPassThroughType<Draggable>();
    // Registrations are counted: one from SetUp and one from here make two, so the first removal
    // leaves one and the second leaves none.
    gestures->RemovePassThroughType<Draggable>();
    EXPECT_TRUE(gestures->LetsTouchesPass(*sticker));
    gestures->RemovePassThroughType<Draggable>();
    EXPECT_FALSE(gestures->IsPassThroughType<Draggable>());
    EXPECT_FALSE(gestures->LetsTouchesPass(*sticker));

    Down(1, {600, 100});
    Down(2, {700, 100});
    Move(2, {900, 100});
    // With the kind gone the sticker blocks like the button, so both fingers are hidden although
    // their distance triples from 100 to 300.
    EXPECT_TRUE(scaleReport.states.empty());
}

TEST_F(GestureHitTest, WheelPlaysAPinchOrATwistAtTheMouse) {
    gestures->AddRecognizer(rotate);
    scale->AllowSimultaneousExecution(*rotate);
    const std::vector<State> played{State::Began, State::Executing, State::Ended};
    const std::vector<State> failed{State::Failed};

    // The whole gesture is played within this one step, and its touches are gone again by the end.
    // Two notches give 1.1 * 1.1 = 1.21.
    Send(MouseWheel{{600, 100}, 2, false});  // over the sticker
    EXPECT_EQ(scaleReport.states, played);
    ASSERT_EQ(scaleReport.values.size(), 3u);
    EXPECT_NEAR(scaleReport.values[1], 1.21f, 1e-4) << "two notches, 1.1 each";
    EXPECT_EQ(rotateReport.states, failed) << "a pinch does not turn";
    EXPECT_EQ(scale->FocusPoint(), Vec2(600, 100));
    EXPECT_TRUE(gestures->VisibleTouches().empty());

    scaleReport = {};
    rotateReport = {};
    Send(MouseWheel{{600, 1500}, -1, true});  // over nothing
    EXPECT_EQ(rotateReport.states, played);
    ASSERT_EQ(rotateReport.values.size(), 3u);
    // The last flag of the wheel event picks the twist; one notch is pi / 12, or 15 degrees, and
    // its sign gives the direction.
    EXPECT_NEAR(rotateReport.values[1], -std::numbers::pi_v<float> / 12, 1e-4) << "clockwise for a notch down";
    EXPECT_EQ(scaleReport.states, failed);
    scaleReport = {};
    Send(MouseWheel{{600, 100}, -1, false});
    ASSERT_EQ(scaleReport.values.size(), 3u);
    EXPECT_NEAR(scaleReport.values[1], 1 / 1.1f, 1e-4);

    // Over the button, or with a finger down, the wheel does nothing, as fingers there would not.
    scaleReport = {};
    Send(MouseWheel{{100, 100}, 1, false});
    Down(1, {600, 1500});
    // The sticker would let this pinch through, so only finger 1, still down, can be holding it
    // back.
    Send(MouseWheel{{600, 100}, 1, false});
    EXPECT_TRUE(scaleReport.states.empty());
}

TEST(GestureInstall, ReusesServicesAndAppliesInputOnce) {
    EngineFixture fx;
    Input* input = &Input::Install(fx.Eng());
    auto gestures = GestureManager::Install(fx.Eng());
    // A second install hands back the running manager, and the one for Input below does the same,
    // so pointers taken earlier stay the ones in use.
    EXPECT_EQ(GestureManager::Install(fx.Eng()), gestures);
    EXPECT_EQ(fx.Eng().FindService<GestureManager>(), gestures.get());
    EXPECT_EQ(&Input::Install(fx.Eng()), input);

    input->Push(KeyDown{Key::Back});
    input->Push(PointerDown{1, {10, 10}});
    fx.Step();
    EXPECT_TRUE(input->BackKeyDown());
    EXPECT_EQ(gestures->VisibleTouches().size(), 1u);
}

// Installs the manager before the event system; the key press and the single touch must come
// through one step in this order as well.
TEST(GestureInstall, InputIsAppliedOnceWhenTheEventSystemComesLater) {
    EngineFixture fx;
    auto gestures = GestureManager::Install(fx.Eng());
    EventSystem::Install(fx.Eng());
    Input& input = fx.Eng().GetService<Input>();
    input.Push(KeyDown{Key::Back});
    input.Push(PointerDown{1, {10, 10}});
    fx.Step();
    EXPECT_TRUE(input.BackKeyDown());
    EXPECT_EQ(gestures->VisibleTouches().size(), 1u);
}

TEST(GestureInstall, HitTestIsTheEventSystemsRaycast) {
    EngineFixture fx;
    EventSystem::Install(fx.Eng());
    auto gestures = GestureManager::Install(fx.Eng());
    gestures->AddPassThroughType<Draggable>();
    auto box = [&](const char* name, Vec2 centre) {
        Element* e = fx.Eng().World().CreateChild(name);
        e->SetSize({400, 400});
        e->SetWorldPosition(Vec3(centre));
        // The image is what makes the element hittable by a raycast; the size alone would not.
        e->AddComponent<Image>();
        return e;
    };
    box("Button", {200, 500});
    box("Sticker", {700, 500})->AddComponent<Draggable>();
    Input& input = fx.Eng().GetService<Input>();
    input.Push(PointerDown{1, {200, 500}});
    input.Push(PointerDown{2, {700, 500}});
    // The boxes reach from y 300 to 700, so this finger hits nothing and stays visible. Finger 1
    // is hidden by a box without a pass-through component, and finger 2 is let through by its
    // Draggable.
    input.Push(PointerDown{3, {700, 1500}});
    fx.Step();
    EXPECT_TRUE(gestures->IsHidden(1));
    EXPECT_FALSE(gestures->IsHidden(2));
    EXPECT_FALSE(gestures->IsHidden(3));
}

}  // namespace

// A finger that went down on the scene before drives no gesture of the new one until it lifts: a
// second finger after the change is alone, and the pair pinches nothing.
TEST_F(GestureTest, AFingerHeldAcrossASceneChangeDrivesNoGesture) {
    fx.Eng().Scenes().Register("Next", [] { return std::vector<std::unique_ptr<Element>>{}; });
    AddBoth();
    Down(1, {400, 500});
    fx.Eng().Scenes().Load("Next");
    fx.Step();
    Down(2, {600, 500});
    for (int i = 1; i <= 5; ++i) {
        Move(1, {400.0f - 20 * i, 500});
        Move(2, {600.0f + 20 * i, 500});
    }
    EXPECT_TRUE(scaleReport.states.empty());
    Up(1);
    Down(1, {400, 500});
    for (int i = 1; i <= 5; ++i) Move(1, {400.0f - 20 * i, 500});
    EXPECT_FALSE(scaleReport.states.empty()) << "once lifted and down again, it counts";
}

// Fingers beside the game's area of a wide window pinch as fingers on the game do, even where the
// game's own hit test would give them to a control; the pointer-event system presses nothing there.
TEST_F(GestureTest, FingersBesideTheGameAreaPinch) {
    EventSystem::Install(fx.Eng());
    Element* control = fx.Eng().World().CreateChild("Control");
    control->AddComponent<Plain>();
    gestures->SetHitTest([control](Vec2) { return control; });
    gestures->AddRecognizer(scale);
    Send(PointerDown{1, {-300, 500}, true});
    Send(PointerDown{2, {-100, 500}, true});
    for (int i = 1; i <= 5; ++i) {
        Move(1, {-300.0f - 20 * i, 500});
        Move(2, {-100.0f + 20 * i, 500});
    }
    ASSERT_FALSE(scaleReport.states.empty());
    EXPECT_EQ(scaleReport.states.back(), State::Executing);
    EXPECT_FALSE(fx.Eng().GetService<EventSystem>().IsPointerDown(1));
    Up(1);
    Up(2);
    Down(3, {500, 500});
    EXPECT_TRUE(gestures->IsHidden(3)) << "a finger on the control is the control's";
}

// Held under a picture that covers the game, no finger drives a gesture, beside the game neither,
// and a pinch under way stops; let go, fingers that land afresh pinch again.
TEST_F(GestureTest, HeldNothingPinchesUntilLetGo) {
    gestures->AddRecognizer(scale);
    auto pinch = [&](int64_t a, int64_t b, bool beside) {
        Send(PointerDown{a, {300, 500}, beside});
        Send(PointerDown{b, {500, 500}, beside});
        for (int i = 1; i <= 5; ++i) {
            Move(a, {300.0f - 20 * i, 500});
            Move(b, {500.0f + 20 * i, 500});
        }
    };
    pinch(1, 2, false);
    ASSERT_FALSE(scaleReport.states.empty());
    gestures->SetHeld(true);
    EXPECT_TRUE(gestures->VisibleTouches().empty()) << "the pinch under way is let go";
    Up(1);
    Up(2);
    scaleReport = {};
    pinch(3, 4, true);
    Up(3);
    Up(4);
    Send(MouseWheel{{500, 500}, 1, false});
    EXPECT_TRUE(scaleReport.states.empty());

    gestures->SetHeld(false);
    pinch(5, 6, true);
    EXPECT_FALSE(scaleReport.states.empty());
}
