#include "platform/sdl/DesktopFace.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/Services.h"
#include "platform/desktop/UserFolders.h"
#include "platform/services/Device.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowFrame.h"

namespace engine {

std::unique_ptr<WindowFace> WindowFace::ForThisBuild() { return std::make_unique<DesktopFace>(); }

std::string DesktopFace::DefaultDataFolder() const {
    return UserFolders::GameDataFolder(UserFolders::SystemEnvironment());
}

void DesktopFace::InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                                  bool verbose) {
    InstallDesktopServices(engine, profile, dataFolder, verbose);
}

void DesktopFace::DescribeScreen(Device& device, const SdlWindow& window, const WindowMetrics&) const {
    device.SetTouchScreen(SDL_GetNumTouchDevices() > 0);
    float ddpi = 0;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window.Handle()));
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) device.SetPixelsPerInch(ddpi);
}

bool DesktopFace::OutOfSight(const SdlWindow& window) const {
    return (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool DesktopFace::WaitUntilBack(WindowFrame& frame) {
    while (!frame.Ending() && OutOfSight(frame.Window())) frame.WaitForEvent(1000);
    return true;
}

void DesktopFace::Run(WindowFrame& frame) {
    while (frame.Step()) SleepUntilNextFrame(frame);
}

// With vsync the present has waited for the display and little of the frame is left. A present
// that came back early (no vsync, a hidden window, a virtual display) or a frame left undrawn
// (nothing on screen changed) leaves the rest of the frame to sleep through, rather than spin,
// waking early for input; with vsync a little is kept back so as not to sleep past the display's
// next refresh.
void DesktopFace::SleepUntilNextFrame(WindowFrame& frame) {
    const double remaining = frame.SecondsLeft();
    const SdlRenderer& renderer = frame.Window().Renderer();
    const double keep = renderer.HasVsync() && renderer.PresentedLastFrame() ? 0.002 : 0.0;
    if (remaining > keep) {
        const auto ms = static_cast<int>((remaining - keep / 2) * 1000.0);
        if (ms > 0) frame.WaitForEvent(ms);
    }
}

}  // namespace engine
