#pragma once
#include <vector>

#include "platform/data/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Component.h"

namespace engine {

// Plays sounds through the engine's AudioSystem service (silent when there is none). The clip
// plays on one voice at a time; one-shots get voices of their own and overlap it and each other.
// The source's volume applies to all of them. Disabling or destroying the source stops them.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip; }
    // Takes effect at the next Play; what sounds now keeps sounding.
    void SetClip(AudioClipPtr value) { clip = std::move(value); }
    bool Loop() const { return loop; }
    // Takes effect at the next Play.
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    // Clamped to 0..1; applies at once to everything the source plays.
    void SetVolume(float value);

    // Plays the clip from its start, replacing the clip's voice (one-shots go on). Also ends a
    // pause of the one-shots.
    void Play();
    // Plays the clip once beside whatever the source plays, at the source's volume times the scale.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    void Pause();
    // Continues where Pause left everything.
    void Resume();
    void UnPause() { Resume(); }
    // Stops the clip and every one-shot.
    void Stop();
    // True while the clip or any one-shot is sounding; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }
    // Seconds into the clip's voice; 0 when it does not sound.
    float Time() const;

protected:
    void OnDisable() override;

private:
    struct Shot {
        AudioSystem::VoiceId voice;
        float scale;
    };
    // The system that holds our voices, if it is still the engine's; voices of a replaced system
    // are forgotten.
    AudioSystem* System();
    AudioSystem* LiveSystem() const;
    void Prune(AudioSystem& system);

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    AudioSystem* voicesOn = nullptr;
    AudioSystem::VoiceId mainVoice = 0;
    std::vector<Shot> shots;
};

}  // namespace engine
