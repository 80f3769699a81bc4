/*
 * Answers questions about the device from a profile plus a current screen size that can differ
 * from it. The profile keeps the size its safe area was measured on, and SafeArea scales from that
 * size to the current one. Quality changes are only recorded here.
 */
#include "platform/services/Device.h"

#include <algorithm>

#include "BuildSettings.h"

namespace engine {

namespace {

DeviceProfile Tablet() { return {"tablet", Platform::Android, 1536, 2048, {0, 0, 1536, 2048}, 3072}; }
DeviceProfile Phone() { return {"phone", Platform::Android, 1080, 1920, {0, 0, 1080, 1920}, 2048}; }
// A tall phone with a notch: the safe area leaves out the notch at the top and the home bar at
// the bottom.
DeviceProfile Notch() { return {"notch", Platform::IOS, 1170, 2532, {0, 102, 1170, 2532 - 141 - 102}, 4096}; }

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

// Scales each axis by itself. The notch profile has a safe area of {0, 102, 1170, 2289} on 1170 x
// 2532; at 585 x 1266 both factors are 0.5, giving {0, 51, 585, 1144.5}.
Rect Device::SafeArea() const {
    // Without a profile size there is nothing to divide by, so the whole screen counts as safe.
    if (profile.screenWidth <= 0 || profile.screenHeight <= 0) return {0, 0, float(screenWidth), float(screenHeight)};
    const float sx = static_cast<float>(screenWidth) / profile.screenWidth;
    const float sy = static_cast<float>(screenHeight) / profile.screenHeight;
    const Rect& s = profile.safeArea;
    return {s.x * sx, s.y * sy, s.width * sx, s.height * sy};
}

// The current size becomes the profile's reference size, so SafeArea returns this area unscaled
// until the next resize.
void Device::SetSafeArea(Rect area) {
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
