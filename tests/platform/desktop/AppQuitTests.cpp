/*
 * Checks how the program ends: the order of focus and quit notifications, the saving of
 * preferences, the noting of signals, and a save that hits the file size limit. The first test
 * drives a headless engine through AppQuit::Launch, some frames and AppQuit::Finish, then reads
 * the preferences back from disk. The signal test changes handlers of the whole process and so
 * removes them again. The size limit is set in a forked child, because it would otherwise stay on
 * the test program.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "platform/data/Preferences.h"
#include "platform/desktop/AppQuit.h"
#include "platform/desktop/Services.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Device.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

// A headless engine whose focus and quit notifications are written down in order.
struct QuitFixture {
    explicit QuitFixture(const std::string& folder) : fixture(Config(folder)) {
        InstallHeadlessServices(fixture.Eng(), Device::Profile("tablet"));
        AppEvents& events = fixture.Eng().GetService<AppEvents>();
        // The listeners capture this, so the fixture must stay where it was built. They are added
        // before Launch so that the first "gained" is written down.
        events.AddFocusListener([this](bool gained) { log.push_back(gained ? "gained" : "lost"); });
        events.AddQuitListener([this] { log.push_back("quit"); });
    }
    // Static, because it is called to build the first member, before the object is complete.
    static EngineConfig Config(const std::string& folder) {
        EngineConfig config;
        config.dataFolder = folder;
        return config;
    }
    void Finish() {
        AppQuit::Finish(fixture.Eng(), [this](float dt) { fixture.Step(1, dt); });
    }
    EngineFixture fixture;
    std::vector<std::string> log;
};

}  // namespace

TEST(AppQuit, GoesToTheBackgroundOnceBeforeQuittingAndSaves) {
    // Both cases end with the same log: in the second, "lost" comes from the pushed event, and
    // Finish must not send it again.
    const struct { const char* name; bool loseFocusFirst; std::vector<std::string> log; } cases[] = {
        {"focused", false, {"gained", "lost", "quit"}},
        {"already in the background", true, {"gained", "lost", "quit"}},
    };
    for (const auto& c : cases) {
        TempDir data;
        QuitFixture app(data.Str());
        AppQuit::Launch(app.fixture.Eng());
        app.fixture.Step();
        if (c.loseFocusFirst) {
            app.fixture.Eng().GetService<Input>().Push(FocusChanged{false});
            app.fixture.Step();
        }
        // Not saved here, so the value can reach the disk through Finish alone.
        app.fixture.Eng().Prefs().SetInt("Unsaved", 7);
        app.Finish();
        EXPECT_EQ(app.log, c.log) << c.name;
        EXPECT_EQ(Preferences(data.Str()).GetInt("Unsaved"), 7) << c.name;
    }
}

TEST(AppQuit, SignalOnlyLeavesANote) {
    AppQuit::InstallSignalHandlers();
    EXPECT_EQ(AppQuit::PendingSignal(), 0);
    // raise returns after the handler has run, so the note can be checked at once.
    std::raise(SIGTERM);  // the process lives on: the handler only notes it
    EXPECT_EQ(AppQuit::PendingSignal(), SIGTERM);
    AppQuit::RemoveSignalHandlers();
    EXPECT_EQ(AppQuit::PendingSignal(), 0);
}

namespace {

// A save past the file size limit (ulimit -f) fails like one on a full disk: the program goes
// on, the old file stays, and nothing half-written is left.
TEST(AppQuitTest, AWritePastTheFileSizeLimitFailsAndTheGameGoesOn) {
    TempDir dir;
    {
        Preferences prefs(dir.Str());
        prefs.SetInt("CompletedDrinkCount", 41);
        ASSERT_TRUE(prefs.Save());
    }
    const pid_t child = ::fork();
    // The child leaves by _exit, which skips destructors and exit handlers, so it does not clean
    // up the folder the parent still checks. Its exit code is 0 when Save reports failure.
    if (child == 0) {
        AppQuit::InstallSignalHandlers();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Writing past the soft limit raises SIGXFSZ, which by default ends the process; the child
        // has to get a failed write instead. The 60000 characters below go well beyond 4096 bytes.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Preferences prefs(dir.Str());
        prefs.SetInt("CompletedDrinkCount", 42);
        prefs.SetString("ChillingNames", std::string(60000, 'x'));
        ::_exit(prefs.Save() ? 1 : 0);
    }
    // The value -1 does not read as a normal exit, so a failed fork or wait fails the assertion
    // below.
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save was refused";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary left";
    EXPECT_EQ(Preferences(dir.Str()).GetInt("CompletedDrinkCount"), 41);
}

}  // namespace
