#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSystem.h"

struct Mix_Chunk;

namespace engine {

class Engine;

// Sound through SDL_mixer: every voice is a mixer channel (music too, as a looping channel, so
// any number of sources behave alike). Each clip is converted once to the device's format and
// kept as a chunk while someone holds the clip. Whether a voice still sounds is polled with
// Mix_Playing on the main thread, never learnt from the mixer's callback thread.
class SdlMixerAudio : public AudioSystem {
public:
    static constexpr int channelCount = 32;

    // Opens the default device (44100 Hz stereo) and hooks the engine's end of frame. When no
    // device opens, gives a silent HeadlessAudio instead and, if verbose, says why in one line.
    static std::shared_ptr<AudioSystem> Open(Engine& engine, bool verbose);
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
    // that the game itself has not paused when it comes back.
    void SetSuspended(bool suspended);
    size_t CachedChunkCount() const { return chunks.size(); }

    struct Private;  // the constructor's key: only Open makes one

    explicit SdlMixerAudio(Private);

private:
    struct Voice {
        int channel = -1;
        AudioClipPtr clip;
        bool loop = false;
        bool paused = false;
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
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void DropQuietVoices();

    int deviceRate = 44100;
    uint16_t deviceFormat = 0;
    int deviceChannels = 2;
    std::map<VoiceId, Voice> voices;
    std::unordered_map<const AudioClip*, CachedChunk> chunks;
    VoiceId nextId = 1;
};

}  // namespace engine
