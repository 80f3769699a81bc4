#pragma once
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The SDL_mixer calls the game makes. On the desktop the library is opened when sound is first
// opened, not when the program starts: it brings some fifteen codec libraries with it (and their
// set-up), which the first frame does not need and which cost a few milliseconds before it. The
// browser's build links the mixer in.
class MixerLibrary {
public:
    // The library, opened on the first call from any thread; nullptr (and why, in `why`) when it
    // cannot be. It stays open to the end of the program.
    static const MixerLibrary* Get(std::string* why = nullptr);

    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};

}  // namespace engine
