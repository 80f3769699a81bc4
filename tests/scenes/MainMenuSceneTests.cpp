#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "ShapedGame.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace {

using engine::Rect;
using engine::Vec2;

// An element's rectangle on the screen, in pixels (scaled by the share of the picture to keep).
Rect ScreenRect(GameHarness& game, const std::string& path, float share = 1) {
    engine::Element* e = game.Find(path);
    EXPECT_NE(e, nullptr) << path;
    if (!e) return {};
    const Rect r = e->LocalRect();
    const Vec2 c = r.Center();
    const Vec2 h{r.width * share / 2, r.height * share / 2};
    const Vec2 a = e->TransformPoint(c - h), b = e->TransformPoint(c + h);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

GameHarness::Options Profile(const char* name) {
    GameHarness::Options o;
    o.profile = name;
    return o;
}

const char* const controls[] = {
    "Canvas/Play/PlayButton", "Canvas/SafeArea/BottomBar/InfoButton", "Canvas/SafeArea/BottomBar/MoreGamesButton",
    "Canvas/SafeArea/BottomBar/PrivacyButton", "Canvas/SafeArea/TopBar/MusicToggle", "Canvas/SafeArea/TopBar/SoundToggle",
    "Canvas/GalleryButton",
};

}  // namespace

// The sun's face, the boat, the starfish and the beach ball show whole inside the safe area of
// every shape, from the widest to the narrowest, and none of them sits under a control.
TEST(MainMenuScene, DecorationsStayInSightAndClearOfTheControls) {
    const std::pair<const char*, float> decorations[] = {
        {"Canvas/Decorations/Sun", 280.0f / 660},  // the face, not its rays
        {"Canvas/Boat", 1}, {"Canvas/Decorations/Starfish", 1}, {"Canvas/Decorations/BeachBall", 1},
    };
    for (const auto& shape : ShapedGame::Devices({{"phone", 900, 1950}})) {
        SCOPED_TRACE(shape.Name());
        ShapedGame game(shape);
        game.Load("MainMenu");
        game.Step(2);
        const Rect safe = game.Device().SafeArea();
        for (const auto& [path, share] : decorations) {
            const Rect d = ScreenRect(game, path, share);
            EXPECT_GE(d.x, safe.x - 1) << path;
            EXPECT_GE(d.y, safe.y - 1) << path;
            EXPECT_LE(d.x + d.width, safe.x + safe.width + 1) << path;
            EXPECT_LE(d.y + d.height, safe.y + safe.height + 1) << path;
            for (const char* control : controls) EXPECT_FALSE(Overlap(d, ScreenRect(game, control))) << path << " under " << control;
        }
    }
}

// No control sits on the awning, on the logo or on another control, and each shows whole in the
// safe area, on any shape: no tap meant for one lands on another.
TEST(MainMenuScene, ControlsKeepOffTheAwningTheLogoAndEachOther) {
    for (const auto& shape : ShapedGame::Devices({{"tablet", 600, 1000}, {"phone", 900, 1950}})) {
        SCOPED_TRACE(shape.Name());
        ShapedGame game(shape);
        game.Load("MainMenu");
        game.Step(2);
        const Rect awning = ScreenRect(game, "Canvas/Awning"), logo = ScreenRect(game, "Canvas/Logo", 0.9f);
        const Rect safe = game.Device().SafeArea();
        for (const char* control : controls) {
            const Rect r = ScreenRect(game, control);
            EXPECT_FALSE(Overlap(r, awning)) << control;
            EXPECT_FALSE(Overlap(r, logo)) << control;
            EXPECT_GE(r.x, safe.x - 1) << control;
            EXPECT_GE(r.y, safe.y - 1) << control;
            EXPECT_LE(r.x + r.width, safe.x + safe.width + 1) << control;
            EXPECT_LE(r.y + r.height, safe.y + safe.height + 1) << control;
            for (const char* other : controls)
                if (other != control) {
                    EXPECT_FALSE(Overlap(r, ScreenRect(game, other))) << control << " on " << other;
                }
        }
    }
}

