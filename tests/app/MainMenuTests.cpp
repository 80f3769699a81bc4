/*
 * The main menu is played as a user would, with taps on element paths under different device
 * profiles, and judged by the sounds, opened links, stored volumes and active scene that result.
 * Waits are chosen against the animations: a popup takes 0.4 s to come or go, and a bounce 0.53 s.
 * The harness turns the parental gate off, so links open without a question.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "GameHarness.h"
#include "app/MainMenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Toggle.h"
#include "support/AudioManager.h"

using namespace kivo;

namespace {
const std::string bottom = "Canvas/SafeArea/BottomBar/";
const std::string top = "Canvas/SafeArea/TopBar/";

// Counts presses since the log was last cleared; each comparison adds 0 or 1.
size_t ButtonSounds(GameHarness& game) {
    size_t n = 0;
    for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/ButtonPress";
    return n;
}

// An empty folder name gives the run fresh storage, while passing the same folder twice makes two
// runs on one device.
GameHarness::Options Profile(const char* name, const std::string& dataFolder = "") {
    GameHarness::Options options;
    options.profile = name;
    options.dataFolder = dataFolder;
    return options;
}
}  // namespace

TEST(MainMenu, LogoRisesOnTallerScreens) {
    // The height is 375 times the screen's aspect ratio relative to 4:3. The notch profile gives
    // 375 x 0.75 x 2532 / 1170, about 608.7, and 500 is what 16:9 gives.
    const struct { const char* profile; float y; } cases[] = {{"tablet", 375}, {"phone", 500}, {"notch", 375 * 0.75f * 2532 / 1170}};
    for (auto c : cases) {
        GameHarness game(Profile(c.profile));
        game.Load("MainMenu");
        EXPECT_NEAR(game.Find("Canvas/Logo")->LocalPosition().y, c.y, 0.01f) << c.profile;
    }
}

TEST(MainMenu, PrivacyLinkSoundsOnPressAndOpensOnlyOnACompletedClick) {
    GameHarness game;
    game.Load("MainMenu");
    game.Step();
    game.Audio().ClearLog();
    // Press and release are separate steps here because the sound belongs to the first and the
    // link to the second.
    game.Input().Press(bottom + "PrivacyButton");
    EXPECT_EQ(ButtonSounds(game), 1u);
    EXPECT_TRUE(game.Urls().opened.empty());
    game.Input().Release();
    EXPECT_EQ(game.Urls().opened, (std::vector<std::string>{settings::privacyPolicyUrl}));

    // The count is still 1 from the completed click above.
    game.Input().DragTo(bottom + "PrivacyButton", {700, 1000});
    EXPECT_EQ(game.Urls().opened.size(), 1u) << "dragged off: no page";
}

TEST(MainMenu, StoreLinksFollowThePlatform) {
    const struct { const char* profile; const char* developer; const char* moreGames; } cases[] = {
        {"tablet", settings::devStoreUrlAndroid, settings::moreGamesUrlAndroid},
        {"notch", settings::devStoreUrlIOS, settings::moreGamesUrlIOS}};
    for (auto c : cases) {
        GameHarness game(Profile(c.profile));
        game.Load("MainMenu");
        game.Step();
        game.Tap(bottom + "InfoButton");
        // Lets the popup finish its 0.4 s entrance, so the icon is at rest when tapped.
        game.StepSeconds(0.5f);
        game.Tap("Canvas/InfoPopup/Panel/DeveloperIcon");
        game.Tap("Canvas/InfoPopup/Panel/CloseButton");
        game.StepSeconds(0.9f);
        game.Tap(bottom + "MoreGamesButton");
        game.StepSeconds(0.5f);
        game.Tap("Canvas/MoreGamesPopup/Panel/Promotion");
        EXPECT_EQ(game.Urls().opened, (std::vector<std::string>{c.developer, c.moreGames})) << c.profile;
        EXPECT_NE(game.Find("Canvas/MoreGamesPopup"), nullptr) << "opening a link does not close the popup";
    }
}

TEST(MainMenu, PlayLeadsToTheFirstStationAndBackOnAndroidClosesOnlyThePopup) {
    GameHarness game;
    // A scene with no elements is registered under this name, so the test depends on the switch
    // and not on the station's contents.
    game.Eng().Scenes().Register("CupLidSelect", [] { return std::vector<std::unique_ptr<engine::Element>>{}; });
    game.Load("MainMenu");
    game.Step();
    game.Tap(bottom + "InfoButton");
    game.StepSeconds(0.5f);
    game.Back();
    // The popup removes itself only after its closing animation, so it can't be looked for
    // straight away.
    game.StepSeconds(0.5f);
    EXPECT_EQ(game.Find("Canvas/InfoPopup"), nullptr);
    EXPECT_EQ(game.Scene(), "MainMenu");
    game.Tap("Canvas/Play/PlayButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "CupLidSelect");
}

TEST(MainMenu, SoundSwitchesStoreTheirVolumesAndKeepThemAcrossRuns) {
    TempDir device;
    {
        GameHarness game(Profile("tablet", device.Str()));
        game.Load("MainMenu");
        game.Step();
        game.Tap(top + "MusicToggle");
        game.Tap(top + "SoundToggle");
        // The default of -1 tells a volume stored as 0 from one never stored.
        EXPECT_EQ(game.Eng().Prefs().GetFloat(AudioManager::kMusicVolumeKey, -1), 0);
        EXPECT_EQ(game.Eng().Prefs().GetFloat(AudioManager::kSoundVolumeKey, -1), 0);
    }
    {
        GameHarness game(Profile("tablet", device.Str()));
        game.Load("MainMenu");
        game.Step();
        auto* menu = game.Find("MainMenu")->GetComponent<MainMenuController>();
        EXPECT_FALSE(menu->musicToggle->IsOn());
        EXPECT_FALSE(menu->soundToggle->IsOn());
        EXPECT_EQ(AudioManager::instance()->musicSource()->Volume(), 0);
        game.Tap(top + "MusicToggle");
        // Switching the music on again stores 0.6, though the volume kept from the last run was 0.
        EXPECT_FLOAT_EQ(game.Eng().Prefs().GetFloat(AudioManager::kMusicVolumeKey, -1), 0.6f);
    }
}

TEST(MainMenu, EveryDecorationAnswersATapWithABounceAndASound) {
    GameHarness game;
    game.Load("MainMenu");
    game.Step();
    for (const char* path : {"Canvas/Boat", "Canvas/Decorations/Sun", "Canvas/Decorations/Starfish",
                             "Canvas/Decorations/BeachBall"}) {
        SCOPED_TRACE(path);
        game.Audio().ClearLog();
        game.Tap(path);
        // Three frames are 0.05 s, well inside the bounce, so the scale is caught away from 1.
        game.Step(3);
        size_t boings = 0;
        for (auto& play : game.Audio().Log()) boings += play.clipName == "Audio/Boing";
        EXPECT_EQ(boings, 1u);
        EXPECT_NE(game.Find(path)->LocalScale(), (engine::Vec3{1, 1, 1})) << "it squashes";
        // One second outlasts the squash and spring, 0.08 s + 0.45 s, so the exact scale of 1 can
        // be expected.
        game.StepSeconds(1);
        EXPECT_EQ(game.Find(path)->LocalScale(), (engine::Vec3{1, 1, 1})) << "and comes back to its shape";
        EXPECT_EQ(game.Scene(), "MainMenu");
    }
}
