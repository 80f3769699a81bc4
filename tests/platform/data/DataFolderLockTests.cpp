/*
 * Checks the lock that lets one running game at a time use a data folder, and the clean-up of
 * temporary files left by interrupted writes. The lock tests tell its outcomes apart: held, busy,
 * unavailable, failed and refused. Child processes are used where a holder must be killed or
 * descriptors must run out, and they report back through a pipe or an exit code. The clean-up
 * tests give RemoveStaleTemporaries a time and check that a file goes only if its name, age, kind
 * and lack of a writer all allow it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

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
    // The same process asks again and is still refused, so the lock belongs to the Result that
    // holds it and not to the process.
    const DataFolderLock::Result second = DataFolderLock::Acquire(folder);
    EXPECT_EQ(second.outcome, Outcome::Busy);
    EXPECT_EQ(second.holderPid, static_cast<long>(::getpid())) << "the refusal can name the holder";
    first.lock.reset();
    // Letting go means destroying the lock object. The Result made here is a temporary, so its own
    // hold ends with this statement.
    EXPECT_EQ(DataFolderLock::Acquire(folder).outcome, Outcome::Held);
}

// A game killed while holding the folder must not keep later runs out.
TEST(DataFolderLockTest, TheKernelReleasesTheLockOfAKilledProcess) {
    TempDir dir;
    // The child sends one byte once it has tried for the lock. Without that signal the parent
    // could ask first and take the folder itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock::Result held = DataFolderLock::Acquire(dir.Str());
        const char c = held.outcome == Outcome::Held ? 'y' : 'n';
        // The child leaves by _exit, which skips destructors and the test runner's own ending. A
        // normal return would also delete the folder the parent is using.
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
    // A kill returns before the process is necessarily gone. Waiting for the child makes sure its
    // descriptors are closed, and the lock with them, before the next attempt.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(DataFolderLock::Acquire(dir.Str()).outcome, Outcome::Held);
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsUnavailable) {
    TempDir dir;
    // A plain file stands where the folder should be, so no lock file can be made inside it.
    std::ofstream(dir.path / "file") << "x";
    const DataFolderLock::Result r = DataFolderLock::Acquire((dir.path / "file").string());
    EXPECT_EQ(r.outcome, Outcome::Unavailable);
    EXPECT_FALSE(r.reason.empty());
}

// Only the temporaries that Write names, and only those older than the lock, go at the start: a
// person's files keep whatever they are called, and so does a write of this run.
TEST(AtomicFileTest, TheNextStartRemovesOnlyOurOwnOlderTemporaries) {
    TempDir dir;
    const fs::path file = dir.path / "preferences.json";
    auto make = [&](const std::string& name) { std::ofstream(dir.path / name) << "{"; };
    // The pattern is a file name, then .kivo-tmp-, then exactly six letters or digits at the very
    // end.
    const std::vector<std::string> ours = {"preferences.json.kivo-tmp-a1B2c3", "notifications.json.kivo-tmp-ZZ9zz0",
                                           "KIVO-2026-01-02-101010.png.kivo-tmp-Qw3rTy"};
    // Near misses, each off in one way: another marker, five or seven characters after it, an
    // ending behind it, or nothing in front of it.
    const std::vector<std::string> theirs = {"thesis.tmp",
                                             "backup.tmp-2024",
                                             "report.docx.tmp-old",
                                             "preferences.json.tmp-a1B2c3",
                                             "preferences.json.kivo-tmp-a1B2c",
                                             "preferences.json.kivo-tmp-a1B2c3d",
                                             "notes.kivo-tmp-abcdef.txt",
                                             ".kivo-tmp-abcdef"};
    for (const std::string& name : ours) make(name);
    for (const std::string& name : theirs) make(name);
    // These two names fit the pattern, but one is a folder and the other a link. Only regular
    // files may go, so both must survive.
    fs::create_directory(dir.path / "folder.kivo-tmp-abcdef");
    fs::create_symlink(dir.path / "thesis.tmp", dir.path / "link.kivo-tmp-abcdef");

    ASSERT_TRUE(AtomicFile::Write(file.string(), "{\"Count\":1}"));
    EXPECT_EQ(AtomicFile::Read(file.string()), "{\"Count\":1}");
    for (const std::string& name : ours) EXPECT_TRUE(AtomicFile::IsTemporaryName(name)) << name;
    for (const std::string& name : theirs) EXPECT_FALSE(AtomicFile::IsTemporaryName(name)) << name;

    // Written after the lock was taken: this run's own, kept.
    const fs::file_time_type lockTime = fs::last_write_time(dir.path / ours[0]) + std::chrono::seconds(1);
    std::ofstream(dir.path / "analytics.jsonl.kivo-tmp-N0wN0w") << "";
    // The times are set by hand, so the test needs no waiting: the leftovers are about a second
    // older than the lock time and this file is a second newer.
    fs::last_write_time(dir.path / "analytics.jsonl.kivo-tmp-N0wN0w", lockTime + std::chrono::seconds(1));

    // Three is the number of names in ours; the newer file, the folder and the link are not
    // counted.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Str(), lockTime), 3);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path)) names.push_back(entry.path().filename().string());
    for (const std::string& name : ours) EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    for (const std::string& name : theirs) EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    for (const char* kept : {"preferences.json", "folder.kivo-tmp-abcdef", "link.kivo-tmp-abcdef",
                             "analytics.jsonl.kivo-tmp-N0wN0w"})
        EXPECT_EQ(std::count(names.begin(), names.end(), kept), 1) << kept;
}

// With no descriptor to open the lock with (as under `ulimit -n`), the lock is neither taken nor
// skipped: the outcome says it failed for now, so the game refuses to start rather than run
// unguarded.
TEST(DataFolderLockTest, NoDescriptorsLeftIsAFailureNotAFolderWithoutALock) {
    TempDir dir;
    // The descriptors run out in a child, so the test runner keeps its own. The child's verdict
    // comes back as its exit code, 0 for success, because a failed expectation there would not
    // reach the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<int> taken;
        // Duplicates standard input until the system refuses, which leaves no descriptor for the
        // lock file.
        for (int fd; (fd = ::dup(0)) >= 0;) taken.push_back(fd);
        const DataFolderLock::Result r = DataFolderLock::Acquire(dir.Str());
        for (int fd : taken) ::close(fd);
        ::_exit(r.outcome == Outcome::Failed && !r.lock && !r.reason.empty() ? 0 : 1);
    }
    // Starts at -1, which does not read as a normal exit, so a failed wait cannot pass for
    // success.
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(DataFolderLock::Acquire(dir.Str()).outcome, Outcome::Held) << "and the next start takes it";
}

// A temporary that a writer still holds stays, however old it looks: a folder several games
// write into (the pictures folder) loses nothing being written now.
TEST(AtomicFileTest, ATemporaryAWriterHoldsIsNotStale) {
    TempDir dir;
    const fs::path held = dir.path / "KIVO-2027-02-01-100000.png.kivo-tmp-Held01";
    const fs::path left = dir.path / "KIVO-2027-02-01-100000.png.kivo-tmp-Left01";
    std::ofstream(held) << "half";
    std::ofstream(left) << "half";
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // flock ties the lock to this open file and not to the process, so the clean-up meets it as a
    // conflict even though it runs in the same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // A limit one hour ahead makes both files look old, so the writer's lock is the only thing
    // that can save the first.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Str(), fs::file_time_type::clock::now() + std::chrono::hours(1)), 1);
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(fs::exists(left));
    ::close(fd);
}

// Something else under the lock's name: the game refuses to start rather than run unguarded,
// and touches neither it nor what it points to.
TEST(DataFolderLockTest, ALockThatIsNotOurFileIsRefusedAndLeftAlone) {
    // Each maker gets the lock's path and the folder above the data folder, where the file keep
    // lies. The hard link is the subtle case: it is a regular file, told apart by its link count.
    // Opening a fifo can block until its other end is opened, so that case also needs Acquire to
    // return at all.
    const std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>> cases[] = {
        {"folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"dangling link", [](const fs::path& lock, const fs::path& other) { fs::create_symlink(other / "gone", lock); }},
        {"link to a file", [](const fs::path& lock, const fs::path& other) { fs::create_symlink(other / "keep", lock); }},
        {"hard link to a file", [](const fs::path& lock, const fs::path& other) { fs::create_hard_link(other / "keep", lock); }},
        {"fifo", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        fs::create_directories(dir.path / "data");
        std::ofstream(dir.path / "keep") << "a parent's file";
        const fs::path lock = dir.path / "data" / DataFolderLock::fileName;
        make(lock, dir.path);
        const DataFolderLock::Result r = DataFolderLock::Acquire((dir.path / "data").string());
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_FALSE(r.reason.empty());
        EXPECT_FALSE(r.lock);
        std::ifstream in(dir.path / "keep");
        std::string text;
        // Truncating the file or writing through a link would change this line.
        std::getline(in, text);
        EXPECT_EQ(text, "a parent's file");
        // symlink_status looks at the link itself. A plain exists would follow the dangling link
        // and report it as missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(lock)));
    }
}

}  // namespace
}  // namespace engine
