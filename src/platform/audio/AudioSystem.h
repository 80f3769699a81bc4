#pragma once
#include "platform/data/AudioClip.h"

namespace engine {

// The sound backend behind audio sources. A voice is one clip sounding on its own: sources start
// one for their clip and one per one-shot, and ask about them by id. Ids are never reused, so a
// source holding an old id learns that its voice has ended rather than hearing about another.
// All calls come from the main thread.
class AudioSystem {
public:
    using VoiceId = int;  // 0: no voice

    virtual ~AudioSystem() = default;

    // Starts the clip from its beginning. Volume 0..1. oneShot only tells logs what the voice is
    // for. Returns 0 when nothing can sound (no clip, an empty clip, no free channel).
    virtual VoiceId Start(const AudioClipPtr& clip, bool loop, float volume, bool oneShot) = 0;
    // Unknown or ended voices are ignored by the calls below.
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True from Start until the clip has ended or the voice was stopped; a paused voice is alive.
    virtual bool IsAlive(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip (within the clip for a loop); 0 for an unknown voice.
    virtual float Position(VoiceId voice) const = 0;
};

}  // namespace engine
