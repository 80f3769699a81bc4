/*
 * Drives the cleaning minigame through a simulated game: each test loads the scene, presses or
 * drags the water hose, steps frames and reads the controller's elements, the audio log and the
 * current scene. The filling lives in a static string that must be set before the scene loads,
 * since the splashes take their colours from it. Expected values are counted in frames of a
 * sixtieth of a second, and the frame of a press already sprays, so a press plus four steps is
 * five frames of cleaning. The last test builds its own game for each screen profile to check the
 * layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameHarness.h"
#include "ScreenGeometry.h"
#include "minigames/CleaningMinigameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextureImage.h"
#include "support/AudioManager.h"
#include "support/ConstantTranslation.h"

using namespace kivo;
using engine::Color;
using engine::Element;
using engine::Vec2;

namespace {
const std::string hosePath = "Canvas/SprayArea/Hose/WaterHose";
const std::string bottomBar = "Canvas/SafeArea/BottomBar/";
const std::string topBar = "Canvas/SafeArea/TopBar/";
// Red, blue, red: two colours.
const std::string redBlueRed = R"(["[1,0,0,1]","[0,0,1,1]","[1,0,0,1]"])";

struct Cleaning : ::testing::Test {
    GameHarness game;
    CleaningMinigameController* ctrl = nullptr;

    void SetUp() override {
        for (const char* scene : {"FlavorFill", "Decorate"})
            if (!game.Eng().Scenes().Contains(scene))
                game.Eng().Scenes().Register(scene, [] { return std::vector<std::unique_ptr<Element>>{}; });
        Enter(redBlueRed);
    }
    // Can be called again within a test for a fresh visit. It replaces ctrl, so splashes and other
    // elements fetched before the call belong to the earlier visit and must be fetched again.
    void Enter(const std::string& filling) {
        KivoRoot::lastFillingJson = filling;
        game.Load("CleaningMinigame");
        game.Step();
        ctrl = game.Find("CleaningMinigame")->GetComponent<CleaningMinigameController>();
    }
    const Element& Canvas() { return ctrl->mainCanvas->Owner(); }
    // Leaves out children already marked for destruction, so a cleaned splash drops out of the
    // count in the same frame, even while it is still in the child list.
    std::vector<Element*> Splashes() {
        std::vector<Element*> out;
        for (auto& child : ctrl->dirtRootTrans->Children())
            if (!child->IsPendingDestroy()) out.push_back(child.get());
        return out;
    }
    static engine::TextureImage* Image(Element* splash) {
        return splash->GetComponent<engine::TextureImage>();
    }
    // Goes from the hose's own space through world space to canvas space. It is worked out anew on
    // each call because the hose moves while it is held.
    Vec2 SprayPoint() {
        const Element& hose = ctrl->waterHoseImage->Owner();
        return Canvas().InverseTransformPoint(
            hose.TransformPoint(CleaningMinigameController::sprayPoint.XY()));
    }
    // Stops the splash and puts it, at the given size, with its centre on a canvas point.
    void Place(Element* splash, Vec2 canvasPoint, Vec2 size = {200, 100}) {
        // Without this the splash would go on falling 200 units a second, over 3 a frame, and
        // drift away from the point under test.
        splash->GetComponent<ConstantTranslation>()->rate = 0;
        splash->SetSize(size);
        splash->SetWorldPosition(engine::Vec3(Canvas().TransformPoint(canvasPoint)));
    }
    // Every splash still and far from the spray point, but the first `near` of them.
    void ParkAllBut(size_t near) {
        // At the default size of 200 by 100, the offset leaves the nearest edges 500 units to the
        // side and 850 below the spray point, so parked splashes are never hit.
        auto splashes = Splashes();
        for (size_t i = near; i < splashes.size(); ++i) Place(splashes[i], SprayPoint() + Vec2{600, -900});
    }
    void Spray() { game.Input().Press(hosePath); }
    void StopSpray() { game.Input().Release(); }
    size_t Plays(const std::string& clip) {
        size_t n = 0;
        // Adds one for each log entry with this clip. Music starts are logged as well as single
        // sounds, and entries count from the last ClearLog.
        for (const auto& play : game.Audio().Log()) n += play.clipName == "Audio/" + clip;
        return n;
    }
    // Asks for both the clip and a running source, since a clip name alone does not show that
    // anything is heard.
    bool MusicPlaying(const std::string& clip) {
        auto* audio = AudioManager::instance();
        return audio->musicClipName() == clip && audio->musicSource()->IsPlaying();
    }
};
}  // namespace

TEST_F(Cleaning, TheSuperSprayerIsSetUpAtCreation) {
    // Alpha lost per second under the water. At 60 frames a second a hit costs 8 / 60, about
    // 0.133, and the alpha values expected below rest on this.
    EXPECT_FLOAT_EQ(ctrl->cleaningRate, 8);
    const auto& tex = ctrl->superSprayerHoseTex;
    ASSERT_TRUE(tex);
    EXPECT_EQ(ctrl->waterHoseImage->GetTexture(), tex);
    EXPECT_EQ(ctrl->waterHoseImage->Owner().Size(), (Vec2{float(tex->Width()), float(tex->Height())}));
    EXPECT_FLOAT_EQ(ctrl->superSprayRootTrans->LocalPosition().x - ctrl->sprayRootTrans->LocalPosition().x,
                    80);
    EXPECT_FALSE(ctrl->sprayRootTrans->ActiveInHierarchy());
    EXPECT_FALSE(ctrl->superSprayRootTrans->ActiveInHierarchy());
    EXPECT_FALSE(ctrl->nextBtn->Owner().ActiveInHierarchy());
}

TEST_F(Cleaning, EveryVisitMakesTenSplashesInTheDrinksColoursInsideTheirBand) {
    using Colours = std::set<std::vector<float>>;
    // The first filling repeats red, so three entries give two colours. The second checks that an
    // alpha below 1 reaches the splash unchanged.
    const struct {
        std::string filling;
        Colours colours;
    } visits[] = {
        {redBlueRed, {{1, 0, 0, 1}, {0, 0, 1, 1}}},
        {R"(["[0,1,0,0.5]"])", {{0, 1, 0, 0.5f}}},  // after Previous and a new fill
    };
    for (const auto& visit : visits) {
        Enter(visit.filling);
        const Vec2 area = ctrl->dirtRootTrans->Size();
        const auto splashes = Splashes();
        ASSERT_EQ(splashes.size(), 10u);
        Colours seen;
        for (Element* s : splashes) {
            const Color c = Image(s)->GetColor();
            seen.insert({c.r, c.g, c.b, c.a});
            const auto& tex = Image(s)->GetTexture();
            ASSERT_TRUE(tex);
            EXPECT_NE(std::find(ctrl->dirtTexList.begin(), ctrl->dirtTexList.end(), tex),
                      ctrl->dirtTexList.end());
            EXPECT_EQ(s->Size(), (Vec2{float(tex->Width()), float(tex->Height())}));
            // One frame of falling has passed since they were placed.
            const engine::Vec3 p = s->LocalPosition();
            // The splashes keep 50 units inside a band as wide as the area and twice its height,
            // from -area.y to area.y. Only the lower limit allows for the one frame of falling,
            // 200 / 60 or about 3.33 units, because falling cannot carry a splash past the upper
            // one.
            EXPECT_GE(p.x, 50 - area.x / 2);
            EXPECT_LE(p.x, area.x / 2 - 50);
            EXPECT_GE(p.y, 50 - area.y - 200.0f / 60 - 0.01f);
            EXPECT_LE(p.y, area.y - 50);
            auto* motion = s->GetComponent<ConstantTranslation>();
            EXPECT_EQ(motion->axis, (engine::Vec3{0, -1, 0}));
            EXPECT_EQ(motion->rate, 200);
            // The wrap distance equals the band's full height, from -area.y to area.y. The other
            // two axes must not wrap.
            EXPECT_EQ(motion->wrapAroundVector3, (engine::Vec3{ConstantTranslation::neverWrap, 2 * area.y,
                                                               ConstantTranslation::neverWrap}));
        }
        // Set equality works both ways: no splash has a colour from outside the drink, and each of
        // the drink's colours is on at least one of the ten.
        EXPECT_EQ(seen, visit.colours);
    }
}

TEST_F(Cleaning, ASplashThatFallsOutOfTheBandComesBackAtTheTopWithTheSameX) {
    Element* s = Splashes()[0];
    const float h = ctrl->dirtRootTrans->Size().y;
    // One unit above the lower edge, so a single frame of 3.33 units carries it across. It must
    // land exactly on h: the 2.33 units of overshoot are dropped, not carried over to the top.
    s->SetLocalPosition({123, -h + 1, 0});
    game.Step();
    EXPECT_EQ(s->LocalPosition(), (engine::Vec3{123, h, 0}));
}

TEST_F(Cleaning, AnOpaqueSplashUnderTheSprayIsGoneAfterATenthOfASecond) {
    ParkAllBut(1);
    Element* target = Splashes()[0];
    Place(target, SprayPoint());
    const Color before = Image(target)->GetColor();
    Spray();  // the press frame sprays already
    game.Step(4);
    ASSERT_EQ(Splashes().size(), 10u);
    const Color faded = Image(target)->GetColor();
    // Five frames, the press and four steps, leave 1 - 5 * 0.133 = 0.333. Only alpha may change,
    // so the colour parts are compared exactly.
    EXPECT_NEAR(faded.a, 1 - 5 * 8.0f / 60, 1e-4f);
    EXPECT_EQ((std::vector<float>{faded.r, faded.g, faded.b}),
              (std::vector<float>{before.r, before.g, before.b}));
    // Seven frames would leave 1 - 7 * 0.133 = 0.067. The splash must be gone by then, so it is
    // removed while a trace of alpha is left, not only at zero.
    game.Step(2);
    EXPECT_EQ(Splashes().size(), 9u);
}

TEST_F(Cleaning, AFaintSplashGoesOnTheFirstHitAndOverlappingSplashesFadeTogether) {
    ParkAllBut(3);
    auto splashes = Splashes();
    // The three offsets differ but stay within half a splash, 100 across and 50 up or down, so all
    // three rectangles contain the spray point.
    Place(splashes[0], SprayPoint() + Vec2{30, 10});
    Place(splashes[1], SprayPoint() - Vec2{40, 20});
    Place(splashes[2], SprayPoint() + Vec2{-20, 5});
    // One hit takes 0.2 down to 0.067, which is low enough for removal. Its element is not read
    // again after the press.
    Image(splashes[2])->SetColor(Image(splashes[2])->GetColor().WithAlpha(0.2f));
    Spray();
    EXPECT_EQ(Splashes().size(), 9u) << "the faint one is gone at once";
    // Three frames in all, so the two opaque splashes stand at 1 - 3 * 0.133 = 0.6. Each loses the
    // full amount; overlapping does not share it out.
    game.Step(2);
    for (Element* s : {splashes[0], splashes[1]})
        EXPECT_NEAR(Image(s)->GetColor().a, 1 - 3 * 8.0f / 60, 1e-4f);
    EXPECT_EQ(Image(splashes[3])->GetColor().a, 1) << "a splash away from the water keeps its dirt";
}

TEST_F(Cleaning, TheHitRectangleTakesItsLeftAndBottomEdgesButNotItsRightAndTop) {
    const struct {
        const char* edge;
        // Where the splash's centre lies as seen from the spray point. With a size of 200 by 100,
        // {100, 0} puts the left edge exactly on the point and {0, -50} puts the top edge there.
        Vec2 centreFromPoint;
        bool cleaned;
    } cases[] = {
        {"left", {100, 0}, true},
        {"bottom", {0, 50}, true},
        {"right", {-100, 0}, false},
        {"top", {0, -50}, false},
    };
    for (const auto& c : cases) {
        // A fresh visit for each case, so that neither fading nor moved splashes from the case
        // before can count.
        Enter(redBlueRed);
        ParkAllBut(1);
        Element* s = Splashes()[0];
        Place(s, SprayPoint() + c.centreFromPoint, {200, 100});
        Spray();
        StopSpray();
        // A single hit lowers alpha from 1 to about 0.867, so any value below 1 means the
        // rectangle took the point.
        EXPECT_EQ(Image(s)->GetColor().a < 1, c.cleaned) << c.edge;
    }
}

TEST_F(Cleaning, PressingPlaysTheSoundAndTheLoopAndReleasingStopsTheMusic) {
    game.Audio().ClearLog();
    Spray();
    EXPECT_EQ(Plays("StartSpraying"), 1u);
    EXPECT_TRUE(MusicPlaying("SprayingLoopUpgrade"));
    EXPECT_TRUE(AudioManager::instance()->musicSource()->Loop());
    EXPECT_TRUE(ctrl->sprayRootTrans->ActiveInHierarchy());
    EXPECT_TRUE(ctrl->superSprayRootTrans->ActiveInHierarchy());
    StopSpray();
    EXPECT_FALSE(AudioManager::instance()->musicSource()->IsPlaying());
    EXPECT_FALSE(ctrl->sprayRootTrans->ActiveInHierarchy());
    EXPECT_FALSE(ctrl->superSprayRootTrans->ActiveInHierarchy());
    Spray();
    EXPECT_EQ(Plays("StartSpraying"), 2u);
    // The loop is started again on the second press, not resumed, so it is logged twice.
    EXPECT_EQ(Plays("SprayingLoopUpgrade"), 2u);
    EXPECT_TRUE(MusicPlaying("SprayingLoopUpgrade"));
}

TEST_F(Cleaning, TheInstructionCardLeavesOnTheFirstPressOnly) {
    Element& card = ctrl->instructionImage->Owner();
    const float x0 = card.LocalPosition().x;
    game.StepSeconds(1);
    EXPECT_EQ(card.LocalPosition().x, x0) << "it waits for the child";
    Spray();
    game.StepSeconds(0.5f);
    StopSpray();
    const float width = static_cast<float>(game.Device().ScreenWidth());
    EXPECT_FLOAT_EQ(card.LocalPosition().x, x0 + width);
    EXPECT_FALSE(card.ActiveInHierarchy()) << "out of sight, also where the canvas is scaled down";
    EXPECT_TRUE(ctrl->isInstructionHidden);
    Spray();
    game.StepSeconds(0.5f);
    StopSpray();
    // The card moves by one screen width in total. If the second press slid it again, it would
    // stand at x0 + 2 * width.
    EXPECT_FLOAT_EQ(card.LocalPosition().x, x0 + width);
}

TEST_F(Cleaning, NextSlidesInOnceWhenTheLastSplashIsGoneAndLeadsToDecorating) {
    Element& next = ctrl->nextBtn->Owner();
    // Read while the button is still hidden at its resting place, because the slide starts by
    // moving it away.
    const engine::Vec3 home = next.LocalPosition();
    for (Element* s : Splashes()) {
        Place(s, SprayPoint());
        // One hit takes 0.15 to about 0.017, so all ten splashes go in the press frame.
        Image(s)->SetColor(Image(s)->GetColor().WithAlpha(0.15f));
    }
    Spray();
    EXPECT_TRUE(Splashes().empty());
    EXPECT_FALSE(next.ActiveInHierarchy()) << "the button comes the frame after";
    game.Step();
    EXPECT_TRUE(next.ActiveInHierarchy());
    // The slide begins a full screen width to the right of home, and the second of stepping below
    // gives it time to arrive.
    EXPECT_FLOAT_EQ(next.LocalPosition().x, home.x + game.Device().ScreenWidth());
    game.StepSeconds(1);  // still spraying, with nothing left to clean
    EXPECT_EQ(next.LocalPosition(), home);
    StopSpray();
    game.StepSeconds(0.5f);
    EXPECT_EQ(next.LocalPosition(), home) << "no second slide";
    game.Audio().ClearLog();
    game.Tap(topBar + "NextButton");
    game.Step();
    EXPECT_EQ(Plays("ButtonPress"), 1u);
    EXPECT_EQ(game.Scene(), "Decorate");
    EXPECT_EQ(KivoRoot::lastFillingJson, redBlueRed) << "the drink goes on as it is";
}

TEST_F(Cleaning, PreviousByButtonOrBackKeyEmptiesTheFillingButNotWhileAPopupIsShown) {
    // This flag is static and outlives the scene. It has to be cleared again below, or the visits
    // that follow would ignore Previous as well.
    PopupController::popupShown = true;
    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "CleaningMinigame");
    EXPECT_EQ(KivoRoot::lastFillingJson, redBlueRed);
    PopupController::popupShown = false;

    for (bool byKey : {true, false}) {
        Enter(redBlueRed);
        game.Settle();
        game.Audio().ClearLog();
        if (byKey)
            game.Back();
        else
            game.Tap(topBar + "PreviousButton");
        game.Step();
        EXPECT_EQ(game.Scene(), "FlavorFill") << byKey;
        // An empty JSON list, not an empty string, is what the flavour scene receives. Both ways
        // out must leave the same value and play the button sound once.
        EXPECT_EQ(KivoRoot::lastFillingJson, "[]") << byKey;
        EXPECT_EQ(Plays("ButtonPress"), 1u) << byKey;
    }
}

TEST_F(Cleaning, LeavingWhileTheHoseIsHeldTakesTheSprayingLoopAlong) {
    // A scene that plays nothing of its own, so only this one can have stopped the loop.
    game.Eng().Scenes().Register("Decorate", [] { return std::vector<std::unique_ptr<Element>>{}; });
    Spray();
    // Called directly because the simulated finger is still holding the hose, so no release comes
    // before the scene changes.
    ctrl->NextClick();  // a second finger on Next
    game.Step();
    ASSERT_EQ(game.Scene(), "Decorate");
    EXPECT_FALSE(MusicPlaying("SprayingLoopUpgrade"));
    // The release arrives after the scene that received the press has gone, and the game must
    // still step on.
    game.Input().Release();
    game.Step();
}

TEST_F(Cleaning, BothSpraysShowTheSameFrameNeverTheSameTwiceInARowAndTheSpiralTurns) {
    // Returns the indexes of the frames switched on. It reads each element's own flag because
    // nothing is pressed in this test, and the spray roots are inactive until a press.
    auto shown = [](const std::vector<Element*>& frames) {
        std::vector<size_t> on;
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i]->ActiveSelf()) on.push_back(i);
        return on;
    };
    // With only two frames, never repeating would mean plain alternation and the check would show
    // little.
    ASSERT_GE(ctrl->sprayList.size(), 3u);
    // Both sequences start at frame 0, so the first tick is also held to the rules: a different
    // spray frame and spiral frame 1.
    std::vector<size_t> sequence{0};
    std::vector<size_t> spiral{0};
    for (int tick = 0; tick < 40; ++tick) {
        game.Step(6);  // a tenth of a second
        const auto first = shown(ctrl->sprayList);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(shown(ctrl->superSprayList), first);
        sequence.push_back(first[0]);
        const auto turn = shown(ctrl->spiralList);
        ASSERT_EQ(turn.size(), 1u);
        spiral.push_back(turn[0]);
    }
    std::set<size_t> used;
    for (size_t i = 1; i < sequence.size(); ++i) {
        EXPECT_NE(sequence[i], sequence[i - 1]) << "tick " << i;
        used.insert(sequence[i]);
    }
    // The starting frame is not in the set, so frame 0 must also come back within the 40 ticks.
    EXPECT_EQ(used.size(), ctrl->sprayList.size()) << "every frame comes up";
    // The spiral goes strictly in order and wraps from its last frame to 0, unlike the sprays,
    // which only have to change.
    for (size_t i = 1; i < spiral.size(); ++i)
        EXPECT_EQ(spiral[i], (spiral[i - 1] + 1) % ctrl->spiralList.size());
}

TEST_F(Cleaning, TheHoseFollowsTheFingerThatHoldsItAndStaysOnTheScreen) {
    Element& hose = *game.Find("Canvas/SprayArea/Hose");
    const Vec2 start = game.Input().ScreenPointOf(hosePath);
    const engine::Vec3 home = hose.LocalPosition();
    game.Input().PressAt(start);
    game.Input().MoveTo(start + Vec2{-300, 200}, 4);
    EXPECT_NEAR(hose.LocalPosition().x, home.x - 300, 0.01f) << "pressed on the hose: it keeps its hold";
    EXPECT_NEAR(hose.LocalPosition().y, home.y + 200, 0.01f);
    // A finger far beyond the top left corner, so the limits on both axes have to hold the hose
    // back.
    game.Input().MoveTo({-3000, 5000}, 4);
    const engine::Rect screen = Canvas().LocalRect();
    // The spray point itself may rise up to 50 units above the top edge; the extra 0.01 here and
    // below is for rounding.
    EXPECT_LE(SprayPoint().y, screen.YMax() + 50.01f) << "the water still lands on the screen";
    const Vec2 gunLeft = Canvas().InverseTransformPoint(
        ctrl->waterHoseImage->Owner().TransformPoint({ctrl->waterHoseImage->Owner().LocalRect().XMin(), 0}));
    EXPECT_GE(gunLeft.x, screen.XMin() - 0.01f) << "and the hose stays in sight";
    game.Input().Release();
    EXPECT_FALSE(ctrl->sprayRootTrans->ActiveInHierarchy());
    game.StepSeconds(0.5f);
    EXPECT_EQ(hose.LocalPosition(), home) << "let go, it glides back to its rest";

    // A press beside the hose brings its handle to the finger and sprays at once.
    const Vec2 beside{300, 900};
    game.Input().PressAt(beside);
    EXPECT_TRUE(ctrl->sprayRootTrans->ActiveInHierarchy());
    game.Input().MoveTo(beside + Vec2{40, 40}, 2);
    // The handle is 170 units below the hose's origin. After a press beside the hose this point
    // follows the finger, whereas a press on the hose keeps the distance it had at the press.
    const Vec2 grip = ctrl->waterHoseImage->Owner().TransformPoint({0, -170});
    EXPECT_NEAR(grip.x, beside.x + 40, 0.5f);
    EXPECT_NEAR(grip.y, beside.y + 40, 0.5f);
    game.Input().Release();
}

// Previous empties the cup. Wherever the player sprays, on every screen shape, the hose and the
// finger that holds it keep off it, so lifting the finger and pressing again never lands on it;
// and the hose's tube runs on past the bottom of the screen, never ending in the air.
TEST(CleaningLayout, TheHoseNeverCoversPreviousAndItsTubeRunsOffTheBottom) {
    // The screen shape is chosen when the game is built, so each profile gets a game of its own
    // and the shared fixture is not used.
    for (const char* profile : {"tablet", "phone", "notch"}) {
        SCOPED_TRACE(profile);
        GameHarness::Options options;
        options.profile = profile;
        GameHarness game(options);
        KivoRoot::lastFillingJson = redBlueRed;
        game.Load("CleaningMinigame");
        game.Step();
        const engine::Rect previous = screen::RectOf(game, topBar + "PreviousButton");
        const engine::Element& gun = *game.Find(hosePath);
        const engine::Rect area = screen::RectOf(game, "Canvas/SprayArea");
        const Vec2 start = game.Input().ScreenPointOf(hosePath);
        game.Input().PressAt(start);
        // Sweep the held hose over the whole screen, row by row.
        for (float y = area.y; y <= area.YMax(); y += area.height / 8)
            for (float x = area.x; x <= area.XMax(); x += area.width / 8) {
                // Each target is an eighth of the area from the next, edges included. Near an edge
                // the hose may stop short of the finger, so the checks below read where the hose
                // really is.
                game.Input().MoveTo({x, y}, 2);
                const Vec2 hold = gun.TransformPoint({0, -170});
                EXPECT_FALSE(screen::Overlap(screen::RectOf(gun), previous)) << "hose at " << hold.x << "," << hold.y;
                // A rectangle of no size stands for the point where the hose is held.
                EXPECT_FALSE(screen::Overlap({hold.x, hold.y, 0, 0}, previous)) << "hold at " << hold.x << "," << hold.y;
                // Screen y grows upwards from 0 at the bottom edge, so the tube's lower end has to
                // be at or below 0 in each position.
                EXPECT_LE(screen::RectOf(game, "Canvas/SprayArea/Hose/Tube").y, 0) << "hose at " << hold.x << "," << hold.y;
            }
        game.Input().Release();
    }
}
