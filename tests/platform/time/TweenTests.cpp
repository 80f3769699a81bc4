/*
 * Starts tweens through the engine's TweenManager, steps the frames and checks the values written
 * to the element or graphic. A step is 1/60 s, so a tween of 1 s takes 60 steps. The handles are
 * read afterwards to tell completed tweens from killed ones, and Count shows that ended tweens
 * leave the manager. The easing curves are evaluated directly, with no engine.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ui/Graphic.h"

using namespace engine;

namespace {
struct TweenTest : ::testing::Test {
    EngineFixture f;
    Element* e = f.Eng().World().CreateChild("e");
    TweenManager& tweens = f.Eng().Tweens();
};
}  // namespace

TEST_F(TweenTest, LinearMoveReachesTargetAfterDurationAndCallsCompletionOnce) {
    int completed = 0;
    tweens.LocalMove(*e, {60, 0, 0}, 1.0f)->OnComplete([&] { ++completed; });
    f.Step(30);
    EXPECT_NEAR(e->LocalPosition().x, 30, 1e-3f);
    f.Step(30);
    EXPECT_EQ(e->LocalPosition().x, 60);
    EXPECT_EQ(completed, 1);
    f.Step(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, RelativeTargetIsFixedAtCreation) {
    e->SetLocalPosition({100, 0, 0});
    // The target is start plus offset at this moment: 100 - 50 = 50 and 0 + 10 = 10.
    tweens.LocalMove(*e, {-50, 10, 0}, 0.5f, {.relative = true});
    e->SetLocalPosition({0, 0, 0});  // moving it afterwards does not change where it goes
    f.StepSeconds(0.5f);
    EXPECT_EQ(e->LocalPosition(), (Vec3{50, 10, 0}));
}

TEST_F(TweenTest, OverlappingTweensBothWriteAndTheLastToEndDecides) {
    tweens.LocalMove(*e, {100, 0, 0}, 1.0f);
    tweens.LocalMove(*e, {-100, 0, 0}, 0.5f);
    f.StepSeconds(0.5f);
    // The shorter one has ended; the longer one keeps writing its own path from then on.
    f.Step();
    // 31 of 60 frames along a path from 0 to 100 is about 51.67; the shorter tween's end at -100
    // leaves no trace.
    EXPECT_NEAR(e->LocalPosition().x, 100 * 31 / 60.0f, 1e-3f);
    f.StepSeconds(0.5f);
    EXPECT_EQ(e->LocalPosition().x, 100);
}

TEST_F(TweenTest, AbsoluteRotationTurnsTheShortWayRelativeTurnsTheFullAngle) {
    e->SetLocalEulerAngles({0, 0, 330});
    tweens.LocalRotate(*e, {0, 0, 0}, 1.0f);
    f.Step(30);
    // From 330 to 0 the short way is +30 degrees, so half way is 345; interpolating the plain
    // numbers would give 165.
    EXPECT_NEAR(e->LocalEulerAngles().z, 345, 1e-3f);
    f.Step(30);
    EXPECT_EQ(e->LocalEulerAngles().z, 0);

    tweens.LocalRotate(*e, {0, 0, 360}, 1.0f, {.relative = true});
    f.Step(15);
    // A quarter of the full turn. Taken the short way, 360 degrees would be no turn at all.
    EXPECT_NEAR(e->LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsPausedOthersWait) {
    auto* g = e->AddComponent<Graphic>();
    g->SetColor({1, 1, 1, 0});
    f.Eng().Clock().timeScale = 0;
    auto fade = tweens.ColorTo(*g, {1, 1, 1, 0.6f}, 0.4f, {.unscaled = true});
    auto move = tweens.LocalScale(*e, {2, 2, 2}, 0.4f);
    f.StepSeconds(0.4f);
    EXPECT_TRUE(fade->IsComplete());
    EXPECT_FLOAT_EQ(g->GetColor().a, 0.6f);
    EXPECT_TRUE(move->IsRunning());
    EXPECT_EQ(e->LocalScale(), Vec3::One());
}

TEST_F(TweenTest, TweensOfDestroyedElementsAreKilledSilently) {
    Element* child = e->CreateChild("child");
    int completed = 0;
    auto t = tweens.LocalMove(*child, {10, 0, 0}, 1.0f);
    t->OnComplete([&] { ++completed; });
    f.Step();
    f.Eng().Destroy(e);
    f.Step();
    EXPECT_TRUE(t->IsKilled());
    EXPECT_EQ(tweens.Count(), 0u);
    f.Step(100);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ColourTweenEndsWithItsGraphic) {
    auto* g = e->AddComponent<Graphic>();
    auto fade = tweens.ColorTo(*g, Color::Clear(), 1.0f);
    f.Step();
    f.Eng().Destroy(g);
    // Longer than the fade's 60 frames, so it would have completed by now had it not been killed.
    f.Step(100);
    EXPECT_TRUE(fade->IsKilled());
    EXPECT_EQ(e->GetComponent<Graphic>(), nullptr);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack,
                      Ease::OutBounce}) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f);
        // Just before the end the curve has to be close to 1 already, which catches one that jumps
        // there at the last moment.
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1, 2e-3f);
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}
