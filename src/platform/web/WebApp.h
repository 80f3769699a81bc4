#pragma once
#include <functional>

#include "platform/math/Rect.h"
#include "platform/sdl/SdlApp.h"

namespace engine {

class Engine;

// What the program does differently in a browser page: the page, not a loop, calls each frame;
// the page tells whether it is hidden and where its safe area lies; the page's test and
// benchmark scripts may ask the running game where things are.
class WebApp {
public:
    // Hands frame to the browser, to be called once a display refresh (and at once when the page
    // is hidden or shown, so that the game loses and regains its focus then). Never returns: the
    // caller's locals stay alive while the page runs.
    [[noreturn]] static void RunFrames(Engine& engine, std::function<bool()> frame, const SdlApp::WindowMetrics& metrics);
    static bool PageHidden();
    // Browsers let a page make sound only once the player has touched it (or pressed a key).
    static bool SoundAllowed();
    // Asks that the canvas keep its picture between frames (WebGL's preserved drawing buffer), so
    // that only what changed need be drawn into it; call before the window's renderer is made.
    // Whether the page will.
    static bool KeepCanvasPicture();
    // The page's safe area (CSS env(safe-area-inset-*)) within the game area, in its pixels, y up.
    static Rect SafeArea(const SdlApp::WindowMetrics& metrics);
    // Whether the page is used with fingers (a coarse pointer), and the screen's pixels per inch:
    // a finger's page has about 160 page pixels to the inch, a desktop's 96.
    static bool TouchScreen();
    static float PixelsPerInch(const SdlApp::WindowMetrics& metrics);
};

}  // namespace engine
