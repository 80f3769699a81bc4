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
    float pixelsPerInch = 264;  // of the screen, to size what a finger taps in millimetres
    bool touchScreen = true;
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
    // The whole window or page the game's screen sits in (larger than the screen when bars stand
    // beside it); the screen's size until set.
    int WindowWidth() const { return windowWidth > 0 ? windowWidth : screenWidth; }
    int WindowHeight() const { return windowHeight > 0 ? windowHeight : screenHeight; }
    void SetWindowSize(int width, int height);
    float PixelsPerMm() const { return profile.pixelsPerInch / 25.4f; }
    void SetPixelsPerInch(float ppi);
    // Whether fingers are what taps (a phone, a tablet, a touch monitor), not a mouse.
    bool TouchScreen() const { return profile.touchScreen; }
    void SetTouchScreen(bool on) { profile.touchScreen = on; }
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
    int windowWidth = 0;
    int windowHeight = 0;
    int qualityLevel = 2;
    bool lastQualityExpensive = false;
    bool fullScreen = false;
};

}  // namespace engine
