#pragma once
#include <string>

#include "platform/math/Rect.h"
#include "platform/sdl/WindowFace.h"

namespace engine {

// The window's program as a browser page has it: the page, not a loop, calls each frame step, and
// none while it is hidden; the page tells where its safe area lies and when sound may start; saves
// are copied to the page's lasting storage; the page is told the scene shown (it takes a new
// version only at a return to the first); its test and benchmark scripts may ask the running game
// where things are.
class WebApp : public WindowFace {
public:
    // SDL's folder (the page names its own, which it keeps in IndexedDB).
    std::string DefaultDataFolder() const override { return SdlPrefFolder(); }
    void InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                         bool verbose) override;
    // Asks that the canvas keep its picture between frames (WebGL's preserved drawing buffer), so
    // that only what changed need be drawn into it. Whether the page will.
    bool KeepWindowPicture() override;
    // The canvas's size on the page in device pixels, as SDL will size its drawing buffer.
    std::optional<std::pair<int, int>> ExpectedPixels() const override;
    // The page's safe area, whether it is used with fingers, and its pixels per inch.
    void DescribeScreen(Device& device, const SdlWindow& window, const WindowMetrics& metrics) const override;
    bool OutOfSight(const SdlWindow& window) const override;
    bool WaitUntilBack(WindowFrame&) override { return false; }
    // Browsers let a page make sound only once the player has touched it (or pressed a key).
    bool SoundAllowed() const override;
    // Hands the frame step to the browser, to be called once a display refresh (and at once when
    // the page is hidden or shown, so that the game loses and regains its focus then). Never
    // returns: the caller's locals stay alive while the page runs.
    [[noreturn]] void Run(WindowFrame& frame) override;

private:
    // The page's safe area (CSS env(safe-area-inset-*)) within the game area, in its pixels, y up.
    static Rect SafeArea(const WindowMetrics& metrics);
    // Whether the page is used with fingers (a coarse pointer), and the screen's pixels per inch:
    // a finger's page has about 160 page pixels to the inch, a desktop's 96.
    static bool TouchScreen();
    static float PixelsPerInch(const WindowMetrics& metrics);
};

}  // namespace engine
