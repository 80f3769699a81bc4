/*
 * Drives the application object through launches, focus changes, scene changes and quitting, and
 * checks what it stores, reports, schedules and shows. Tests build a GameHarness, load MainMenu,
 * and either push events into Input or call the object directly. A pushed event counts only once a
 * frame has been stepped, so Step comes before the checks. Time comes from the harness's clocks,
 * which the tests move by hand, and results are read from its analytics, notifications, dialogs
 * and device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameHarness.h"
#include "UseLanguage.h"
#include "platform/desktop/AppQuit.h"
#include "platform/data/Preferences.h"
#include "platform/input/Input.h"

using namespace kivo;

TEST(GlobalObjectLaunches, FirstLaunchStoresTheTimeAndTheNextReportsTheGap) {
    TempDir device;
    {
        // This scope ends the first game before the second opens the same folder, so the two
        // launches share the device's stored data but not a harness.
        GameHarness::Options options;
        options.dataFolder = device.Str();
        options.wallClock = 1'700'000'000.9;
        GameHarness first(options);
        first.Load("MainMenu");
        EXPECT_TRUE(first.Analytics().Named("TimeSinceLastLaunch").empty());
        EXPECT_EQ(first.Eng().Prefs().GetInt(GlobalObject::kLastLaunchTimestamp), 1'700'000'000);
    }
    GameHarness::Options options;
    options.dataFolder = device.Str();
    options.wallClock = 1'700'000'090.2;
    GameHarness second(options);
    second.Load("MainMenu");
    auto events = second.Analytics().Named("TimeSinceLastLaunch");
    ASSERT_EQ(events.size(), 1u);
    // Both clocks are cut to whole seconds before they are subtracted: 1'700'000'090 -
    // 1'700'000'000 = 90. Subtracting the raw readings first would give 89.3, and so 89.
    EXPECT_EQ(events[0].parameters.at("totalSeconds"), 90);
}

// Seconds are 64-bit throughout: a clock past 2038 and any stored time give a defined gap.
TEST(GlobalObjectLaunches, TimesPast2038AndStoredTimesOfAnySizeGiveDefinedGaps) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    // The first row crosses the largest signed 32-bit value, 2'147'483'647. With the smallest
    // stored value the true gap is too large for 64 bits, so it is held at max; with the largest,
    // the negative gap still fits and is reported as it is. A NaN clock is stamped as 0, which
    // makes the gap 0 - 1'800'000'000.
    const struct {
        const char* what;
        int64_t stored;  // 0: none stored
        double clock;
        int64_t stamp, gap;
    } cases[] = {
        {"past 2038", 2'147'483'000, 2'147'483'700.5, 2'147'483'700, 700},
        {"far future", 1'800'000'000, 4e12, 4'000'000'000'000, 4'000'000'000'000 - 1'800'000'000},
        {"stored at the bottom of the range", min, 1e9, 1'000'000'000, max},
        {"stored at the top of the range", max, 1e9, 1'000'000'000, 1'000'000'000 - max},
        {"a clock that reads no time", 1'800'000'000, std::numeric_limits<double>::quiet_NaN(), 0, -1'800'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir device;
        GameHarness::Options options;
        options.dataFolder = device.Str();
        options.wallClock = c.clock;
        {
            // The stored time is written and saved before the harness exists, so the game finds it
            // at launch like one left by an earlier run.
            engine::Preferences prefs(device.Str());
            prefs.SetInt64(GlobalObject::kLastLaunchTimestamp, c.stored);
            ASSERT_TRUE(prefs.Save());
        }
        GameHarness game(options);
        game.Load("MainMenu");
        EXPECT_EQ(game.Eng().Prefs().GetInt64(GlobalObject::kLastLaunchTimestamp), c.stamp);
        auto events = game.Analytics().Named("TimeSinceLastLaunch");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].parameters.at("totalSeconds").get<int64_t>(), c.gap);
        // And the session, from a focus gained past 2038.
        auto& input = game.Eng().GetService<engine::Input>();
        input.Push(engine::FocusChanged{true});
        game.Step();
        *game.wallClock = c.clock + 30;
        input.Push(engine::FocusChanged{false});
        game.Step();
        // Only the NaN row has a stamp of 0. Adding 30 to NaN is still NaN, so no time can be
        // measured there and the session must come out as 0; the other rows report the 30 seconds.
        EXPECT_EQ(game.Analytics().Named("SessionEnded").back().parameters.at("totalSeconds").get<int64_t>(),
                  c.stamp ? 30 : 0);
    }
}

TEST(GlobalObjectSessions, FocusCancelsRemindersAndLeavingSchedulesThemAndReportsTheSession) {
    GameHarness::Options options;
    options.wallClock = 5000;
    GameHarness game(options);
    game.Load("MainMenu");
    auto& input = game.Eng().GetService<engine::Input>();

    // Leaving before focus was ever gained reports the whole time stamp.
    input.Push(engine::FocusChanged{false});
    // One frame handles the loss of focus, which both reports the session and schedules the
    // reminders.
    game.Step();
    ASSERT_EQ(game.Analytics().Named("SessionEnded").size(), 1u);
    EXPECT_EQ(game.Analytics().Named("SessionEnded")[0].parameters.at("totalSeconds"), 5000);
    const auto& pending = game.Notifications().pending;
    ASSERT_EQ(pending.size(), 3u);
    // The three delays are 3, 7 and 15 days in seconds, for example 3 * 86400 = 259200, and they
    // are queued soonest first.
    EXPECT_EQ(pending[0].delaySeconds, 259200);
    EXPECT_EQ(pending[0].text, "Hey there, it's time to make a delicious KIVO!");
    EXPECT_EQ(pending[1].delaySeconds, 604800);
    EXPECT_EQ(pending[2].delaySeconds, 1296000);
    EXPECT_EQ(pending[2].text, "Don't forget to create your very own KIVO and make it look unforgettable!");
    EXPECT_EQ(pending[0].title, "KIVO");

    input.Push(engine::FocusChanged{true});
    game.Step();
    EXPECT_TRUE(game.Notifications().pending.empty());
    *game.wallClock = 5042;
    input.Push(engine::FocusChanged{false});
    game.Step();
    // The session counts from the latest focus gained at 5000, so 5042 gives 42. back() picks this
    // report, because the one from the first leaving is still in the list.
    EXPECT_EQ(game.Analytics().Named("SessionEnded").back().parameters.at("totalSeconds"), 42);
}

// A session lasts as long as it lasted, whatever the date was set to meanwhile; the launch gap
// and the stored time stamp still follow the date.
TEST(GlobalObjectSessions, ASessionIsMeasuredOnTheSteadyClock) {
    // The ends of the session on the wall clock lie 86400 seconds before, 3650 days after and 5
    // seconds after 1'800'000'000. All rows must give the same length.
    const struct {
        const char* what;
        double wallAtEnd;
    } cases[] = {{"a day back", 1'800'000'000 - 86400}, {"ten years forward", 1'800'000'000 + 315'360'000},
                 {"unchanged", 1'800'000'005}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        *game.steadyClock = 100;
        game.Load("MainMenu");
        auto& input = game.Eng().GetService<engine::Input>();
        input.Push(engine::FocusChanged{true});
        game.Step();
        *game.steadyClock = 105.7;
        *game.wallClock = c.wallAtEnd;
        input.Push(engine::FocusChanged{false});
        game.Step();
        // The steady clock went from 100 to 105.7 while the game had focus, and the part of a
        // second is dropped, leaving 5.
        EXPECT_EQ(game.Analytics().Named("SessionEnded").back().parameters.at("totalSeconds"), 5);
    }
}

TEST(GlobalObjectQuality, MemoryTableBoundariesAndSetOnlyAtQuit) {
    // The rows sit on both sides of each limit. A limit belongs to the lower level: 1024 still
    // gives 1, and 1025 gives 2.
    const struct { int memory, level; } table[] = {{512, 0}, {513, 1}, {1024, 1}, {1025, 2}, {2048, 2},
                                                   {2049, 3}, {3072, 3}, {3073, 4}};
    for (auto row : table) {
        GameHarness::Options options;
        options.memoryMB = row.memory;
        GameHarness game(options);
        game.Load("MainMenu");
        EXPECT_EQ(GlobalObject::GetQuality(), row.level) << row.memory;
        // The level is read before the step and compared after it, so the test doesn't depend on
        // what the device starts with.
        const int before = game.Device().QualityLevel();
        game.Step();
        EXPECT_EQ(game.Device().QualityLevel(), before) << "nothing sets it at start";
        game.Eng().GetService<engine::Input>().Push(engine::QuitRequested{});
        game.Step();
        // The quit request applies the level worked out from memory, and the next check requires
        // that it is applied without the expensive changes.
        EXPECT_EQ(game.Device().QualityLevel(), row.level);
        EXPECT_FALSE(game.Device().LastQualityExpensive());
    }
}

TEST(GlobalObjectQueue, ActionsRunOnceAfterTheNextSceneChangeIncludingOnesTheyAdd) {
    GameHarness game;
    game.Load("MainMenu");
    std::vector<int> ran;
    // This reference stays in use after the scene switch below, which works only because the
    // application object outlives its scenes.
    auto& queue = GlobalObject::instance()->actionQueueOnSceneChanged;
    queue.push_back([&] {
        ran.push_back(1);
        // The first action adds another while the queue is being worked through, so the queue has
        // to cope with growing at that moment. The added action belongs to the same scene change
        // and doesn't wait for the next.
        GlobalObject::instance()->actionQueueOnSceneChanged.push_back([&] { ran.push_back(2); });
    });
    game.Step(5);
    EXPECT_TRUE(ran.empty());
    // Switching to the scene that is already loaded counts as a scene change too.
    SceneController::currentSceneCtrl()->SwitchScene("MainMenu");
    game.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(queue.empty());
}

TEST(GlobalObjectRating, RatingDialogTexts) {
    GameHarness game;
    game.Load("MainMenu");
    GlobalObject::ShowRatingPopup();
    ASSERT_EQ(game.Dialogs().shown.size(), 1u);
    const auto& shown = game.Dialogs().shown[0];
    EXPECT_EQ(shown.title, "KIVO");
    EXPECT_EQ(shown.text,
              "Thank you for playing! If you are enjoying the game, would you please give us a review on the store?");
    // The order of the buttons matters as well as their texts: the refusal is at index 1, where
    // the language test below looks for it.
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Rate now", "Never ask again", "Remind me later"}));
}

TEST(GlobalObjectSessions, QuittingOnTheDesktopEndsTheSessionAsAPhoneWould) {
    GameHarness game;
    game.Load("MainMenu");
    // Launch has to come first, as it begins the session. Without a focus gained, the end would
    // report the whole time stamp instead of the 75 seconds.
    engine::AppQuit::Launch(game.Eng());
    game.Step();
    *game.wallClock += 75;
    // Finish is handed a way to run frames, since the events of leaving take effect only when the
    // game steps. The time passed to the callback isn't needed here.
    engine::AppQuit::Finish(game.Eng(), [&](float) { game.Step(); });
    const auto ended = game.Analytics().Named("SessionEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].parameters.at("totalSeconds"), 75);
    EXPECT_EQ(game.Notifications().pending.size(), 3u);
    EXPECT_EQ(game.Device().QualityLevel(), GlobalObject::GetQuality());
}

TEST(GlobalObjectNotifications, RemindersAndTheRatingPromptSpeakTheChosenLanguage) {
    const struct { const char* language; const char* reminder; const char* prompt; const char* decline; } table[] = {
        {"de", "Hey, es ist Zeit für ein leckeres KIVO!", "Danke fürs Spielen!", "Nicht mehr fragen"},
        {"tr", "Merhaba! Nefis bir KIVO yapma zamanı!", "Oynadığın için teşekkürler!", "Bir daha sorma"},
        {"en", "Hey there, it's time to make a delicious KIVO!", "Thank you for playing!", "Never ask again"},
    };
    for (const auto& row : table) {
        // The language is chosen before the game is built and stays in force for the whole row.
        UseLanguage use(row.language);
        GameHarness game;
        game.Load("MainMenu");
        // No focus was gained before, but losing it is enough to schedule the reminders.
        game.Eng().GetService<engine::Input>().Push(engine::FocusChanged{false});
        game.Step();
        const auto& pending = game.Notifications().pending;
        ASSERT_EQ(pending.size(), 3u) << row.language;
        EXPECT_EQ(pending[0].text, row.reminder) << row.language;
        EXPECT_EQ(pending[0].title, "KIVO") << row.language;
        kivo::GlobalObject::ShowRatingPopup();
        ASSERT_FALSE(game.Dialogs().shown.empty()) << row.language;
        // rfind with position 0 matches only at the start of the text, so just the opening
        // sentence of the prompt is compared.
        EXPECT_EQ(game.Dialogs().shown.back().text.rfind(row.prompt, 0), 0u) << game.Dialogs().shown.back().text;
        EXPECT_EQ(game.Dialogs().shown.back().buttons.at(1), row.decline) << row.language;
    }
}
