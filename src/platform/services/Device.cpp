/*
 * Answers questions about the device from a profile plus a current screen size kept beside it.
 * Resizing changes only the current size; the profile keeps the size its safe area was measured
 * against, and SafeArea scales between the two on each call.
 */
#include "platform/services/Device.h"

#include <algorithm>

#include "BuildSettings.h"

namespace engine {

namespace {

// A 9.7-inch 3:4 tablet and a 5.2-inch phone, at their screens' pixel densities.
DeviceProfile Tablet() { return {"tablet", Platform::Android, 1536, 2048, {0, 0, 1536, 2048}, 3072, 264, true}; }
DeviceProfile Phone() { return {"phone", Platform::Android, 1080, 1920, {0, 0, 1080, 1920}, 2048, 424, true}; }
// A tall 6.1-inch phone with a notch: the safe area leaves out the notch at the top and the home
// bar at the bottom.
DeviceProfile Notch() {
    // With y up, 102 is the bar at the bottom and 141 the notch at the top, which leaves a height
    // of 2289.
    return {"notch", Platform::IOS, 1170, 2532, {0, 102, 1170, 2532 - 141 - 102}, 4096, 460, true};
}

}  // namespace

Device::Device(DeviceProfile profile_)
    : profile(std::move(profile_)), screenWidth(profile.screenWidth), screenHeight(profile.screenHeight) {}

DeviceProfile Device::Profile(const std::string& name) {
    if (name == "phone") return Phone();
    if (name == "notch") return Notch();
    return Tablet();
}

const char* Device::ProfileNames() { return "tablet, phone, notch"; }

void Device::SetScreenSize(int width, int height) {
    screenWidth = std::max(width, 0);
    screenHeight = std::max(height, 0);
}

void Device::SetWindowSize(int width, int height) {
    // A size of 0 or less makes WindowWidth and WindowHeight fall back to the screen's.
    windowWidth = std::max(width, 0);
    windowHeight = std::max(height, 0);
}

void Device::SetPixelsPerInch(float ppi) {
    // NaN fails both comparisons, so it too leaves the old density.
    if (ppi > 0 && ppi < 10000) profile.pixelsPerInch = ppi;
}

Rect Device::SafeArea() const {
    // Without a reference size there is nothing to divide by, so the whole screen counts as safe.
    if (profile.screenWidth <= 0 || profile.screenHeight <= 0) return {0, 0, float(screenWidth), float(screenHeight)};
    // The notch profile resized to 585 x 1266 gives 0.5 both ways: y 102 becomes 51 and height
    // 2289 becomes 1144.5.
    const float sx = static_cast<float>(screenWidth) / profile.screenWidth;
    const float sy = static_cast<float>(screenHeight) / profile.screenHeight;
    const Rect& s = profile.safeArea;
    return {s.x * sx, s.y * sy, s.width * sx, s.height * sy};
}

void Device::SetSafeArea(Rect area) {
    // The present size becomes the reference, so both factors are 1 and SafeArea returns the area
    // unchanged until the next resize.
    profile.screenWidth = screenWidth;
    profile.screenHeight = screenHeight;
    profile.safeArea = area;
}

void Device::SetQualityLevel(int level, bool applyExpensiveChanges) {
    qualityLevel = level;
    lastQualityExpensive = applyExpensiveChanges;
}

std::string Device::ProductName() const { return kivo::settings::productName; }

}  // namespace engine
