/*
 * Plays a clip and overlapping one-shots on voices that belong to the audio service, keeping only
 * their ids. An id means something only to the system that issued it, so voicesOn records which
 * one that was. Methods that start or adjust sound go through System, which first drops outdated
 * ids; Stop and the queries use LiveSystem, which changes nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace engine {

AudioSource::~AudioSource() {
    // Components of a live world are disabled before destruction; this covers one that never was.
    Stop();
}

AudioSystem* AudioSource::LiveSystem() const {
    AudioSystem* current = Engine::Exists() ? Engine::Get().FindService<AudioSystem>() : nullptr;
    // voicesOn is only compared, not dereferenced, so it may point to a system that is gone.
    return current && current == voicesOn ? current : nullptr;
}

AudioSystem* AudioSource::System() {
    AudioSystem* current = Engine::Exists() ? Engine::Get().FindService<AudioSystem>() : nullptr;
    if (current != voicesOn) {
        // Forgotten without a Stop: the old system may no longer exist, and the new one could have
        // given the same numbers to other voices.
        mainVoice = 0;
        shots.clear();
        voicesOn = current;
    }
    if (current) Prune(*current);
    return current;
}

void AudioSource::Prune(AudioSystem& system) {
    if (mainVoice && !system.IsAlive(mainVoice)) mainVoice = 0;
    // Without this the list would grow with every one-shot played.
    shots.erase(std::remove_if(shots.begin(), shots.end(), [&](const Shot& s) { return !system.IsAlive(s.voice); }),
                shots.end());
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AudioSystem* system = System();
    if (!system) return;
    if (mainVoice) system->SetVolume(mainVoice, volume);
    // Each shot keeps its own scale so that a later volume still combines with it: volume 0.5 and
    // scale 0.4 give 0.2.
    for (const Shot& s : shots) system->SetVolume(s.voice, volume * s.scale);
}

void AudioSource::Play() {
    AudioSystem* system = System();
    if (!system) return;
    if (mainVoice) system->Stop(mainVoice);
    mainVoice = clip ? system->Start(clip, loop, volume, false) : 0;
    // The new voice starts unpaused, so the one-shots resume with it and the shared flag stays
    // true to all of them.
    if (paused) {
        for (const Shot& s : shots) system->Resume(s.voice);
        paused = false;
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    AudioSystem* system = System();
    if (!system || !shot) return;
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // A 0 means nothing sounds, so there is no voice to remember.
    if (AudioSystem::VoiceId v = system->Start(shot, false, volume * scale, true)) shots.push_back({v, scale});
}

void AudioSource::Pause() {
    AudioSystem* system = System();
    if (!system) return;
    if (mainVoice) system->Pause(mainVoice);
    for (const Shot& s : shots) system->Pause(s.voice);
    paused = true;
}

void AudioSource::Resume() {
    AudioSystem* system = System();
    // Cleared before the check, so the pause ends even when there is no system.
    paused = false;
    if (!system) return;
    if (mainVoice) system->Resume(mainVoice);
    for (const Shot& s : shots) system->Resume(s.voice);
}

void AudioSource::Stop() {
    if (AudioSystem* system = LiveSystem()) {
        if (mainVoice) system->Stop(mainVoice);
        for (const Shot& s : shots) system->Stop(s.voice);
    }
    // Runs without a live system too, so no old id survives a Stop.
    mainVoice = 0;
    shots.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = LiveSystem();
    if (!system) return false;
    auto sounding = [&](AudioSystem::VoiceId v) { return v && system->IsAlive(v) && !system->IsPaused(v); };
    if (sounding(mainVoice)) return true;
    return std::any_of(shots.begin(), shots.end(), [&](const Shot& s) { return sounding(s.voice); });
}

float AudioSource::Time() const {
    AudioSystem* system = LiveSystem();
    return system && mainVoice ? system->Position(mainVoice) : 0.0f;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
