#pragma once

namespace engine {
class Graphic;
}

namespace kivo {

// A short white flash over the whole screen, as a camera gives: the graphic shows, fades out over
// the seconds and is turned off.
void CameraFlash(engine::Graphic* flash, float seconds);

// The press sound every control makes before it acts.
void PlayButtonSound();
// Plays a sound through the audio manager, when there is one.
void PlayGameSound(const char* clipName);
// One of the three slurps, at random: a cup drunk to the bottom.
void PlaySlurp();
// Opens a page outside the game (behind the grown-ups' question when the build asks for it).
void OpenOutsideLink(const char* url);
// Opens a store page in the store application of the device's platform, as OpenOutsideLink.
void OpenStoreLink(const char* iosUrl, const char* androidUrl);

}  // namespace kivo
