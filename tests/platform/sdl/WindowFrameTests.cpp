#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/AppLog.h"
#include "platform/desktop/AppQuit.h"
#include "platform/desktop/ProgramOptions.h"
#include "platform/desktop/Services.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowFace.h"
#include "platform/sdl/WindowFrame.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Device.h"
#include "platform/ui/GameArea.h"

using namespace engine;

namespace {

// A face whose window the test hides. It waits while hidden as the desktop's does, the window
// coming back after a few waits unless it stays hidden; or it returns at once, as a page's does.
class TestFace : public WindowFace {
public:
    explicit TestFace(bool waits) : waits(waits) {}
    bool hidden = false;
    bool staysHidden = false;
    std::string DefaultDataFolder() const override { return {}; }
    void InstallServices(Engine&, const DeviceProfile&, const std::string&, bool) override {}
    bool KeepWindowPicture() override { return false; }
    void DescribeScreen(Device&, const SdlWindow&, const WindowMetrics&) const override {}
    bool OutOfSight(const SdlWindow&) const override { return hidden; }
    bool SoundAllowed() const override { return true; }
    bool WaitUntilBack(WindowFrame& frame) override {
        if (!waits) return false;
        for (int waited = 1; !frame.Ending() && hidden; ++waited) {
            frame.WaitForEvent(1);
            if (waited == 3 && !staysHidden) hidden = false;
        }
        return true;
    }
    void Run(WindowFrame&) override {}

private:
    bool waits = false;
};

// A window of SDL's dummy driver and a headless game whose focus is written down.
struct WindowFixture {
    explicit WindowFixture(bool waits) : face(waits) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        InstallHeadlessServices(engine, Device::Profile("tablet"));
        engine.GetService<AppEvents>().AddFocusListener([this](bool gained) { focus.push_back(gained ? "gained" : "lost"); });
        SdlWindow::Placement placement;
        placement.width = 300;
        placement.height = 400;
        window = SdlWindow::Open("test", placement, false, log);
        if (!window) return;
        frame = std::make_unique<WindowFrame>(engine, *window, face, log, options);
        frame->Start(GameArea::Fit(300, 400), "tablet");
    }
    ~WindowFixture() {
        frame.reset();
        window.reset();
        SDL_Quit();
    }
    // Steps until the frame says the game is to end, at most `most` times; how many it took.
    int StepsToEnd(int most) {
        int steps = 1;
        while (frame->Step() && steps < most) ++steps;
        return steps;
    }

    TestFace face;
    AppLog log{false};
    ProgramOptions options;
    Engine engine;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<WindowFrame> frame;
    std::vector<std::string> focus;
};

TEST(WindowFrameTest, OutOfSightTheGameLosesItsFocusOnceAndRegainsItOnItsReturn) {
    for (const bool waits : {false, true}) {
        WindowFixture app(waits);
        ASSERT_TRUE(app.frame) << SDL_GetError();
        ASSERT_TRUE(app.frame->Step());
        EXPECT_EQ(app.focus, (std::vector<std::string>{"gained"})) << "once at the start";
        app.focus.clear();
        app.face.hidden = true;
        // The desktop's step waits until the window is back; a page's returns at once, and again
        // while the page is hidden.
        const int hiddenSteps = waits ? 1 : 3;
        for (int i = 0; i < hiddenSteps; ++i) ASSERT_TRUE(app.frame->Step());
        app.face.hidden = false;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.frame->Step());
        EXPECT_EQ(app.focus, (std::vector<std::string>{"lost", "gained"})) << "waits " << waits;
    }
}

TEST(WindowFrameTest, ASignalEndsTheGameInSightOrOut) {
    for (const bool hidden : {false, true}) {
        WindowFixture app(true);
        ASSERT_TRUE(app.frame) << SDL_GetError();
        ASSERT_TRUE(app.frame->Step());
        app.face.hidden = hidden;
        app.face.staysHidden = true;
        AppQuit::InstallSignalHandlers();
        std::raise(SIGTERM);
        EXPECT_LE(app.StepsToEnd(50), 2) << "hidden " << hidden;
        AppQuit::RemoveSignalHandlers();
    }
}

}  // namespace