// A window resized to a size shows what a window opened at that size shows.
TEST(MainMenuScene, ResizingToASizeLaysOutAsLaunchingAtIt) {
    const struct { int width, height; } sizes[] = {{1536, 2048}, {900, 1950}, {1170, 2532}};
    const char* const paths[] = {"Canvas/Background", "Canvas/Logo", "Canvas/Boat", "Canvas/Decorations/Sun",
                                 "Canvas/Decorations/BeachBall", "Canvas/Awning", "Canvas/Play/PlayButton",
                                 "Canvas/SafeArea/BottomBar/InfoButton", "Canvas/SafeArea/TopBar/SoundToggle"};
    // One engine at a time: each run is measured and ended before the next.
    auto layout = [&](int width, int height, bool resize) {
        GameHarness game(Profile("notch"));
        if (!resize) game.Device().SetScreenSize(width, height);
        game.Load("MainMenu");
        game.Step(3);
        // As many frames either way, so that the play button breathes in step.
        if (resize) game.Eng().GetService<engine::Input>().Push(engine::ScreenResized{width, height});
        game.Step(3);
        std::vector<Rect> rects;
        for (const char* path : paths) rects.push_back(ScreenRect(game, path));
        return rects;
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<Rect> launched = layout(size.width, size.height, false);
        const std::vector<Rect> resized = layout(size.width, size.height, true);
        for (size_t i = 0; i < launched.size(); ++i) {
            const Rect& a = launched[i];
            const Rect& b = resized[i];
            EXPECT_NEAR(a.x, b.x, 0.5f) << paths[i];
            EXPECT_NEAR(a.y, b.y, 0.5f) << paths[i];
            EXPECT_NEAR(a.width, b.width, 0.5f) << paths[i];
            EXPECT_NEAR(a.height, b.height, 0.5f) << paths[i];
        }
    }
}

// Found by a random-input soak: the screen went to 2732 x 10 and back while a finger was down,
// and for one frame the background was a quarter of a million pixels across, which a software
// renderer then tried to allocate. Layout settles before drawing and nothing drawn reaches far
// past the target.
TEST(MainMenuScene, AScreenSquashedAndRestoredNeverDrawsBeyondTheTarget) {
    GameHarness game(Profile("phone"));
    game.Load("MainMenu");
    game.Step();
    auto& input = game.Eng().GetService<engine::Input>();
    engine::DrawList list;
    auto check = [&](const char* when) {
        engine::Renderer::CollectDrawList(game.Eng().World(), 1080, 1920, list);
        ASSERT_FALSE(list.items.empty());
        for (const engine::DrawItem& item : list.items) {
            // What is drawn is the item's vertices inside its clip, if it has one.
            const std::vector<Vec2> shape = [&] {
                if (item.clip >= 0) return list.Clip(item.clip);
                std::vector<Vec2> p;
                for (auto& v : item.vertices) p.push_back(v.position);
                return p;
            }();
            for (Vec2 p : shape) {
                EXPECT_GE(p.x, -4) << when;
                EXPECT_LE(p.x, 1084) << when;
                EXPECT_GE(p.y, -4) << when;
                EXPECT_LE(p.y, 1924) << when;
            }
        }
        const Rect background = ScreenRect(game, "Canvas/Background");
        EXPECT_LT(background.width, 4 * 2732) << when << ": the background's own layout has settled";
    };
    input.Push(engine::ScreenResized{2732, 10});
    input.Push(engine::PointerDown{0, {100, 5}});
    input.Push(engine::PointerUp{0, {100, 5}});
    game.Step();
    check("squashed");
    input.Push(engine::ScreenResized{1080, 1920});
    input.Push(engine::PointerDown{0, {100, 100}});
    input.Push(engine::PointerUp{0, {100, 100}});
    game.Step();
    check("restored");
}
