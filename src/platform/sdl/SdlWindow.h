#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowMetrics.h"

namespace engine {

class AppLog;
struct DeviceProfile;
struct ProgramOptions;

// The game's window and the renderer that draws into it. The game is laid out in a portrait area
// of the window; the bars beside it show the scene's background.
class SdlWindow {
public:
    struct Placement {
        int x = SDL_WINDOWPOS_CENTERED;
        int y = SDL_WINDOWPOS_CENTERED;
        int width = 0;
        int height = 0;
        Uint32 flags = 0;
    };
    // Where the window opens and how large: the size asked for, else the profile's screen as large
    // as the desktop takes it; full screen covers the whole screen.
    static Placement Place(const ProgramOptions& options, const DeviceProfile& profile);
    // The window and its renderer, which draws only what changed (straight into the window's own
    // buffer when keepsPicture: the window keeps its picture between frames). Null, after saying
    // why, when either cannot be had.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, const Placement& placement, bool keepsPicture,
                                           const AppLog& log);

    SDL_Window* Handle() const { return window.get(); }
    SdlRenderer& Renderer() const { return *renderer; }
    // Measures the window into metrics (all but hasBackKey). False when it is larger than the
    // renderer can fill: it is then set back within the cap, and nothing is drawn, or made for
    // that size, until the resize that follows is measured.
    bool Measure(WindowMetrics& metrics, bool verbose);
    // Seconds between the refreshes of the window's display.
    double RefreshPeriod() const;

private:
    explicit SdlWindow(SDL_Window* handle) : window(handle, SDL_DestroyWindow) {}

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace engine
