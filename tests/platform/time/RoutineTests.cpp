/*
 * Checks when coroutines started on a component run, wait and end, by having them write to a log
 * that is compared after stepping the engine. StartRoutine runs a routine up to its first
 * suspension; later parts run inside f.Step, one frame of 1/60 s at a time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"

using namespace engine;

namespace {
class Runner : public Component {
public:
    std::vector<std::string> log;
    TweenHandle tween;

    Routine Seconds(float s) {
        log.push_back("begin");
        co_await WaitSeconds{s};
        log.push_back("after " + std::to_string(Engine::Get().Clock().frameCount));
    }
    // Waits after its third entry too, so it needs a third resumption, which logs nothing, before
    // it ends.
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(Engine::Get().Clock().frameCount));
            co_await WaitFrame{};
        }
    }
    Routine Immediate() {
        log.push_back("ran");
        co_return;
    }
    Routine AwaitTween() {
        tween = Engine::Get().Tweens().LocalMove(Owner(), {100, 0, 0}, 0.5f);
        co_await WaitTween{tween};
        log.push_back("tween done at " + std::to_string(Owner().LocalPosition().x));
    }
    // The wait moves the throw out of StartRoutine and into a later frame.
    Routine Throws() {
        co_await WaitFrame{};
        throw std::runtime_error("boom");
    }
};

struct RoutineTest : ::testing::Test {
    // Declared first because the initialisers of e and r use it.
    EngineFixture f;
    Element* e = f.Eng().World().CreateChild("e");
    Runner* r = e->AddComponent<Runner>();
};
}  // namespace

TEST_F(RoutineTest, NeverSuspendingRoutineCompletesInsideStart) {
    r->StartRoutine(r->Immediate());
    EXPECT_EQ(r->log, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(f.Eng().Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitSecondsUsesScaledTimeAndNeverResumesInTheSameFrame) {
    r->StartRoutine(r->Seconds(0.5f));  // before frame 1: 30 frames of 1/60 s are needed
    f.Step(29);
    EXPECT_EQ(r->log.size(), 1u);
    f.Step();
    EXPECT_EQ(r->log.back(), "after 30");

    r->log.clear();
    f.Eng().Clock().timeScale = 0;
    r->StartRoutine(r->Seconds(0.1f));
    f.Step(10);
    EXPECT_EQ(r->log.size(), 1u) << "paused time never reaches the wait";
    f.Eng().Clock().timeScale = 1;
    // The wait of 0.1 s is 6 frames of 1/60 s, counted from here since the 10 paused frames added
    // nothing.
    f.Step(6);
    EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(RoutineTest, WaitFrameResumesOncePerFrame) {
    r->StartRoutine(r->Frames());
    f.Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
}

TEST_F(RoutineTest, WaitTweenResumesAfterTheTweenCompletes) {
    r->StartRoutine(r->AwaitTween());
    // Frame 30 completes the tween, but that frame's routine pass is already over, so the log
    // entry comes with frame 31.
    f.StepSeconds(0.5f);
    EXPECT_TRUE(r->tween->IsComplete());
    EXPECT_TRUE(r->log.empty()) << "resumed in the routine pass after the tween pass that completed it";
    f.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"tween done at 100.000000"}));
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndDestructionOfTheirOwner) {
    r->StartRoutine(r->Frames());
    f.Step();
    e->SetActive(false);
    EXPECT_EQ(f.Eng().Routines().Count(), 0u);
    e->SetActive(true);
    f.Step(3);
    // Still "frame 0" and "frame 1": reactivating the element does not revive the ended routine.
    EXPECT_EQ(r->log.size(), 2u);

    r->StartRoutine(r->Frames());
    f.Eng().Destroy(e);
    f.Step();
    EXPECT_EQ(f.Eng().Routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionsReachTheFrameLoop) {
    r->StartRoutine(r->Throws());
    EXPECT_THROW(f.Step(), std::runtime_error);
    EXPECT_EQ(f.Eng().Routines().Count(), 0u);
    EXPECT_NO_THROW(f.Step());
}
