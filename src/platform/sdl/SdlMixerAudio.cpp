#include "platform/sdl/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/scene/Engine.h"
#include "platform/sdl/MixerLibrary.h"

namespace engine {

struct SdlMixerAudio::Private {};

namespace {
// Maps 0..1 to the mixer's 0..128, rounded: 0.5 gives 64, and 1.7 is held at 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The sound libraries below SDL (ALSA above all) print their own diagnostics on standard error
// while probing for a device; they mean nothing to a player, so they are shown only when asked.
template <class Fn>
auto WithStderrQuiet(bool quiet, Fn fn) {
    int saved = -1;
    if (quiet) {
        // Text still buffered belongs to the real standard error, so it goes out before the
        // descriptor is switched.
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nothing >= 0) ::dup2(nothing, STDERR_FILENO);
        if (nothing >= 0) ::close(nothing);
    }
    auto result = fn();
    if (saved >= 0) {
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    return result;
}
}  // namespace

// Chunks are made only once the device is open, so the library is there to free them.
void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { MixerLibrary::Get()->freeChunk(chunk); }

std::shared_ptr<SdlMixerAudio> SdlMixerAudio::Create(Engine& engine, bool verbose) {
    auto audio = std::make_shared<SdlMixerAudio>(Private{}, verbose);
    // The hook holds only a weak pointer, so it does not keep the audio alive; once the last owner
    // lets go, it does nothing.
    std::weak_ptr<SdlMixerAudio> weak = audio;
    Engine* eng = &engine;
    engine.AddHook(Engine::Phase::EndOfFrame, [weak, eng] {
        if (auto a = weak.lock()) a->Poll(eng->Clock().unscaledDeltaTime);
    });
    return audio;
}

void SdlMixerAudio::OpenDeviceInBackground() {
    if (device != Device::NotYet) return;
    device = Device::Opening;
    opener = SDL_CreateThread(
        [](void* self) {
            static_cast<SdlMixerAudio*>(self)->OpenOnThisThread();
            return 0;
        },
        "kivo-sound-open", this);
    if (!opener) OpenOnThisThread();  // no threads here (a browser page without them)
}

void SdlMixerAudio::OpenOnThisThread() {
    // SDL keeps its error text per thread: it is read here, where the open failed.
    std::string why;
    const MixerLibrary* library = MixerLibrary::Get(&why);
    if (!library) {
        openFailure = "no sound library";
        openError = why;
        openerDone.store(true, std::memory_order_release);
        return;
    }
    openFailure = WithStderrQuiet(!verbose, [library]() -> const char* {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return "no audio subsystem";
        if (library->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return "no sound device";
        }
        return nullptr;
    });
    if (openFailure) openError = SDL_GetError();
    else mix = library;
    openerDone.store(true, std::memory_order_release);
}

void SdlMixerAudio::OpenDevice() {
    OpenDeviceInBackground();
    FinishOpening(true);
}

bool SdlMixerAudio::FinishOpening(bool wait) {
    if (device != Device::Opening) return true;
    if (!wait && !openerDone.load(std::memory_order_acquire)) return false;
    if (opener) SDL_WaitThread(opener, nullptr);
    opener = nullptr;
    if (openFailure) {
        // One line, always: a player without sound should know it is not the game's fault.
        if (verbose) std::fprintf(stderr, "kivo: %s (%s); the game plays silently\n", openFailure, openError.c_str());
        else std::fprintf(stderr, "kivo: %s; the game plays silently\n", openFailure);
        device = Device::None;
        return true;
    }
    device = Device::Open;
    mix->querySpec(&deviceRate, &deviceFormat, &deviceChannels);
    mix->allocateChannels(channelCount);
    StartWaitingVoices();
    return true;
}

SdlMixerAudio::SdlMixerAudio(Private, bool verbose_) : verbose(verbose_) {}

SdlMixerAudio::~SdlMixerAudio() {
    voices.clear();
    FinishOpening(true);
    if (device != Device::Open) return;
    mix->haltChannel(-1);
    chunks.clear();
    mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks.find(clip.get()); it != chunks.end()) return it->second.chunk.get();
    if (clip->samples.empty() || clip->channels <= 0 || clip->sampleRate <= 0) return nullptr;

    const size_t bytes = clip->samples.size() * sizeof(int16_t);
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate,
                                         deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate);
    if (needed < 0) return nullptr;
    CachedChunk cached;
    cached.clip = clip;
    cached.data.resize(needed ? bytes * static_cast<size_t>(cvt.len_mult) : bytes);
    std::memcpy(cached.data.data(), clip->samples.data(), bytes);
    size_t length = bytes;
    if (needed) {
        cvt.buf = cached.data.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        length = static_cast<size_t>(cvt.len_cvt);
    }
    cached.data.resize(length);
    // The chunk points into our buffer; the buffer lives as long as the cache entry.
    cached.chunk.reset(mix->quickLoadRaw(cached.data.data(), static_cast<Uint32>(length)));
    if (!cached.chunk) return nullptr;
    Mix_Chunk* chunk = cached.chunk.get();
    chunks.emplace(clip.get(), std::move(cached));
    return chunk;
}

