#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace engine {

class Engine;

// Sound without a device: voices keep their state and their position advances with the frame
// clock's unscaled time, so a voice ends once its clip's length has passed and a loop plays on.
// Every start is logged for tests.
class HeadlessAudio : public AudioSystem {
public:
    struct Play {
        std::string clipName;
        bool oneShot = false;
        bool operator==(const Play&) const = default;
    };

    HeadlessAudio() = default;
    // Adds an end-of-frame hook to the engine that advances the voices by the frame's unscaled
    // time. A voice started during a frame begins to advance in the next one.
    static std::shared_ptr<HeadlessAudio> Install(Engine& engine);

    VoiceId Start(const AudioClipPtr& clip, bool loop, float volume, bool oneShot) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Position(VoiceId voice) const override;

    // Moves every unpaused voice on by the seconds.
    void Advance(float seconds);
    float Volume(VoiceId voice) const;
    size_t AliveCount() const { return voices.size(); }
    // The voices still alive, oldest first.
    std::vector<VoiceId> AliveVoices() const {
        std::vector<VoiceId> ids;
        for (const auto& entry : voices) ids.push_back(entry.first);
        return ids;
    }

    const std::vector<Play>& Log() const { return log; }
    void ClearLog() { log.clear(); }

private:
    // The frame hook leaves out voices started during the frame that is ending.
    void Step(float seconds, std::optional<uint64_t> skipStartedInFrame);

    struct Voice {
        AudioClipPtr clip;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        double position = 0;
        uint64_t startFrame = 0;
    };
    std::map<VoiceId, Voice> voices;
    std::vector<Play> log;
    VoiceId nextId = 1;
    bool installed = false;
};

}  // namespace engine
