/*
 * Checks the voices of SdlMixerAudio against SDL's dummy driver and against a driver name that
 * does not exist. Tone makes the clips, and each test follows the voices it starts through
 * IsAlive, IsPaused and Position. The fixture opens the device before the test body, while the
 * later tests start voices first, to see what those do until a device is there or when none comes.
 * Waits for real playback loop on SDL_GetTicks with a limit, so a voice that never ends fails the
 * test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <memory>

#include "EngineFixture.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/sdl/SdlMixerAudio.h"

using namespace engine;

namespace {

// The frames are cut to a whole number before they are multiplied by the channels, so a stereo
// clip has no half frame at its end. The samples are a sawtooth that climbs from -8192 to 63 * 256
// - 8192 = 7936 and starts again every 64 values.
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
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        system = SdlMixerAudio::Create(fx.Eng(), false);
        mixer = system.get();
        mixer->OpenDevice();
        if (!mixer->HasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    // Declared before the mixer because members are destroyed in reverse: the mixer goes while its
    // engine still exists.
    EngineFixture fx;
    std::shared_ptr<SdlMixerAudio> system;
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
    // The difference of two unsigned tick counts stays right even when the counter wraps.
    const Uint32 start = SDL_GetTicks();
    while (mixer->IsAlive(shortVoice) && SDL_GetTicks() - start < 3000) SDL_Delay(5);
    EXPECT_FALSE(mixer->IsAlive(shortVoice));
    // No time passes in this poll. The one chunk counted after it is that of longClip, which the
    // test and the paused music still use.
    mixer->Poll(0);
    EXPECT_EQ(mixer->CachedChunkCount(), 1u);  // the short clip had no other holder
    EXPECT_TRUE(mixer->IsAlive(music));
}

TEST(SdlMixerAudioDevice, VoicesStartedBeforeTheDeviceWaitAndBeginWhenItOpens) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineFixture fx;
    std::shared_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Create(fx.Eng(), false);
    AudioClipPtr clip = Tone("Click", 0.05f, 44100, 1);
    // One voice is left alone, one will be paused and one stopped, all before there is a device,
    // so the opening has to honour three different states.
    const auto click = mixer->Start(clip, false, 1.0f, true);
    const auto paused = mixer->Start(clip, true, 0.5f, false);
    const auto stopped = mixer->Start(clip, false, 1.0f, true);
    ASSERT_TRUE(click && paused && stopped);
    mixer->Pause(paused);
    mixer->Stop(stopped);
    mixer->Poll(1.0f);  // far past the clip's length: nothing has sounded yet
    EXPECT_TRUE(mixer->IsAlive(click));
    EXPECT_EQ(mixer->Position(click), 0.0f);
    mixer->OpenDevice();
    if (!mixer->HasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_TRUE(mixer->IsAlive(click));
    EXPECT_TRUE(mixer->IsPaused(paused));
    EXPECT_FALSE(mixer->IsAlive(stopped));
    const Uint32 start = SDL_GetTicks();
    while (mixer->IsAlive(click) && SDL_GetTicks() - start < 3000) SDL_Delay(5);
    EXPECT_FALSE(mixer->IsAlive(click));  // it sounded to its end on the device
    EXPECT_TRUE(mixer->IsAlive(paused));
}

TEST(SdlMixerAudioDevice, OpenedInTheBackgroundItIsTakenUpByThePollAndVoicesBeginFromTheirStart) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineFixture fx;
    std::shared_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Create(fx.Eng(), false);
    AudioClipPtr clip = Tone("Click", 0.05f, 44100, 1);
    const auto before = mixer->Start(clip, false, 1.0f, true);
    // Suspended before the opening starts, so the device is taken up while the game counts as
    // away.
    mixer->SetSuspended(true);
    mixer->OpenDeviceInBackground();
    // Nothing has changed for the caller yet: the poll takes the device up.
    EXPECT_TRUE(mixer->Opening());
    EXPECT_FALSE(mixer->HasDevice());
    const auto meanwhile = mixer->Start(clip, false, 1.0f, true);
    ASSERT_TRUE(before && meanwhile);
    // Also the starting point of the 8000 ms limit further down, which therefore includes the time
    // the opening took.
    const Uint32 start = SDL_GetTicks();
    while (mixer->Opening() && SDL_GetTicks() - start < 5000) {
        mixer->Poll(0.5f);  // each poll far past the clip's length
        SDL_Delay(1);
    }
    if (!mixer->HasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    for (const auto voice : {before, meanwhile}) {
        EXPECT_TRUE(mixer->IsAlive(voice));
        EXPECT_EQ(mixer->Position(voice), 0.0f);
    }
    // Opened while the game was away: the voices wait for it to come back, and so do those
    // started or resumed while it is still away.
    const auto whileAway = mixer->Start(clip, false, 1.0f, true);
    const auto resumedAway = mixer->Start(clip, false, 1.0f, true);
    mixer->Pause(resumedAway);
    mixer->Resume(resumedAway);
    // Four times the clip's 50 ms: a voice that sounded in spite of the suspension would have
    // ended by now.
    SDL_Delay(200);
    for (const auto voice : {before, meanwhile, whileAway, resumedAway}) EXPECT_TRUE(mixer->IsAlive(voice));
    mixer->SetSuspended(false);
    for (const auto voice : {before, meanwhile, whileAway, resumedAway}) {
        while (mixer->IsAlive(voice) && SDL_GetTicks() - start < 8000) SDL_Delay(5);
        EXPECT_FALSE(mixer->IsAlive(voice));
    }
}

TEST(SdlMixerAudioDevice, WithoutADeviceVoicesLastTheirClipsLength) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer from getenv. Afterwards `before`
    // only tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EngineFixture fx;
    std::shared_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Create(fx.Eng(), false);
    const auto once = mixer->Start(Tone("Once", 0.5f, 22050, 1), false, 1.0f, true);
    const auto loop = mixer->Start(Tone("Loop", 0.5f, 22050, 1), true, 1.0f, false);
    testing::internal::CaptureStderr();
    mixer->OpenDevice();
    const std::string said = testing::internal::GetCapturedStderr();
    // Restored before the checks, so that the tests that follow in this process do not inherit the
    // bad driver name.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(mixer->HasDevice());
    EXPECT_NE(said.find("the game plays silently"), std::string::npos);
    // Without a device the polls carry the time: 0.3 s is short of the clip's 0.5 s, and the
    // second poll makes 0.6 s, which ends `once` but not the looping voice.
    mixer->Poll(0.3f);
    EXPECT_TRUE(mixer->IsAlive(once));
    EXPECT_NEAR(mixer->Position(once), 0.3f, 1e-4);
    mixer->Poll(0.3f);
    EXPECT_FALSE(mixer->IsAlive(once));
    EXPECT_TRUE(mixer->IsAlive(loop));
    EXPECT_NE(mixer->Start(Tone("Later", 0.1f, 22050, 1), false, 1.0f, true), 0);
}

// A clip without samples and a null clip both give 0, the value that stands for no voice.
TEST_F(SdlMixerAudioTest, EmptyClipGivesNoVoice) {
    EXPECT_EQ(mixer->Start(std::make_shared<AudioClip>(), false, 1, false), 0);
    EXPECT_EQ(mixer->Start(nullptr, false, 1, false), 0);
}

}  // namespace
