/*
 * Plays named sounds and one music track through audio sources added to its own element, and keeps
 * both volumes in the preferences. A sound goes first to the pooled source that already holds its
 * clip, then to an idle pooled source, and last to the one-shot source. The pool is two parallel
 * vectors, sources and clip names, ordered from least to most recently used, so a change to one
 * must be matched in the other. Awake creates the sources and has to run before the play calls.
 */
#include "support/AudioManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"

namespace kivo {

AudioManager* AudioManager::instancePtr = nullptr;

void AudioManager::Awake() {
    if (instancePtr && instancePtr != this)
        throw std::logic_error("Cannot have multiple instances of singleton class AudioManager");
    instancePtr = this;

    oneShotSourceValue = Owner().AddComponent<engine::AudioSource>();
    oneShotSourceValue->SetVolume(soundVolume());
    musicSourceValue = Owner().AddComponent<engine::AudioSource>();
    musicSourceValue->SetVolume(musicVolume());
    engine::AudioSource* pooled = Owner().AddComponent<engine::AudioSource>();
    pooled->SetVolume(soundVolume());
    sourceListValue.push_back(pooled);
    clipNameListValue.push_back("");

    // Must come last: PlayMusic uses the music source created above.
    if (!initialMusic.empty()) PlayMusic(initialMusic, true);
}

void AudioManager::OnDestroy() {
    // Only the registered instance clears the pointer, so the end of a duplicate that Awake
    // rejected leaves the first one reachable.
    if (instancePtr == this) instancePtr = nullptr;
}

float AudioManager::musicVolume() const {
    return engine::Engine::Get().Prefs().GetFloat(kMusicVolumeKey, defaultMusicVolume);
}

void AudioManager::SetMusicVolume(float value) {
    if (musicSourceValue) musicSourceValue->SetVolume(value);
    auto& prefs = engine::Engine::Get().Prefs();
    prefs.SetFloat(kMusicVolumeKey, value);
    prefs.Save();
}

float AudioManager::soundVolume() const {
    return engine::Engine::Get().Prefs().GetFloat(kSoundVolumeKey, defaultSoundVolume);
}

void AudioManager::SetSoundVolume(float value) {
    if (oneShotSourceValue) oneShotSourceValue->SetVolume(value);
    for (auto* s : sourceListValue) s->SetVolume(value);
    auto& prefs = engine::Engine::Get().Prefs();
    prefs.SetFloat(kSoundVolumeKey, value);
    prefs.Save();
}

engine::AudioClipPtr AudioManager::LoadClip(const std::string& clipName) const {
    return engine::Engine::Get().Res().LoadAudioClip(kDirectoryPath + clipName);
}

int AudioManager::IndexOfClip(const std::string& clipName) const {
    auto it = std::find(clipNameListValue.begin(), clipNameListValue.end(), clipName);
    return it == clipNameListValue.end() ? -1 : static_cast<int>(it - clipNameListValue.begin());
}

engine::AudioSource* AudioManager::GetSourceForClip(const std::string& clipName) const {
    const int held = IndexOfClip(clipName);
    if (held >= 0) return sourceListValue[held];
    // Scanning from the front picks the idle source used longest ago, so clips played recently
    // stay loaded.
    for (auto* s : sourceListValue)
        if (!s->IsPlaying()) return s;
    return oneShotSourceValue;
}

void AudioManager::Prioritize(const std::string& clipName, engine::AudioSource* source) {
    auto it = std::find(sourceListValue.begin(), sourceListValue.end(), source);
    if (it == sourceListValue.end()) return;
    // Taken before the erase, which invalidates the iterator; the same index then removes the
    // matching name.
    const auto index = it - sourceListValue.begin();
    sourceListValue.erase(it);
    clipNameListValue.erase(clipNameListValue.begin() + index);
    sourceListValue.push_back(source);
    clipNameListValue.push_back(clipName);
}

engine::AudioSource* AudioManager::PlaySound(const std::string& clipName) {
    engine::AudioSource* source = GetSourceForClip(clipName);
    // The pointer alone does not tell a source holding this clip from one that is merely idle. A
    // held clip is replayed without a load.
    if (IndexOfClip(clipName) >= 0) {
        Prioritize(clipName, source);
        source->Play();
        return source;
    }
    engine::AudioClipPtr clip = LoadClip(clipName);
    // Checked before the pool is touched, so a failed load leaves the chosen source with its old
    // clip, name and place.
    if (!clip) return nullptr;
    if (source == oneShotSourceValue) {
        source->PlayOneShot(clip);
        return source;
    }
    Prioritize(clipName, source);
    source->SetClip(clip);
    source->Play();
    return source;
}

engine::AudioSource* AudioManager::PlayMusic(const std::string& clipName, bool shouldLoop) {
    // Asking for the track that is already playing lets it run on without a restart; shouldLoop is
    // read only when the name changes.
    if (clipName != musicClipNameValue) {
        musicClipNameValue = clipName;
        musicSourceValue->Stop();
        musicSourceValue->SetClip(LoadClip(clipName));
        musicSourceValue->SetLoop(shouldLoop);
        musicSourceValue->Play();
    } else if (!musicSourceValue->IsPlaying()) {
        musicSourceValue->Play();
    }
    return musicSourceValue;
}

void AudioManager::StopCurrentMusic() { musicSourceValue->Stop(); }
void AudioManager::PauseCurrentMusic() { musicSourceValue->Pause(); }
void AudioManager::ResumeCurrentMusic() { musicSourceValue->Resume(); }

}  // namespace kivo
