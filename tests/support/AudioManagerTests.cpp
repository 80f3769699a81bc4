/*
 * Checks how the audio manager shares out its sources. A sound is held on a pooled source and
 * restarts there when asked for again; a different sound takes over that source if it is idle, or
 * else plays over it on the one-shot source. Music has a source of its own. The pool tests start
 * from the main menu with an empty play log.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/audio/AudioSource.h"
#include "support/AudioManager.h"

using namespace kivo;

namespace {
struct AudioPool : ::testing::Test {
    GameHarness game;
    AudioManager* audio = nullptr;
    void SetUp() override {
        game.Load("MainMenu");
        audio = AudioManager::instance();
        ASSERT_NE(audio, nullptr);
        // One test compares the whole log, so anything played while the menu loaded must be gone.
        game.Audio().ClearLog();
    }
    engine::AudioSource* pooled() { return audio->sourceList().front(); }
};
}  // namespace

TEST_F(AudioPool, HeldSoundRestartsOnItsPooledSourceInsteadOfLayering) {
    engine::AudioSource* first = audio->PlaySound(AudioManager::kSoundButtonClickKey);
    EXPECT_EQ(first, pooled());
    // Lets the sound move on from its start; otherwise a time near 0 would not prove a restart.
    game.Step(2);
    engine::AudioSource* second = audio->PlaySound(AudioManager::kSoundButtonClickKey);
    EXPECT_EQ(second, first);
    EXPECT_LT(second->Time(), 0.001f);
    EXPECT_EQ(audio->clipNameList(), (std::vector<std::string>{"ButtonPress"}));
}

TEST_F(AudioPool, NewSoundWhilePoolIsBusyOverlapsOnTheOneShotSource) {
    audio->PlaySound(AudioManager::kSoundCheeringChildrenKey);  // 2.2 s long
    engine::AudioSource* source = audio->PlaySound(AudioManager::kSoundUndoKey);
    EXPECT_EQ(source, audio->oneShotSource());
    EXPECT_TRUE(pooled()->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
    using Play = engine::HeadlessAudio::Play;
    // The pooled play is logged with false and the one-shot play with true.
    EXPECT_EQ(game.Audio().Log(), (std::vector<Play>{{"Audio/CheeringChildren", false}, {"Audio/Undo", true}}));
    EXPECT_EQ(game.Audio().AliveCount(), 2u) << "both sound at once";
    // The one-shot sound is not entered among the held clips.
    EXPECT_EQ(audio->clipNameList(), (std::vector<std::string>{"CheeringChildren"}));
}

TEST_F(AudioPool, IdlePooledSourceDropsItsClipForTheNewSound) {
    audio->PlaySound(AudioManager::kSoundButtonClickKey);
    // Half a second outlasts the button sound, so the pooled source is idle.
    game.StepSeconds(0.5f);
    EXPECT_FALSE(pooled()->IsPlaying());
    EXPECT_EQ(audio->PlaySound(AudioManager::kSoundDeleteKey), pooled());
    EXPECT_EQ(audio->clipNameList(), (std::vector<std::string>{"Delete"}));
    // An unknown name returns null and must leave the held clip in place.
    EXPECT_EQ(audio->PlaySound("NoSuchClip"), nullptr);
    EXPECT_EQ(audio->clipNameList(), (std::vector<std::string>{"Delete"}));
}

TEST_F(AudioPool, MusicIsNotRestartedBySameNameAndIsReplacedByANewOne) {
    engine::AudioSource* music = audio->PlayMusic(AudioManager::kMusicMachineOffLoopKey, true);
    game.StepSeconds(1);
    const float position = music->Time();
    EXPECT_GT(position, 0.9f);
    audio->PlayMusic(AudioManager::kMusicMachineOffLoopKey, true);
    // The same name leaves playing music where it is.
    EXPECT_GE(music->Time(), position);
    audio->StopCurrentMusic();
    EXPECT_FALSE(music->IsPlaying());
    // Once stopped, the same name has to start it again, so matching the name alone is not enough
    // to skip the call.
    audio->PlayMusic(AudioManager::kMusicMachineOffLoopKey, true);
    EXPECT_TRUE(music->IsPlaying());

    audio->PlayMusic(AudioManager::kMusicMachineOnLoopKey, true);
    EXPECT_EQ(audio->musicClipName(), "MachineOnLoop");
    // The new track plays on the same source, so the earlier pointer still serves.
    EXPECT_EQ(music->Clip()->name, "Audio/MachineOnLoop");
    game.StepSeconds(10);
    EXPECT_TRUE(music->IsPlaying()) << "music loops";
}

TEST_F(AudioPool, VolumesStartFromDefaultsAndAreStored) {
    EXPECT_FLOAT_EQ(audio->musicSource()->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(pooled()->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->oneShotSource()->Volume(), 1.0f);
    audio->SetSoundVolume(0);
    EXPECT_FLOAT_EQ(pooled()->Volume(), 0);
    // The fallback of -1 differs from the expected 0, so a volume that was never stored fails
    // here.
    EXPECT_FLOAT_EQ(game.Eng().Prefs().GetFloat(AudioManager::kSoundVolumeKey, -1), 0);
}

TEST(AudioManagerSingleton, SecondManagerIsRefused) {
    GameHarness game;
    game.Load("MainMenu");
    AudioManager* first = AudioManager::instance();
    engine::Element* extra = game.Eng().World().CreateChild("Extra");
    // The manager refuses by throwing while it is being added, and the first one must remain the
    // instance.
    EXPECT_THROW(extra->AddComponent<AudioManager>(), std::logic_error);
    EXPECT_EQ(AudioManager::instance(), first);
}
