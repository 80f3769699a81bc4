#pragma once

namespace kivo {

// The press sound every control makes before it acts.
void PlayButtonSound();
// Opens a store page in the store application of the device's platform.
void OpenStoreLink(const char* iosUrl, const char* androidUrl);

}  // namespace kivo
