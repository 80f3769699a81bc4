/*
 * Checks when the player is asked to turn the device and what the prompt does to the running game.
 * The first test puts a table of screens straight to the static decision, with no engine. The
 * second builds a small scene with one button, turns a simulated phone sideways and back, and
 * watches the clock, the gestures and the button's clicks.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/input/GestureManager.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputDriver.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TurnDevicePrompt.h"

using namespace engine;

namespace {
constexpr Vec2 reference{1536, 2048};
constexpr float smallest = 220;  // units of that reference
}  // namespace

// Held sideways, a phone's screen is too short for a finger-sized control; a tablet's, a desktop
// touch monitor's and any mouse's are not, nor is any screen held upright.
TEST(TurnDevicePrompt, IsNeededOnlyWhereTurningMakesTheControlsFingerSized) {
    // Size in pixels alone does not decide. If 2048 units fill a height of 1080 pixels, 220 units
    // come to about 116 pixels: 0.27 inch at 424 pixels per inch, but 1.2 inches at 96. The last
    // row repeats the first with touch off, so only the mouse changes the answer.
    const struct { const char* what; const char* profile; int width, height; float ppi; bool touch, needed; } cases[] = {
        {"phone sideways", "phone", 1920, 1080, 424, true, true},
        {"phone upright", "phone", 1080, 1920, 424, true, false},
        {"notch sideways", "notch", 2532, 1170, 460, true, true},
        {"phone page sideways (844 x 390 at 3 pixels a page pixel)", "phone", 2532, 1170, 480, true, true},
        {"phone page upright", "phone", 1170, 2532, 480, true, false},
        {"tablet sideways", "tablet", 2048, 1536, 264, true, false},
        {"tablet page sideways (1080 x 810 at 2)", "tablet", 2160, 1620, 320, true, false},
        {"touch monitor", "tablet", 1920, 1080, 96, true, false},
        {"phone-sized window with a mouse", "phone", 1920, 1080, 424, false, false},
    };
    for (const auto& c : cases) {
        Device device(Device::Profile(c.profile));
        device.SetWindowSize(c.width, c.height);
        device.SetPixelsPerInch(c.ppi);
        device.SetTouchScreen(c.touch);
        EXPECT_EQ(TurnDevicePrompt::Needed(device, smallest, reference), c.needed) << c.what;
    }
}

// While it shows, the game stands still under it and no tap reaches the game; turned upright, the
// game goes on at once, from where it stood.
TEST(TurnDevicePrompt, StopsTheGameWhileShownAndGoesOnTheMomentTheDeviceIsTurned) {
    EngineFixture f;
    auto device = std::make_shared<Device>(Device::Profile("phone"));
    // The test keeps its own pointer to the device, so it can turn it while the engine runs.
    f.Eng().SetService<Device>(device);
    EventSystem::Install(f.Eng());
    InputDriver driver(f.Eng());
    Element* canvas = f.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution(reference);
    Element* play = canvas->CreateChild("Play");
    play->SetSize({400, 400});
    play->AddComponent<Image>()->SetReceivesTouches(true);
    int clicks = 0;
    play->AddComponent<Button>()->AddListener([&] { ++clicks; });
    auto* prompt = TurnDevicePrompt::Create(f.Eng())->GetComponent<TurnDevicePrompt>();
    prompt->SetSmallestControl(smallest, reference);

    // Screen and window change together, and the frame stepped after them lets the prompt react
    // before anything is checked.
    auto turn = [&](int w, int h) {
        device->SetScreenSize(w, h);
        device->SetWindowSize(w, h);
        f.Step();
    };
    auto gestures = GestureManager::Install(f.Eng());
    turn(1920, 1080);
    EXPECT_TRUE(prompt->Showing());
    EXPECT_TRUE(gestures->Held()) << "no pinch beside the game either";
    EXPECT_TRUE(f.Eng().World().Find("TurnDevicePrompt/Panel/Picture")->ActiveInHierarchy());
    // The clock is read one frame after the prompt appeared, not on the frame of the turn itself.
    f.Step();
    EXPECT_EQ(f.Eng().Clock().deltaTime, 0) << "time stands still";
    driver.Tap("Canvas/Play");
    EXPECT_EQ(clicks, 0);

    turn(1080, 1920);
    EXPECT_FALSE(prompt->Showing());
    EXPECT_FALSE(gestures->Held());
    f.Step();
    EXPECT_GT(f.Eng().Clock().deltaTime, 0);
    driver.Tap("Canvas/Play");
    // Exactly one click: the tap made under the prompt was dropped, not kept for later.
    EXPECT_EQ(clicks, 1);
}
