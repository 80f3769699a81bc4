/*
 * Chooses where the game's window opens, opens it with its renderer, and measures it. Place works
 * out position, size and flags, which Open takes to create the window, then the renderer on it,
 * returning both as one object. Afterwards Measure fills the metrics from the window and the
 * renderer, or shrinks a window too large to draw, and RefreshPeriod gives the time between
 * frames.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "platform/desktop/AppLog.h"
#include "platform/desktop/ProgramOptions.h"
#include "platform/services/Device.h"
#include "platform/ui/GameArea.h"

namespace engine {

SdlWindow::Placement SdlWindow::Place(const ProgramOptions& options, const DeviceProfile& profile) {
    Placement p;
    p.width = options.windowWidth;
    p.height = options.windowHeight;
    // One missing side discards both: a request of 800 x 0 is sized from the profile and the
    // desktop instead.
    if (p.width <= 0 || p.height <= 0) {
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
        std::tie(p.width, p.height) = ProgramOptions::FitWindow(profile.screenWidth, profile.screenHeight, desktop.w, desktop.h);
    }
    p.flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        p.flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Full screen is the window manager's to grant; without one the window would keep its
        // own size while the game laid itself out for the screen. Opened over the whole screen,
        // it covers the screen either way.
        SDL_Rect screen;
        // When the bounds cannot be had, the centred position and the size chosen above stay, and
        // the full screen flag alone asks for the screen.
        if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
            p.x = screen.x;
            p.y = screen.y;
            p.width = screen.w;
            p.height = screen.h;
            p.flags |= SDL_WINDOW_BORDERLESS;
        }
    }
    return p;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, const Placement& p, bool keepsPicture,
                                           const AppLog& log) {
    // Owned from the start, so the early return after a failed renderer destroys the window. The
    // private constructor rules out std::make_unique.
    std::unique_ptr<SdlWindow> opened(new SdlWindow(SDL_CreateWindow(title.c_str(), p.x, p.y, p.width, p.height, p.flags)));
    if (!opened->window) {
        std::fprintf(stderr, "kivo: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    log.MarkStart("window");
    opened->renderer = SdlRenderer::ForWindow(opened->window.get());
    if (!opened->renderer) {
        std::fprintf(stderr, "kivo: cannot draw into the window: %s\n", SDL_GetError());
        return nullptr;
    }
    log.MarkStart("renderer");
    SdlRenderer& renderer = *opened->renderer;
    // Input is mapped through the same fit as the drawing.
    renderer.SetFitsGameArea(true);
    // With unchanged frames skipped, WindowFrame::Handle has to call Invalidate when the window
    // system may have lost the picture.
    renderer.SetSkipsUnchangedFrames(true);
    renderer.SetWindowKeepsPicture(keepsPicture);
    // No side larger than the renderer can fill, for a window manager that keeps to it.
    SDL_SetWindowMaximumSize(opened->window.get(), renderer.MaxTargetSide(), renderer.MaxTargetSide());
    return opened;
}

bool SdlWindow::Measure(WindowMetrics& m, bool verbose) {
    if (renderer->TargetTooLarge()) {
        int w = 0, h = 0, pw = renderer->TargetWidth(), ph = renderer->TargetHeight();
        SDL_GetWindowSize(window.get(), &w, &h);
        // Window units per pixel, since SDL sizes windows in its own units: a window 1000 wide
        // with 2000 pixels gives 0.5, so a width cut to 1600 pixels is asked for as 800.
        const double toWindow = pw > 0 ? static_cast<double>(w) / pw : 1.0;
        renderer->FitToCap(pw, ph);
        SDL_SetWindowSize(window.get(), std::max(1, static_cast<int>(pw * toWindow)),
                          std::max(1, static_cast<int>(ph * toWindow)));
        if (verbose)
            std::fprintf(stderr, "kivo: a %d x %d window is more than can be drawn; set back to %d x %d pixels\n", w, h,
                         pw, ph);
        // The metrics are left as they were, so the caller must not use them as this window's
        // size.
        return false;
    }
    SDL_GetWindowSize(window.get(), &m.windowWidth, &m.windowHeight);
    m.pixelWidth = renderer->TargetWidth();
    m.pixelHeight = renderer->TargetHeight();
    const GameArea area = renderer->Area();
    m.areaX = area.x;
    m.areaY = area.y;
    m.areaWidth = area.width;
    m.areaHeight = area.height;
    return true;
}

double SdlWindow::RefreshPeriod() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    // The index is negative on failure, and SDL gives a refresh rate of 0 when it is unknown; both
    // fall back to 60 Hz.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

}  // namespace engine
