/*
 * Fills a table of SDL_mixer functions, either looked up in a library opened at run time or taken
 * from the linked one, as KIVO_MIXER_LIBRARY decides. Get hands out the table only if it is
 * complete.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

#include <type_traits>

namespace engine {

namespace {

struct Opened {
    MixerLibrary library;
    bool ok = false;
    std::string why;
};

#ifdef KIVO_MIXER_LIBRARY
Opened Open() {
    Opened o;
    void* handle = SDL_LoadObject(KIVO_MIXER_LIBRARY);
    if (!handle) {
        o.why = SDL_GetError();
        return o;
    }
    bool found = true;
    auto find = [&](const char* name, auto& function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(handle, name));
        // Keeps the error of the first missing function; the others are still looked up.
        if (!function && found) o.why = SDL_GetError();
        found = found && function;
    };
    MixerLibrary& m = o.library;
    find("Mix_OpenAudio", m.openAudio);
    find("Mix_CloseAudio", m.closeAudio);
    find("Mix_QuerySpec", m.querySpec);
    find("Mix_AllocateChannels", m.allocateChannels);
    find("Mix_QuickLoad_RAW", m.quickLoadRaw);
    find("Mix_FreeChunk", m.freeChunk);
    find("Mix_PlayChannel", m.playChannel);
    find("Mix_HaltChannel", m.haltChannel);
    find("Mix_Pause", m.pause);
    find("Mix_Resume", m.resume);
    find("Mix_Volume", m.volume);
    find("Mix_Playing", m.playing);
    // An older mixer than the one built against may lack a call: no sound then, not a crash.
    o.ok = found;
    // Unloaded only on failure: a good table points into the library, so the handle stays open.
    if (!found) SDL_UnloadObject(handle);
    return o;
}
#else
Opened Open() {
    Opened o;
    // The order must follow the members' declarations; pause and resume share a type, so the
    // compiler would not notice a swap.
    o.library = MixerLibrary{&Mix_OpenAudio, &Mix_CloseAudio,   &Mix_QuerySpec,   &Mix_AllocateChannels,
                             &Mix_QuickLoad_RAW, &Mix_FreeChunk, &Mix_PlayChannel, &Mix_HaltChannel,
                             &Mix_Pause,         &Mix_Resume,    &Mix_Volume,      &Mix_Playing};
    o.ok = true;
    return o;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* why) {
    // A static local is initialised once, even with several threads calling; a failure is kept too
    // and not retried.
    static const Opened opened = Open();
    if (!opened.ok && why) *why = opened.why;
    return opened.ok ? &opened.library : nullptr;
}

}  // namespace engine
