#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/DataFolderLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string folder = (dir.path / "new" / "data").string();  // made on the way
    DataFolderLock::Result first = DataFolderLock::Acquire(folder);
    ASSERT_EQ(first.outcome, Outcome::Held);
    const DataFolderLock::Result second = DataFolderLock::Acquire(folder);
    EXPECT_EQ(second.outcome, Outcome::Busy);
    EXPECT_EQ(second.holderPid, static_cast<long>(::getpid())) << "the refusal can name the holder";
    first.lock.reset();
    EXPECT_EQ(DataFolderLock::Acquire(folder).outcome, Outcome::Held);
}

// A game killed while holding the folder must not keep later runs out.
TEST(DataFolderLockTest, TheKernelReleasesTheLockOfAKilledProcess) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock::Result held = DataFolderLock::Acquire(dir.Str());
        const char c = held.outcome == Outcome::Held ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(c, 'y');
    const DataFolderLock::Result busy = DataFolderLock::Acquire(dir.Str());
    EXPECT_EQ(busy.outcome, Outcome::Busy);
    EXPECT_EQ(busy.holderPid, static_cast<long>(child));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(DataFolderLock::Acquire(dir.Str()).outcome, Outcome::Held);
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsUnavailable) {
    TempDir dir;
    std::ofstream(dir.path / "file") << "x";
    const DataFolderLock::Result r = DataFolderLock::Acquire((dir.path / "file").string());
    EXPECT_EQ(r.outcome, Outcome::Unavailable);
    EXPECT_FALSE(r.reason.empty());
}

TEST(AtomicFileTest, WritesThroughAUniqueTemporaryAndLeftoversGoAtTheNextStart) {
    TempDir dir;
    const fs::path file = dir.path / "preferences.json";
    // What killed runs left: the old fixed name and a unique one; other files stay.
    std::ofstream(dir.path / "preferences.json.tmp") << "{\"half";
    std::ofstream(dir.path / "preferences.json.tmp-a1B2c3") << "{";
    std::ofstream(dir.path / "analytics.jsonl") << "{}\n";
    fs::create_directory(dir.path / "folder.tmp-keep");

    ASSERT_TRUE(AtomicFile::Write(file.string(), "{\"Count\":1}"));
    EXPECT_EQ(AtomicFile::Read(file.string()), "{\"Count\":1}");
    EXPECT_TRUE(fs::exists(dir.path / "preferences.json.tmp")) << "writing does not use or touch the old name";

    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Str()), 2);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "folder.tmp-keep", "preferences.json"}));
}

}  // namespace
}  // namespace engine
