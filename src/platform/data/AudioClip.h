#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved signed 16-bit samples. Needs no audio device.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    float Length() const {
        return sampleRate > 0 && channels > 0 ? static_cast<float>(samples.size() / channels) / sampleRate : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
