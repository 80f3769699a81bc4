#pragma once

namespace kivo {

// The press sound every control makes before it acts.
void PlayButtonSound();
// Opens a page outside the game (behind the grown-ups' question when the build asks for it).
void OpenOutsideLink(const char* url);
// Opens a store page in the store application of the device's platform, as OpenOutsideLink.
void OpenStoreLink(const char* iosUrl, const char* androidUrl);

}  // namespace kivo
