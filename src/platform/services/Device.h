#pragma once
#include <string>

#include "platform/math/Rect.h"

namespace engine {

enum class Platform { Desktop, Android, IOS };

// What the game may ask about the device. On the desktop a device profile stands in for a phone
// or a tablet (its screen shape, safe area, memory and platform).
struct DeviceProfile {
    std::string name;          // "tablet", "phone", "notch"
    Platform platform = Platform::Android;
    int screenWidth = 1536;    // pixels
    int screenHeight = 2048;
    Rect safeArea{0, 0, 1536, 2048};  // pixels, y up
    int systemMemoryMB = 3072;
};

class Device {
public:
    explicit Device(DeviceProfile profile);
    static DeviceProfile Profile(const std::string& name);  // unknown names give the tablet
    static const char* ProfileNames();                      // "tablet, phone, notch"

    Platform GetPlatform() const { return profile.platform; }
    bool IsIOS() const { return profile.platform == Platform::IOS; }
    bool IsAndroid() const { return profile.platform == Platform::Android; }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // A window resize changes the screen; the safe area keeps its proportions.
    void SetScreenSize(int width, int height);
    Rect SafeArea() const;
    // The safe area of the present screen as the system reports it (a browser page learns it
    // from the page); a later resize scales it as it does a profile's.
    void SetSafeArea(Rect area);
    int SystemMemoryMB() const { return profile.systemMemoryMB; }
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level, bool applyExpensiveChanges);
    bool LastQualityExpensive() const { return lastQualityExpensive; }
    bool FullScreen() const { return fullScreen; }
    void SetFullScreen(bool on) { fullScreen = on; }
    std::string ProductName() const;
    const DeviceProfile& GetProfile() const { return profile; }

private:
    DeviceProfile profile;
    int screenWidth;
    int screenHeight;
    int qualityLevel = 2;
    bool lastQualityExpensive = false;
    bool fullScreen = false;
};

}  // namespace engine
