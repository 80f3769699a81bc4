/*
 * Simulates playback by keeping voices in a map and moving their positions as time passes. A voice
 * is alive exactly while it is in the map, so a stopped voice and one that ran out look the same
 * to callers. Time reaches Step from the end-of-frame hook that Install adds, or from Advance
 * called by hand.
 */
#include "platform/audio/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/scene/Engine.h"

namespace engine {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

std::shared_ptr<HeadlessAudio> HeadlessAudio::Install(Engine& engine) {
    auto audio = std::make_shared<HeadlessAudio>();
    audio->installed = true;
    // The hook stays with the engine, so it holds a weak pointer: it neither keeps the audio alive
    // nor acts once it is gone.
    std::weak_ptr<HeadlessAudio> weak = audio;
    Engine* eng = &engine;
    engine.AddHook(Engine::Phase::EndOfFrame, [weak, eng] {
        if (auto a = weak.lock()) a->Step(eng->Clock().unscaledDeltaTime, eng->Clock().frameCount);
    });
    return audio;
}

AudioSystem::VoiceId HeadlessAudio::Start(const AudioClipPtr& clip, bool loop, float volume, bool oneShot) {
    // Refusing clips without length also keeps Step from wrapping a loop by zero.
    if (!clip || clip->Length() <= 0) return 0;
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.volume = Clamp01(volume);
    // Between frames the clock still shows the previous frame's number, so a voice started then
    // advances in the coming frame; one started during a frame waits for the next.
    v.startFrame = installed && Engine::Exists() ? Engine::Get().Clock().frameCount : 0;
    // Ids count up from 1, which leaves 0 to mean no voice and makes the map's key order the order
    // of starting.
    const VoiceId id = nextId++;
    voices.emplace(id, std::move(v));
    log.push_back({clip->name, oneShot});
    return id;
}

void HeadlessAudio::Stop(VoiceId voice) { voices.erase(voice); }

void HeadlessAudio::Pause(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = true;
}

void HeadlessAudio::Resume(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = false;
}

void HeadlessAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = Clamp01(volume);
}

bool HeadlessAudio::IsAlive(VoiceId voice) const { return voices.count(voice) != 0; }

bool HeadlessAudio::IsPaused(VoiceId voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && it->second.paused;
}

float HeadlessAudio::Position(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.0f : static_cast<float>(it->second.position);
}

float HeadlessAudio::Volume(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.0f : it->second.volume;
}

// Passes no frame number, so voices started a moment ago move on as well.
void HeadlessAudio::Advance(float seconds) { Step(seconds, std::nullopt); }

void HeadlessAudio::Step(float seconds, std::optional<uint64_t> frame) {
    if (seconds <= 0) return;
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        // Skipped voices keep their position; without a frame number only paused ones are skipped.
        if (v.paused || (frame && v.startFrame == *frame)) {
            ++it;
            continue;
        }
        const double length = v.clip->Length();
        v.position += seconds;
        if (v.position < length) {
            ++it;
        } else if (v.loop) {
            // One step may cover several rounds, so the remainder is taken: with length 2,
            // position 1.5 and a step of 5, 6.5 wraps to 0.5.
            v.position = std::fmod(v.position, length);
            ++it;
        } else {
            // erase returns the next voice, so this branch must not advance the iterator itself.
            it = voices.erase(it);
        }
    }
}

}  // namespace engine
