#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSystem.h"

struct Mix_Chunk;

struct SDL_Thread;

namespace engine {

class Engine;
class MixerLibrary;

// Sound through SDL_mixer (MixerLibrary): every voice is a mixer channel (music too, as a looping channel, so
// any number of sources behave alike). Each clip is converted once to the device's format and
// kept as a chunk while someone holds the clip. Whether a voice still sounds is polled with
// Mix_Playing on the main thread, never learnt from the mixer's callback thread.
//
// The device opens when asked (the window asks once its first frame is on screen), on a thread of
// its own, since opening takes long (probing the sound servers) and the window must go on
// meanwhile: voices started before it is open wait, unmoved, and begin from their start once the
// end-of-frame poll finds it open. Without a device, voices play silently as HeadlessAudio's do:
// they end once their clip's length has passed.
class SdlMixerAudio : public AudioSystem {
public:
    static constexpr int channelCount = 32;

    // A mixer with no device yet; hooks the engine's end of frame.
    static std::shared_ptr<SdlMixerAudio> Create(Engine& engine, bool verbose);
    // Starts opening the default device (44100 Hz stereo) off the calling thread; once only. The
    // poll that finds it done starts the voices waiting for it. When no device opens, says so in
    // one line (why, if verbose) and stays silent. Where no thread can start, it opens at once.
    void OpenDeviceInBackground();
    // The same, returning once the device is open or has failed.
    void OpenDevice();
    bool HasDevice() const { return device == Device::Open; }
    bool Opening() const { return device == Device::Opening; }
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    VoiceId Start(const AudioClipPtr& clip, bool loop, float volume, bool oneShot) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Position(VoiceId voice) const override;

    // Drops voices whose channel has gone quiet, moves positions on by the seconds and frees the
    // chunks of clips nobody holds any more. The end-of-frame hook calls it.
    void Poll(float seconds);
    // Holds every voice while the game is away (a minimised window) and lets go of the ones
    // that the game itself has not paused when it comes back; voices started or resumed while it
    // is away begin then.
    void SetSuspended(bool suspended);
    size_t CachedChunkCount() const { return chunks.size(); }

    struct Private;  // the constructor's key: only Create makes one

    SdlMixerAudio(Private, bool verbose);

private:
    struct Voice {
        int channel = -1;  // none: not begun yet (see MayBegin), or silent without a device
        AudioClipPtr clip;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        double position = 0;
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct CachedChunk {
        AudioClipPtr clip;
        std::vector<uint8_t> data;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    enum class Device { NotYet, Opening, Open, None };
    // Takes the opener's outcome once it is done (or, with `wait`, when it is); false while it runs.
    bool FinishOpening(bool wait);
    // The opening itself, on the opener thread (or the caller's, where none can start).
    void OpenOnThisThread();
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    bool Sounding(const Voice& voice) const;
    // Puts the voice on a free channel; false when there is none.
    bool Play(Voice& voice);
    // Whether a voice off the mixer should go on it now: the device is open, the game here and
    // the voice not paused.
    bool MayBegin(const Voice& voice) const;
    // Begins every voice that may; drops those that find no channel.
    void StartWaitingVoices();
    void DropQuietVoices();

    bool verbose = false;
    Device device = Device::NotYet;
    const MixerLibrary* mix = nullptr;  // once the device is open
    // An SDL thread rather than a std::thread: SDL keeps its error text in storage of the thread
    // that failed, and frees it only for threads it started itself.
    SDL_Thread* opener = nullptr;
    std::atomic<bool> openerDone{false};
    const char* openFailure = nullptr;  // written by the opener before openerDone
    std::string openError;
    bool suspended = false;
    int deviceRate = 44100;
    uint16_t deviceFormat = 0;
    int deviceChannels = 2;
    std::map<VoiceId, Voice> voices;
    std::unordered_map<const AudioClip*, CachedChunk> chunks;
    VoiceId nextId = 1;
};

}  // namespace engine
