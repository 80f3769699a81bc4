/*
 * Feeds hand-built SDL events through SdlEventTranslator and checks the engine events that come
 * out. The builders fill in just the fields a test needs, and Translate collects the output, where
 * an empty vector means the event was dropped. Positions are expected in pixels with y growing
 * upwards, measured from the game area's lower left corner. Most events carry all their input, but
 * the wheel test also depends on SDL's global modifier state, which it sets and resets itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/SdlEventTranslator.h"

using namespace engine;

namespace {

// A HiDPI window: 400 x 300 in SDL's units, 800 x 600 pixels.
WindowMetrics Metrics(bool hasBackKey = true) { return {400, 300, 800, 600, hasBackKey}; }

// Without explicit metrics the event is read against the 400 x 300 HiDPI window, so a mouse
// coordinate doubles on its way to pixels.
std::vector<InputEvent> Translate(const SDL_Event& e, WindowMetrics m = Metrics()) {
    std::vector<InputEvent> out;
    SdlEventTranslator::Translate(e, m, out);
    return out;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The modifiers travel inside the key event, so Ctrl is given here and not through SDL_SetModState
// as in the wheel test.
SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST(SdlEventTranslatorTest, MouseBecomesPointerInPixelsWithYUp) {
    auto down = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
    ASSERT_EQ(down.size(), 1u);
    const auto& d = std::get<PointerDown>(down[0]);
    EXPECT_EQ(d.id, SdlEventTranslator::mousePointerId);
    // x is (10 + 0.5) * 2 = 21, and y is 600 - (0 + 0.5) * 2 = 599 after the flip.
    EXPECT_EQ(d.position, Vec2(21, 599));  // centre of the top-left pixel pair, doubled

    EXPECT_TRUE(std::holds_alternative<PointerUp>(Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 0))[0]));
    // Synthetic mouse events of touches and other buttons are dropped.
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, 0, SDL_BUTTON_RIGHT)).empty());

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 199;
    motion.motion.y = 149;
    EXPECT_TRUE(Translate(motion).empty());  // hovering is not touching
    // For a motion event, state is the mask of held buttons; with the left one held the same
    // motion becomes a drag.
    motion.motion.state = SDL_BUTTON_LMASK;
    auto moved = Translate(motion);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(std::get<PointerMove>(moved[0]).position, Vec2(399, 301));
    // The button is still held here, so it is the touch id alone that drops the event. The finger
    // reports its own motion, and passing both on would move two pointers.
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Translate(motion).empty());
}

// A landscape window: the game area is the 3:4 middle of it and input lands in its pixels.
TEST(SdlEventTranslatorTest, PointersMapIntoTheGameAreaAndFingersInTheBarsOnlyPinch) {
    // The last four values are the game area: it starts at x = 575 and is 450 wide, so the bars
    // are x below 575 and from 1025 on. Window units and pixels are equal here, which leaves a
    // scale of 1.
    WindowMetrics m{1600, 600, 1600, 600, false, 575, 0, 450, 600};
    const auto down = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 800, 300), m);
    ASSERT_EQ(down.size(), 1u);
    // x is 800.5 - 575 = 225.5 and y is 600 - 300.5 = 299.5.
    EXPECT_EQ(std::get<PointerDown>(down[0]).position, Vec2(225.5f, 299.5f));
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), m).empty()) << "in the left bar";
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1300, 300), m).empty()) << "in the right bar";
    // A press that started inside may end outside.
    EXPECT_EQ(std::get<PointerUp>(Translate(MouseButton(SDL_MOUSEBUTTONUP, 100, 300), m)[0]).position.x, -474.5f);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    // Finger coordinates are fractions of the whole window, not of the game area: 0.5 * 1600 - 575
    // = 225. No half pixel is added, unlike for the mouse.
    EXPECT_EQ(std::get<PointerDown>(Translate(finger, m)[0]).position, Vec2(225, 300));
    EXPECT_FALSE(std::get<PointerDown>(Translate(finger, m)[0]).beside);
    // A finger in a bar is handed on for the gestures alone.
    finger.tfinger.x = 0.1f;
    const auto beside = Translate(finger, m);
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_TRUE(std::get<PointerDown>(beside[0]).beside);
    // The position stays relative to the game area and is not clamped, so it is negative in the
    // left bar: a pinch needs the true distance between its fingers.
    EXPECT_EQ(std::get<PointerDown>(beside[0]).position.x, 160 - 575);
    // The size reported is that of the game area, not of the 1600 x 600 window.
    const auto resized = std::get<ScreenResized>(Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED), m)[0]);
    EXPECT_EQ(resized.width, 450);
    EXPECT_EQ(resized.height, 600);
}

TEST(SdlEventTranslatorTest, FingersKeepTheirIdsAndFlipToYUp) {
    SDL_Event e{};
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.1f;
    // The three event types share the same finger fields, so one check serves them all: 0.25 * 800
    // = 200 and (1 - 0.1) * 600 = 540. The tolerance is for 0.1, which a float cannot hold
    // exactly.
    auto check = [](int64_t id, Vec2 position) {
        EXPECT_EQ(id, 7);
        EXPECT_NEAR(position.x, 200, 1e-3);
        EXPECT_NEAR(position.y, 540, 1e-3);
    };
    e.type = SDL_FINGERDOWN;
    const auto down = std::get<PointerDown>(Translate(e).at(0));
    check(down.id, down.position);
    e.type = SDL_FINGERMOTION;
    const auto move = std::get<PointerMove>(Translate(e).at(0));
    check(move.id, move.position);
    e.type = SDL_FINGERUP;
    const auto up = std::get<PointerUp>(Translate(e).at(0));
    check(up.id, up.position);
}

TEST(SdlEventTranslatorTest, KeysTextWindowAndQuit) {
    auto key = [](const std::vector<InputEvent>& out) {
        EXPECT_EQ(out.size(), 1u);
        // An empty result has already failed the size check above; the fallback key just avoids
        // indexing an empty vector.
        return out.empty() ? Key::Back : std::get<KeyDown>(out[0]).key;
    };
    // Escape is the back key only where the profile has one.
    EXPECT_EQ(key(Translate(Key(SDLK_ESCAPE), Metrics(true))), Key::Back);
    EXPECT_EQ(key(Translate(Key(SDLK_ESCAPE), Metrics(false))), Key::Escape);
    EXPECT_EQ(key(Translate(Key(SDLK_AC_BACK), Metrics(false))), Key::Back);
    EXPECT_EQ(key(Translate(Key(SDLK_RETURN))), Key::Enter);
    EXPECT_EQ(key(Translate(Key(SDLK_KP_ENTER))), Key::Enter);
    // Repeats pass for Backspace, so holding it keeps deleting, while a repeated back key is
    // dropped.
    EXPECT_EQ(key(Translate(Key(SDLK_BACKSPACE, 1))), Key::Backspace);
    // A held back key goes back once.
    EXPECT_TRUE(Translate(Key(SDLK_ESCAPE, 1)).empty());
    // Letters yield no key event; typed text arrives through SDL_TEXTINPUT instead.
    EXPECT_TRUE(Translate(Key(SDLK_a)).empty());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(std::get<TextInput>(Translate(text)[0]).utf8, "\xC3\xA9t\xC3\xA9");

    EXPECT_TRUE(std::get<FocusChanged>(Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED))[0]).gained);
    EXPECT_FALSE(std::get<FocusChanged>(Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST))[0]).gained);
    const auto resized = std::get<ScreenResized>(Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED))[0]);
    // These metrics name no game area, so the whole window in pixels is reported, not its 400 x
    // 300 units.
    EXPECT_EQ(resized.width, 800);
    EXPECT_EQ(resized.height, 600);
    EXPECT_TRUE(Translate(Window(SDL_WINDOWEVENT_MOVED)).empty());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(std::holds_alternative<QuitRequested>(Translate(quit)[0]));
    // Ctrl+Q quits as closing the window does; q alone, or held down, does nothing.
    for (Uint16 ctrl : {KMOD_LCTRL, KMOD_RCTRL})
        EXPECT_TRUE(std::holds_alternative<QuitRequested>(Translate(Key(SDLK_q, 0, ctrl)).at(0)));
    EXPECT_TRUE(Translate(Key(SDLK_q)).empty());
    EXPECT_TRUE(Translate(Key(SDLK_q, 1, KMOD_LCTRL)).empty());
}

TEST(SdlEventTranslatorTest, WheelScalesAndShiftWheelTurnsAtTheMouse) {
    // Vertical steps come first and sideways ones second, so wheel(0, -1) is a purely sideways
    // scroll.
    auto wheel = [](float y, float x = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.preciseY = y;
        e.wheel.preciseX = x;
        e.wheel.direction = direction;
        e.wheel.mouseX = 10;
        e.wheel.mouseY = 0;
        return e;
    };
    // A wheel event has no modifier field, so Shift is read from SDL's global state, which has to
    // be set before each translation.
    SDL_SetModState(KMOD_NONE);
    auto up = std::get<MouseWheel>(Translate(wheel(1))[0]);
    EXPECT_EQ(up.position, Vec2(21, 599));
    EXPECT_EQ(up.steps, 1);
    EXPECT_FALSE(up.turn);
    // A flipped direction means SDL reports the opposite sign, so -0.5 becomes 0.5; the fraction
    // is kept, not rounded to a whole step.
    EXPECT_EQ(std::get<MouseWheel>(Translate(wheel(-0.5f, 0, SDL_MOUSEWHEEL_FLIPPED))[0]).steps, 0.5f);
    EXPECT_TRUE(Translate(wheel(0, 1)).empty()) << "sideways scrolling without Shift means nothing";
    EXPECT_TRUE(Translate(wheel(1, 0, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)).empty());

    SDL_SetModState(KMOD_LSHIFT);
    auto turn = std::get<MouseWheel>(Translate(wheel(2))[0]);
    EXPECT_TRUE(turn.turn);
    EXPECT_EQ(turn.steps, 2);
    // Systems that turn Shift+wheel into sideways scrolling: left counts as up.
    EXPECT_EQ(std::get<MouseWheel>(Translate(wheel(0, -1))[0]).steps, 1);
    // The state outlives this test, and a Shift left on would turn wheel events translated later
    // in the same process.
    SDL_SetModState(KMOD_NONE);
}

}  // namespace
