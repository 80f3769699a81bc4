#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "EngineFixture.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/sdl/SdlMixerAudio.h"

using namespace engine;

namespace {

AudioClipPtr Tone(const std::string& name, float seconds, int rate, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.resize(static_cast<size_t>(seconds * rate) * channels);
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = static_cast<int16_t>((i % 64) * 256 - 8192);
    return clip;
}

// SDL's dummy driver consumes sound at the device's pace without any hardware.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        system = SdlMixerAudio::Open(fx.Eng(), false);
        mixer = dynamic_cast<SdlMixerAudio*>(system.get());
        if (!mixer) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    EngineFixture fx;
    std::shared_ptr<AudioSystem> system;
    SdlMixerAudio* mixer = nullptr;
};

TEST_F(SdlMixerAudioTest, VoicesPauseStopAndEndOnTheirChannels) {
    AudioClipPtr longClip = Tone("Long", 2.0f, 22050, 1);
    const auto music = mixer->Start(longClip, true, 0.6f, false);
    const auto sound = mixer->Start(longClip, false, 1.0f, false);  // one chunk for both
    ASSERT_TRUE(music && sound);
    EXPECT_EQ(mixer->CachedChunkCount(), 1u);
    mixer->Pause(music);
    EXPECT_TRUE(mixer->IsAlive(music));
    EXPECT_TRUE(mixer->IsPaused(music));
    mixer->Stop(sound);
    EXPECT_FALSE(mixer->IsAlive(sound));

    const auto shortVoice = mixer->Start(Tone("Short", 0.02f, 44100, 2), false, 1.0f, true);
    ASSERT_TRUE(shortVoice);
    const Uint32 start = SDL_GetTicks();
    while (mixer->IsAlive(shortVoice) && SDL_GetTicks() - start < 3000) SDL_Delay(5);
    EXPECT_FALSE(mixer->IsAlive(shortVoice));
    mixer->Poll(0);
    EXPECT_EQ(mixer->CachedChunkCount(), 1u);  // the short clip had no other holder
    EXPECT_TRUE(mixer->IsAlive(music));
}

TEST_F(SdlMixerAudioTest, EmptyClipGivesNoVoice) {
    EXPECT_EQ(mixer->Start(std::make_shared<AudioClip>(), false, 1, false), 0);
    EXPECT_EQ(mixer->Start(nullptr, false, 1, false), 0);
}

}  // namespace
