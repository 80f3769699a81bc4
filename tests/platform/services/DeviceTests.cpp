/*
 * Checks the simulated device profiles and how they reach the engine's services. A profile is
 * looked up by name and gives a Device its platform, screen, safe area and memory.
 * InstallHeadlessServices then registers that device and sets up Input to match it, after which a
 * resize event applied by Input changes the device's screen.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"
#include "platform/services/Device.h"
#include "platform/input/Input.h"
#include "platform/desktop/Services.h"

using namespace engine;

namespace {

TEST(Device, ProfilesDescribeTheirScreensAndPlatforms) {
    struct Case {
        std::string name;
        Platform platform;
        int width, height;
        Rect safeArea;
        int memoryMB;
    };
    // An unknown name gets the tablet's values instead of an error. The notch's safe area starts
    // at 102 and is 2289 high, which leaves 2532 - 102 - 2289 = 141 at the other end.
    const Case cases[] = {
        {"tablet", Platform::Android, 1536, 2048, {0, 0, 1536, 2048}, 3072},
        {"phone", Platform::Android, 1080, 1920, {0, 0, 1080, 1920}, 2048},
        {"notch", Platform::IOS, 1170, 2532, {0, 102, 1170, 2289}, 4096},
        {"no-such-device", Platform::Android, 1536, 2048, {0, 0, 1536, 2048}, 3072},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Device device(Device::Profile(c.name));
        EXPECT_EQ(device.GetPlatform(), c.platform);
        EXPECT_EQ(device.ScreenWidth(), c.width);
        EXPECT_EQ(device.ScreenHeight(), c.height);
        EXPECT_EQ(device.SafeArea(), c.safeArea);
        EXPECT_EQ(device.SystemMemoryMB(), c.memoryMB);
    }
}

TEST(Device, EveryListedProfileNameIsKnown) {
    std::stringstream names(Device::ProfileNames());
    std::string name;
    int count = 0;
    // std::ws skips blanks after a comma, and at the end of the list it makes the stream fail,
    // which ends the loop. As Profile answers unknown names too, the name it returns is compared.
    while (std::getline(names >> std::ws, name, ',')) {
        EXPECT_EQ(Device::Profile(name).name, name);
        ++count;
    }
    EXPECT_EQ(count, 3);
}

TEST(Device, SafeAreaKeepsItsProportionsWhenTheScreenResizes) {
    Device device(Device::Profile("notch"));
    device.SetScreenSize(585, 1266);
    // Both sides are halved, so the inset of 102 becomes 51 and the height of 2289 becomes 1144.5.
    // The profile itself keeps the original size.
    EXPECT_EQ(device.SafeArea(), (Rect{0, 51, 585, 1144.5f}));
    EXPECT_EQ(device.GetProfile().screenWidth, 1170);
}

TEST(Device, BackKeyExistsOnAndroidProfilesOnly) {
    const std::pair<const char*, bool> cases[] = {{"tablet", true}, {"phone", true}, {"notch", false}};
    for (auto [name, hasBackKey] : cases) {
        SCOPED_TRACE(name);
        EngineFixture fx;
        auto input = std::make_shared<Input>();
        // Registered before the headless services, which must then set the back key on this very
        // object and not replace it.
        fx.Eng().SetService<Input>(input);
        InstallHeadlessServices(fx.Eng(), Device::Profile(name));
        EXPECT_EQ(fx.Eng().FindService<Input>(), input.get());  // an existing Input is kept
        EXPECT_EQ(input->HasBackKey(), hasBackKey);
        EXPECT_EQ(fx.Eng().GetService<Device>().IsIOS(), !hasBackKey);
    }
}

TEST(Device, ScreenResizedEventResizesTheDeviceService) {
    EngineFixture fx;
    InstallHeadlessServices(fx.Eng(), Device::Profile("phone"));
    auto& input = fx.Eng().GetService<Input>();
    input.Push(ScreenResized{540, 960});
    // Pushed events wait in a queue; the device changes once they are applied.
    input.ApplyQueued();
    const Device& device = fx.Eng().GetService<Device>();
    EXPECT_EQ(device.ScreenWidth(), 540);
    EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 540, 960}));
}

}  // namespace
