/*
 * Checks the services the desktop program and the headless tests install: analytics,
 * notifications, keyboards, application events and recording dialogs. The file-backed ones run in
 * temporary folders, some with a clock supplied by the test, and their files are read back or
 * compared by identity. Keyboard and application events go through an Input, where a pushed event
 * waits in a queue until ApplyQueued hands it on. The recording services keep what they were asked
 * to do, so a test can look at it afterwards.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "TempDir.h"
#include "platform/services/AppEvents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopKeyboard.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/Device.h"
#include "platform/services/HeadlessKeyboard.h"
#include "platform/input/Input.h"
#include "platform/services/RecordingDialogs.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/desktop/Services.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a missing file as well as for an empty one, so a test that must tell
// them apart has to ask the file system.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Services, HeadlessInstallSetsEveryService) {
    EngineFixture fx;
    InstallHeadlessServices(fx.Eng(), Device::Profile("tablet"));
    Engine& e = fx.Eng();
    EXPECT_TRUE(e.FindService<Device>() && e.FindService<Input>() && e.FindService<AudioSystem>() &&
                e.FindService<Analytics>() && e.FindService<Notifications>() && e.FindService<Dialogs>() &&
                e.FindService<UrlOpener>() && e.FindService<OnScreenKeyboard>() && e.FindService<AppEvents>());
    // Both lookups must give the same object: the game shows dialogs through the general type, and
    // a test reads them through the recording one.
    EXPECT_EQ(static_cast<Dialogs*>(e.FindService<RecordingDialogs>()), e.FindService<Dialogs>());
}

TEST(DesktopAnalytics, AppendsOneCompactJsonLinePerEvent) {
    TempDir dir;
    const fs::path folder = dir.path / "data";  // made when first needed
    auto clock = [] { return int64_t{1'800'000'000}; };
    // Each event comes from a new object, so the three lines show that the file is appended to and
    // not started afresh.
    DesktopAnalytics(folder.string(), clock).CustomEvent("SessionEnded", {{"totalSeconds", 90}});
    DesktopAnalytics(folder.string(), clock).CustomEvent("FirstSceneLoaded", {});
    DesktopAnalytics(folder.string(), clock).CustomEvent("Named", {{"name", "Zoë"}, {"count", 2}});
    // The keys are sorted, with "count" before "name" although it was passed second, and "ë" stays
    // plain UTF-8 instead of an escape.
    EXPECT_EQ(ReadFile(folder / "analytics.jsonl"),
              "{\"event\":\"SessionEnded\",\"parameters\":{\"totalSeconds\":90},\"time\":1800000000}\n"
              "{\"event\":\"FirstSceneLoaded\",\"parameters\":{},\"time\":1800000000}\n"
              "{\"event\":\"Named\",\"parameters\":{\"count\":2,\"name\":\"Zoë\"},\"time\":1800000000}\n");
}

TEST(DesktopAnalytics, KeepsItsFilePrivateAndNeverWaitsOnWhatStandsInItsPlace) {
    TempDir dir;
    DesktopAnalytics(dir.Str()).CustomEvent("FirstSceneLoaded", {});
    struct stat info {};
    ASSERT_EQ(::stat((dir.path / "analytics.jsonl").c_str(), &info), 0);
    // The mask leaves the permission bits: reading and writing for the owner and nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A FIFO without a reader would hold an open for appending for ever; with one, the line would
    // go to whoever reads. A link would append to some other file.
    TempDir fifoDir;
    const fs::path fifo = fifoDir.path / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    DesktopAnalytics(fifoDir.Str()).CustomEvent("FirstSceneLoaded", {});
    // With O_NONBLOCK the reading end opens at once although nobody writes. The event after it
    // then meets a FIFO that does have a reader, the second of the two cases.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DesktopAnalytics(fifoDir.Str()).CustomEvent("FirstSceneLoaded", {});
    char c;
    // The result is 0 when there is no writer and -1 when there is no data; 1 would mean a byte
    // got through.
    EXPECT_LE(::read(reader, &c, 1), 0) << "nothing was written into the FIFO";
    ::close(reader);

    TempDir linkDir;
    std::ofstream(linkDir.path / "theirs") << "x";
    fs::create_symlink(linkDir.path / "theirs", linkDir.path / "analytics.jsonl");
    DesktopAnalytics(linkDir.Str()).CustomEvent("FirstSceneLoaded", {});
    // The target keeps its single letter, so the event was not written through the link.
    EXPECT_EQ(ReadFile(linkDir.path / "theirs"), "x");
}

// Gives each test a folder and a clock it can set. Every Make returns a new object on that same
// folder, as after a restart of the program, so what it knows must come from the file. The clock
// reads now at each call, so a test lets days pass by assigning to it.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    DesktopNotifications Make() {
        return DesktopNotifications(dir.Str(), [this] { return now; });
    }
    fs::path File() const { return dir.path / "notifications.json"; }
    TempDir dir;
    int64_t now = 1000;
};

TEST_F(DesktopNotificationsTest, PendingListIsStoredAndReadBackUntilDue) {
    {
        DesktopNotifications n = Make();
        n.Schedule("KIVO", "three days", 259200);
        n.Schedule("KIVO", "seven days", 604800);
    }
    // The due time is the clock plus the delay: 1000 + 259200 = 260200 and 1000 + 604800 = 605800.
    EXPECT_EQ(Make().PendingList(), (std::vector<DesktopNotifications::Pending>{{"KIVO", "three days", 260200},
                                                                             {"KIVO", "seven days", 605800}}));
    // The clock stands exactly on the due time, which already counts as due.
    now = 260200;  // the first is due: delivered, gone
    EXPECT_EQ(Make().PendingList(), (std::vector<DesktopNotifications::Pending>{{"KIVO", "seven days", 605800}}));
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(DesktopNotificationsTest, ChangesReplaceTheFileRatherThanRewriteIt) {
    DesktopNotifications n = Make();
    n.Schedule("KIVO", "first", 10);
    // A second name for the old file: writing in place would change what it shows.
    fs::create_hard_link(File(), dir.path / "old.json");
    // If the file were rewritten in place, this second name would show the new list too; it keeps
    // the old text because a new file takes over the first name.
    const std::string before = ReadFile(dir.path / "old.json");
    n.CancelAll();
    EXPECT_EQ(ReadFile(dir.path / "old.json"), before);
    EXPECT_EQ(ReadFile(File()), "[]\n");
    EXPECT_TRUE(Make().PendingList().empty());
}

TEST_F(DesktopNotificationsTest, AChangeThatLeavesTheFileAsItIsWritesNothing) {
    Make().CancelAll();  // no file says nothing is pending
    EXPECT_FALSE(fs::exists(File()));
    Make().Schedule("KIVO", "first", 10);
    DesktopNotifications n = Make();
    n.CancelAll();
    EXPECT_EQ(ReadFile(File()), "[]\n");
    fs::create_hard_link(File(), dir.path / "seen.json");
    // The list is already empty, both for this object and for a new one that reads the file, so
    // neither call may write.
    n.CancelAll();
    Make().CancelAll();
    // Rewritten, the file would be another than the one seen.
    EXPECT_TRUE(fs::equivalent(File(), dir.path / "seen.json"));
    // A real change must still produce a new file; this guards against skipping too much.
    n.Schedule("KIVO", "again", 10);
    EXPECT_FALSE(fs::equivalent(File(), dir.path / "seen.json"));
}

TEST_F(DesktopNotificationsTest, UnreadableFileIsMovedAsideAndTheListStartsEmpty) {
    std::ofstream(File()) << "[{\"title\":";
    EXPECT_TRUE(Make().PendingList().empty());
    // The suffix is the clock's 1000. The damaged file is kept under that name instead of being
    // lost.
    EXPECT_TRUE(fs::exists(File().string() + ".bad-1000"));
}

TEST_F(DesktopNotificationsTest, EntriesOfTheWrongShapeAreSkipped) {
    // The due times lie well after the clock's 1000, so the first two entries drop out for their
    // number title and null text, not because they are due.
    std::ofstream(File()) << R"([{"title":5,"text":"x","due":9999},{"title":"KIVO","text":null,"due":9999},)"
                          << R"({"title":"KIVO","text":"ok","due":9999}])";
    EXPECT_EQ(Make().PendingList(), (std::vector<DesktopNotifications::Pending>{{"KIVO", "ok", 9999}}));
}

// Records what the text input hook was told.
struct KeyboardFixture {
    // The keyboard is declared last and so destroyed first, while the input it was created with
    // and the hook list its callback writes to still exist.
    KeyboardFixture() { keyboard = DesktopKeyboard::Create(input, [this](bool on) { hook.push_back(on); }); }
    void Send(InputEvent event) {
        input.Push(std::move(event));
        // Applies the event at once, so a test can check the keyboard right after Send.
        input.ApplyQueued();
    }
    Input input;
    std::vector<bool> hook;
    std::shared_ptr<DesktopKeyboard> keyboard;
};

TEST(DesktopKeyboard, TypingRespectsTheLimitAndBackspaceDeletesWholeCharacters) {
    KeyboardFixture k;
    k.Send(TextInput{"ignored while closed"});
    k.keyboard->Open("", KeyboardKind::AsciiCapable, "Player");
    // The limit counts characters, not bytes: "Zoë" takes 3 of the 5 places in 4 bytes, which
    // leaves room for two more.
    k.keyboard->SetCharacterLimit(5);
    k.Send(TextInput{"Zo"});
    k.Send(TextInput{"ë"});
    k.Send(TextInput{"€xyz"});  // only "€x" fits
    EXPECT_EQ(k.keyboard->Text(), "Zoë€x");
    k.Send(KeyDown{Key::Backspace});
    k.Send(KeyDown{Key::Backspace});
    EXPECT_EQ(k.keyboard->Text(), "Zoë");
    // Removes both bytes of "ë"; dropping one would leave broken UTF-8.
    k.Send(KeyDown{Key::Backspace});
    EXPECT_EQ(k.keyboard->Text(), "Zo");
    EXPECT_EQ(k.keyboard->Placeholder(), "Player");

    // Seven characters are cut to five, so the limit holds for text set from code as well.
    // Lowering it afterwards also shortens what is already there.
    k.keyboard->SetText("ééééééé");
    EXPECT_EQ(k.keyboard->Text(), "ééééé");
    k.keyboard->SetCharacterLimit(2);
    EXPECT_EQ(k.keyboard->Text(), "éé");
}

// What the game cannot draw never gets into the typed text (nor so into a kept name), however it
// arrives: typed, or set as the whole text.
TEST(DesktopKeyboard, CharactersTheGameCannotDrawAreLeftOut) {
    KeyboardFixture k;
    // Set before Open, and expected to hold after it.
    k.keyboard->SetDrawable([](char32_t c) { return c != U'\U0001F600'; });
    k.keyboard->Open("", KeyboardKind::Default, "Player");
    const struct { std::string typed, kept; } cases[] = {
        {"Mia", "Mia"}, {"Mia\U0001F600", "Mia"}, {"\U0001F600\u00E9\U0001F600", "\u00E9"}, {"\U0001F600", ""},
    };
    for (const auto& c : cases) {
        // Empties the text so that the typed characters are judged on their own and not added to
        // those of the row before.
        k.keyboard->SetText("");
        k.Send(TextInput{c.typed});
        EXPECT_EQ(k.keyboard->Text(), c.kept) << c.typed;
        k.keyboard->SetText(c.typed);
        EXPECT_EQ(k.keyboard->Text(), c.kept) << c.typed;
    }
}

TEST(DesktopKeyboard, EnterClosesAsDoneEscapeAndBackAsCancelled) {
    // Whichever key closes it, the text stays as it was, even when cancelled. The hook hears true
    // once on opening and false once on closing, and later typing is ignored.
    const std::pair<Key, KeyboardStatus> cases[] = {
        {Key::Enter, KeyboardStatus::Done}, {Key::Escape, KeyboardStatus::Cancelled}, {Key::Back, KeyboardStatus::Cancelled}};
    for (auto [key, status] : cases) {
        KeyboardFixture k;
        k.keyboard->Open("Hi");
        k.Send(KeyDown{key});
        EXPECT_FALSE(k.keyboard->IsVisible());
        EXPECT_EQ(k.keyboard->Status(), status);
        EXPECT_EQ(k.keyboard->Text(), "Hi");
        EXPECT_EQ(k.hook, (std::vector<bool>{true, false}));
        k.Send(TextInput{"!"});
        EXPECT_EQ(k.keyboard->Text(), "Hi");
    }
}

TEST(DesktopKeyboard, BackKeyThatClosesTheKeyboardDoesNotReachTheScene) {
    KeyboardFixture k;
    k.keyboard->Open("Hi");
    k.Send(KeyDown{Key::Back});
    // The keyboard uses up the press that closes it; otherwise the scene would go back as well.
    EXPECT_FALSE(k.input.BackKeyDown());
    k.Send(KeyDown{Key::Back});  // closed now: the scene gets this one
    EXPECT_TRUE(k.input.BackKeyDown());
}

TEST(HeadlessKeyboard, RecordsOpensAndTypesLikeAPlayer) {
    HeadlessKeyboard keyboard;
    keyboard.Open("", KeyboardKind::AsciiCapable, "My Flavor");
    // The \b acts as a Backspace: it takes away the second "t" before "é" is added.
    keyboard.TypeText("Mintt\bé");
    EXPECT_EQ(keyboard.Text(), "Minté");
    keyboard.Submit();
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::Done);
    ASSERT_EQ(keyboard.opened.size(), 1u);
    EXPECT_EQ(keyboard.opened[0].placeholder, "My Flavor");
}

TEST(AppEvents, FocusAndQuitReachTheListeners) {
    Input input;
    auto events = AppEvents::Create(input);
    std::vector<std::string> log;
    events->AddFocusListener([&](bool gained) { log.push_back(gained ? "gained" : "lost"); });
    const int quit = events->AddQuitListener([&] { log.push_back("quit"); });
    // The different events are wrapped as InputEvent because a braced list in a loop needs one
    // type.
    for (InputEvent e : {InputEvent{FocusChanged{false}}, InputEvent{FocusChanged{true}}, InputEvent{QuitRequested{}}})
        input.Push(e);
    input.ApplyQueued();
    // Removed between the two requests, so "quit" appears once in the log although a second
    // request arrives.
    events->RemoveQuitListener(quit);
    input.Push(QuitRequested{});
    input.ApplyQueued();
    EXPECT_EQ(log, (std::vector<std::string>{"lost", "gained", "quit"}));
    EXPECT_TRUE(events->IsQuitting());
}

TEST(RecordingDialogs, PressedButtonRunsItsAction) {
    RecordingDialogs dialogs;
    int okRuns = 0;
    const std::vector<Dialogs::Button> buttons{{"Ok", [&] { ++okRuns; }}};
    dialogs.ShowMessage("Oops", "You must select a cup and lid first!", buttons);
    EXPECT_EQ(okRuns, 0);
    // Picks the answer for the dialog shown next, not for the one already shown. The first message
    // stays unanswered with okRuns at 0; the second runs the action, which makes it 1, and records
    // the press as 0.
    dialogs.PressButton(0);
    dialogs.ShowMessage("Oops", "again", buttons);
    EXPECT_EQ(okRuns, 1);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(dialogs.shown[1].pressed, 0);
}

TEST(RecordingDialogs, RateOpensTheStoreLinkOfTheDevicePlatform) {
    struct Case {
        const char* profile;
        int press;
        std::vector<std::string> opened;
    };
    // The device profile decides the link: "notch" opens the first one given and "tablet" the
    // second. Remind, and -1 for no button, open nothing.
    const Case cases[] = {
        {"notch", Dialogs::Rate, {"ios-store"}},
        {"tablet", Dialogs::Rate, {"android-store"}},
        {"tablet", Dialogs::Remind, {}},
        {"notch", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.press));
        EngineFixture fx;
        InstallHeadlessServices(fx.Eng(), Device::Profile(c.profile));
        auto& dialogs = fx.Eng().GetService<RecordingDialogs>();
        // Has to come before the dialog, which takes its answer while it is being shown.
        dialogs.PressButton(c.press);
        dialogs.ShowRatingDialog("KIVO", "Review?", "Rate now", "Never ask again", "Remind me later", "ios-store",
                                 "android-store");
        EXPECT_EQ(fx.Eng().GetService<RecordingUrlOpener>().opened, c.opened);
        EXPECT_EQ(dialogs.shown.at(0).buttons,
                  (std::vector<std::string>{"Rate now", "Never ask again", "Remind me later"}));
    }
}

}  // namespace