bool SdlMixerAudio::Sounding(const Voice& v) const {
    if (v.channel >= 0) return mix->playing(v.channel) != 0;
    // Waiting (for the device, the game's return or its own resume), a voice has not begun;
    // silent, it lasts its clip's length.
    return device != Device::None || v.loop || v.position < v.clip->Length();
}

bool SdlMixerAudio::Play(Voice& v) {
    Mix_Chunk* chunk = ChunkFor(v.clip);
    const int channel = chunk ? mix->playChannel(-1, chunk, v.loop ? -1 : 0) : -1;
    if (channel < 0) return false;
    mix->volume(channel, MixerVolume(v.volume));
    v.channel = channel;
    v.position = 0;
    return true;
}

bool SdlMixerAudio::MayBegin(const Voice& v) const {
    // The mixer thread plays a channel from the moment it is started: a voice that is to stay
    // quiet keeps off the mixer rather than being paused just after, which a busy machine can let
    // slip by a whole short clip.
    return device == Device::Open && !suspended && !v.paused && v.channel < 0;
}

void SdlMixerAudio::StartWaitingVoices() {
    for (auto it = voices.begin(); it != voices.end();)
        it = !MayBegin(it->second) || Play(it->second) ? std::next(it) : voices.erase(it);
}

void SdlMixerAudio::DropQuietVoices() {
    for (auto it = voices.begin(); it != voices.end();) it = Sounding(it->second) ? std::next(it) : voices.erase(it);
}

AudioSystem::VoiceId SdlMixerAudio::Start(const AudioClipPtr& clip, bool loop, float volume, bool) {
    if (!clip || clip->samples.empty() || clip->channels <= 0 || clip->sampleRate <= 0) return 0;
    // A channel that went quiet since the last poll may be handed out again now: forget its old
    // voice first so that two voices never share a channel.
    DropQuietVoices();
    Voice voice{-1, clip, loop, false, volume, 0};
    if (MayBegin(voice) && !Play(voice)) return 0;
    const VoiceId id = nextId++;
    voices[id] = std::move(voice);
    return id;
}

void SdlMixerAudio::Stop(VoiceId voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    if (it->second.channel >= 0) mix->haltChannel(it->second.channel);
    voices.erase(it);
}

void SdlMixerAudio::Pause(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) {
        if (it->second.channel >= 0) mix->pause(it->second.channel);
        it->second.paused = true;
    }
}

void SdlMixerAudio::Resume(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.paused = false;
        if (it->second.channel >= 0) {
            if (!suspended) mix->resume(it->second.channel);
        } else if (MayBegin(it->second) && !Play(it->second)) {
            voices.erase(it);
        }
    }
}

void SdlMixerAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.volume = volume;
        if (it->second.channel >= 0) mix->volume(it->second.channel, MixerVolume(volume));
    }
}

// Asks the channel afresh, so a voice that ended since the last poll already counts as dead while
// still in the table.
bool SdlMixerAudio::IsAlive(VoiceId voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && Sounding(it->second);
}

bool SdlMixerAudio::IsPaused(VoiceId voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && it->second.paused;
}

float SdlMixerAudio::Position(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.0f : static_cast<float>(it->second.position);
}

void SdlMixerAudio::SetSuspended(bool away) {
    suspended = away;
    if (device != Device::Open) return;
    if (suspended) {
        mix->pause(-1);
        return;
    }
    // Channel by channel, so that a voice the game paused never sounds for a moment.
    for (auto& [id, v] : voices)
        if (v.channel >= 0 && !v.paused) mix->resume(v.channel);
    StartWaitingVoices();
}

void SdlMixerAudio::Poll(float seconds) {
    // Voices that begin in this very poll have not played for its seconds.
    const bool running = device == Device::Open || device == Device::None;
    FinishOpening(false);
    DropQuietVoices();
    for (auto& [id, v] : voices) {
        if (v.paused || !running || (v.channel < 0 && device == Device::Open)) continue;
        const double length = v.clip->Length();
        v.position += seconds;
        if (v.position >= length) v.position = v.loop && length > 0 ? std::fmod(v.position, length) : length;
    }
    for (auto it = chunks.begin(); it != chunks.end();)
        it = it->second.clip.use_count() == 1 ? chunks.erase(it) : std::next(it);
}

}  // namespace engine
