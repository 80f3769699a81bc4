#pragma once
#include "platform/sdl/WindowFace.h"

namespace engine {

// The desktop's window: its loop runs the frame step and sleeps until the next input or frame;
// saves go where the XDG rules put them; a minimised or hidden window is out of sight.
class DesktopFace : public WindowFace {
public:
    std::string DefaultDataFolder() const override;
    void InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                         bool verbose) override;
    bool KeepWindowPicture() override { return false; }
    // What the machine has, not the profile it stands in for: a mouse, or a touch monitor.
    void DescribeScreen(Device& device, const SdlWindow& window, const WindowMetrics& metrics) const override;
    bool OutOfSight(const SdlWindow& window) const override;
    bool WaitUntilBack(WindowFrame& frame) override;
    bool SoundAllowed() const override { return true; }
    void Run(WindowFrame& frame) override;

private:
    static void SleepUntilNextFrame(WindowFrame& frame);
};

}  // namespace engine
