/*
 * Checks how an audio source keeps time and manages its voices, without sound hardware. The
 * headless system logs each play and tells which voices are alive, and stepping the engine moves
 * playback on by a sixtieth of a second per frame. Clip lengths are chosen so that a sound ends on
 * a known frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const std::string& name, float seconds, int rate = 1000) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    // The samples are silence, since only their number matters: 0.5 s at 1000 a second gives 500.
    clip->samples.assign(static_cast<size_t>(seconds * rate), 0);
    return clip;
}

constexpr float frame = 1.0f / 60;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        audio = HeadlessAudio::Install(fx.Eng());
        // The system is registered before any source plays, because a source in an engine without
        // one stays silent.
        fx.Eng().SetService<AudioSystem>(audio);
        source = fx.Eng().World().CreateChild("Audio")->AddComponent<AudioSource>();
    }
    EngineFixture fx;
    std::shared_ptr<HeadlessAudio> audio;
    AudioSource* source = nullptr;
    AudioClipPtr half = Clip("Half", 0.5f);
    AudioClipPtr other = Clip("Other", 0.5f);
};

TEST_F(AudioSourceTest, PlayEndsOnceTheClipLengthHasPassed) {
    source->SetClip(half);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // After 29 frames 0.483 s have passed, and the thirtieth reaches the clip's 0.5 s. The time
    // then goes back to 0 and does not stay at the end.
    fx.Step(29);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 29 * frame, 1e-4);
    fx.Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    EXPECT_EQ(audio->Log(), (std::vector<HeadlessAudio::Play>{{"Half", false}}));
}

// A sound started by a component's update has not yet sounded for that frame's length.
TEST_F(AudioSourceTest, SoundStartedDuringAFrameCountsFromTheNext) {
    struct Starter : Component {
        AudioSource* source = nullptr;
        void Update() override {
            if (!source->IsPlaying()) source->Play();
        }
    };
    source->SetClip(half);
    fx.Eng().World().CreateChild("Starter")->AddComponent<Starter>()->source = source;
    fx.Step(1);
    // The sound began inside this frame, so the frame's own length must not be counted as played.
    EXPECT_EQ(source->Time(), 0);
    fx.Step(1);
    EXPECT_NEAR(source->Time(), frame, 1e-5);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    source->SetClip(half);
    source->SetLoop(true);
    source->Play();
    fx.Step(130);  // 2.1666 s
    EXPECT_TRUE(source->IsPlaying());
    // 130 frames are 2.167 s, or four full rounds of 0.5 s and 0.167 s of the fifth.
    EXPECT_NEAR(source->Time(), 130 * frame - 2.0f, 1e-3);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    source->SetVolume(0.5f);
    source->SetClip(Clip("Long", 2.0f));
    source->Play();
    source->PlayOneShot(half);
    fx.Step(15);
    source->PlayOneShot(other, 0.5f);
    source->Play();  // restarts the clip only
    // The restarted clip replaces its earlier voice, and neither one-shot has used up its 30
    // frames, so three voices are alive and not four.
    EXPECT_EQ(audio->AliveCount(), 3u);
    source->Stop();
    EXPECT_EQ(audio->AliveCount(), 0u);

    // Without the clip, IsPlaying lasts as long as the last one-shot.
    source->SetClip(nullptr);
    source->PlayOneShot(half);
    fx.Step(15);
    source->PlayOneShot(other, 0.5f);
    // The first one-shot ends here after 30 frames, while the second has played 15 and is the only
    // voice left.
    fx.Step(15);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(audio->AliveCount(), 1u);
    source->SetVolume(0.8f);  // applies to what sounds, with the shot's own scale
    // The source's volume and the shot's own scale multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(audio->Volume(audio->AliveVoices().front()), 0.4f);
    fx.Step(15);
    EXPECT_FALSE(source->IsPlaying());

    const std::vector<HeadlessAudio::Play> expected{{"Long", false}, {"Half", true},  {"Other", true},
                                                    {"Long", false}, {"Half", true}, {"Other", true}};
    EXPECT_EQ(audio->Log(), expected);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionOfClipAndOneShots) {
    source->SetClip(half);
    source->Play();
    source->PlayOneShot(other);
    fx.Step(12);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    fx.Step(120);
    EXPECT_NEAR(source->Time(), 12 * frame, 1e-4);
    EXPECT_EQ(audio->AliveCount(), 2u);

    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    // 12 frames before the pause and 17 after it make 29, one short of the end. The 120 paused
    // frames do not count.
    fx.Step(17);
    EXPECT_TRUE(source->IsPlaying());
    fx.Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio->AliveCount(), 0u);
}

TEST_F(AudioSourceTest, StopAndDisableSilenceEverything) {
    source->SetClip(half);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(other);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    EXPECT_EQ(audio->AliveCount(), 0u);

    source->Play();
    source->PlayOneShot(other);
    // Switching the owner off silences the voices at once, with no frame in between.
    source->Owner().SetActive(false);
    EXPECT_EQ(audio->AliveCount(), 0u);
}

TEST(AudioSourceWithoutSystem, StaysSilent) {
    EngineFixture fx;
    auto* source = fx.Eng().World().CreateChild("Audio")->AddComponent<AudioSource>();
    source->SetClip(Clip("Half", 0.5f));
    source->Play();
    source->PlayOneShot(source->Clip());
    source->Pause();
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

}  // namespace
