#pragma once
#include <functional>
#include <string>

#include "platform/services/Device.h"

namespace engine {

class Engine;

// Sets the front end's device and platform services on the engine: Device (from the profile),
// Input (kept if already set; its back key follows the platform), AudioSystem, Analytics,
// Notifications, Dialogs, UrlOpener, OnScreenKeyboard, AppEvents, SubtreePicture and PicturesFolder. A ScreenResized input event
// resizes the Device.

// The desktop program: SDL_mixer sound (silent if no device opens), files in the data folder
// (none when it is empty), SDL message boxes and links, the physical keyboard as the on-screen one.
// `alsoOnTextInput` hears the keyboard shown and hidden too (a browser page's own keyboard).
void InstallDesktopServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                            bool verbose, std::function<void(bool on)> alsoOnTextInput = {});

// Tests: headless audio and the recording doubles. Each double is also set under its own type
// (RecordingAnalytics, RecordingNotifications, RecordingDialogs, RecordingUrlOpener,
// HeadlessKeyboard, HeadlessAudio, HeadlessSubtreePicture), so a test can reach it with GetService.
// Pictures the player keeps go into the engine's data folder.
void InstallHeadlessServices(Engine& engine, const DeviceProfile& profile);

}  // namespace engine
