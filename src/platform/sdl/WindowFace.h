#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/WindowMetrics.h"

namespace engine {

class Device;
class Engine;
class SdlWindow;
class WindowFrame;
struct DeviceProfile;

// What the window's program does its own way on each face: the desktop's window (DesktopFace)
// or the browser's page (web/WebApp). Everything else, from the start to the frame step, is
// shared; the build links one face.
class WindowFace {
public:
    // This build's face.
    static std::unique_ptr<WindowFace> ForThisBuild();
    virtual ~WindowFace() = default;

    // The per-user data folder; empty when none is known.
    virtual std::string DefaultDataFolder() const = 0;
    virtual void InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                                 bool verbose) = 0;
    // Before the window opens: the drawing pixels it will have, where the face knows them already
    // (a page sizes its canvas itself), so that the first scene is laid out, and its pictures
    // made, for the screen it will be drawn on; nothing where only the open window can tell.
    virtual std::optional<std::pair<int, int>> ExpectedPixels() const { return std::nullopt; }
    // Called before the window opens: whether the window will keep its picture between frames.
    virtual bool KeepWindowPicture() = 0;
    // Tells the device what the face knows of the screen beyond its size, once it is measured:
    // touch or mouse, pixels per inch, a safe area.
    virtual void DescribeScreen(Device& device, const SdlWindow& window, const WindowMetrics& metrics) const = 0;
    // Whether the player can see the game now (a minimised window, a hidden page cannot).
    virtual bool OutOfSight(const SdlWindow& window) const = 0;
    // With the game gone out of sight: waits until it is back, or the game is to end, and says
    // true; false where the face cannot wait (a page is called again once it shows).
    virtual bool WaitUntilBack(WindowFrame& frame) = 0;
    // Whether the sound device may open yet (it opens after the first frame, once it may).
    virtual bool SoundAllowed() const = 0;
    // Calls the frame step until it says the game is to end; a page's never returns.
    virtual void Run(WindowFrame& frame) = 0;

protected:
    // SDL's per-user folder for the game, made if need be; empty when there is none.
    static std::string SdlPrefFolder();
};

}  // namespace engine
