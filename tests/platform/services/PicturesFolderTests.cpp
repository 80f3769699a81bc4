#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/services/PicturesFolder.h"

using namespace engine;

namespace {
// Puts a stand-in `xdg-user-dir` first on PATH for the test's length.
class FakeXdgUserDir {
public:
    explicit FakeXdgUserDir(const std::string& script) {
        // The script is written and closed within one statement, then made executable. PATH is set
        // to this one folder, so scripts have to use shell built-ins or full paths such as
        // /bin/sleep.
        const std::filesystem::path program = bin.path / "xdg-user-dir";
        std::ofstream(program) << "#!/bin/sh\n" << script << "\n";
        ::chmod(program.c_str(), 0755);
        const char* old = std::getenv("PATH");
        oldPath = old ? old : "";
        ::setenv("PATH", bin.Str().c_str(), 1);
    }
    // Runs before the members are destroyed, so PATH stops naming the folder before the folder is
    // removed.
    ~FakeXdgUserDir() { ::setenv("PATH", oldPath.c_str(), 1); }

private:
    TempDir bin;
    std::string oldPath;
};
// Alive and not a zombie waiting for whoever adopted it.
bool ProcessRuns(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The line reads like "42 (sh) S 1", with the state two characters after the closing bracket.
    // The program's name may itself contain brackets, hence the search from the end.
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}
}  // namespace

TEST(PicturesFolder, TheUsersPicturesFolderOrElseTheDataFolder) {
    TempDir pictures;
    // An answer counts if it is a single line with an absolute path to an existing folder and the
    // program succeeds. The last script prints a good folder first, yet is refused for its second
    // line.
    const struct { std::string script; bool usesPictures; } cases[] = {
        {"[ \"$1\" = PICTURES ] && echo '" + pictures.Str() + "'", true},
        {"echo /nonexistent/kivo-pictures", false},
        {"echo relative/folder", false},
        {"exit 3", false},
        {"printf '" + pictures.Str() + "\\n/tmp\\n'", false},
    };
    for (const auto& c : cases) {
        FakeXdgUserDir fake(c.script);
        EXPECT_EQ(PicturesFolder::Desktop("/data").Path(), c.usesPictures ? pictures.Str() : "/data") << c.script;
    }
    TempDir emptyPath;
    const char* old = std::getenv("PATH");
    const std::string oldPath = old ? old : "";
    ::setenv("PATH", emptyPath.Str().c_str(), 1);
    EXPECT_EQ(PicturesFolder::Desktop("/data").Path(), "/data") << "no xdg-user-dir at all";
    ::setenv("PATH", oldPath.c_str(), 1);
}

// A helper that hangs, leaves a child holding its output, or talks for ever costs at most its
// deadline: it is not believed, it and what it started are killed, and the data folder is used.
// What a run killed while writing a picture left in the pictures folder goes, by the same exact
// rule as in the data folder: only the game's own temporary names, only files, only older ones.
TEST(PicturesFolder, StalePictureTemporariesGoOnceTheFolderIsKnown) {
    TempDir pictures;
    const std::string stale = "KIVO-2027-02-01-100000.png.kivo-tmp-Ab3dE9";
    const std::string others[] = {"KIVO-2027-02-01-100000.png", "holiday.png.tmp-Ab3dE9", "notes.kivo-tmp-abcdef.txt"};
    std::ofstream(pictures.path / stale) << "half";
    for (const std::string& name : others) std::ofstream(pictures.path / name) << "keep";
    std::filesystem::last_write_time(pictures.path / stale,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    FakeXdgUserDir fake("echo '" + pictures.Str() + "'");
    EXPECT_EQ(PicturesFolder::Desktop("/data").Path(), pictures.Str());
    EXPECT_FALSE(std::filesystem::exists(pictures.path / stale));
    for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(pictures.path / name)) << name;
}

// A helper that hangs, leaves a child holding its output, or talks for ever costs at most its
// deadline: it is not believed, it and what it started are killed, and the data folder is used.
TEST(PicturesFolder, AHelperThatDoesNotEndIsKilledAtItsDeadline) {
    TempDir pictures, scratch;
    const std::string pidFile = (scratch.path / "child").string();
    // Each script leaves the id of the process that must be gone afterwards. `exec` keeps the
    // shell's id, so `$$` is then the sleep or yes itself, while `$!` is the child left in the
    // background.
    const struct { const char* what; std::string script; } cases[] = {
        {"sleeps", "echo $$ > " + pidFile + "; exec /bin/sleep 60"},
        {"leaves a child holding its output", "echo '" + pictures.Str() + "'; /bin/sleep 60 & echo $! > " + pidFile},
        {"talks for ever", "echo $$ > " + pidFile + "; exec /usr/bin/yes " + pictures.Str()},
        {"closes its output and lingers", "exec >&-; echo $$ > " + pidFile + "; /bin/sleep 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a script that never ran would be judged by the id left from the case
        // before.
        std::filesystem::remove(pidFile);
        FakeXdgUserDir fake(c.script);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(PicturesFolder::AskXdgUserDir(std::chrono::milliseconds(300)), std::nullopt);
        // A hang, not a speed: the deadline is 0.3 s.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        long pid = 0;
        std::ifstream(pidFile) >> pid;
        ASSERT_GT(pid, 0);
        // A killed process may take a moment to vanish, so it is given up to 200 * 10 ms = 2 s.
        for (int i = 0; i < 200 && ProcessRuns(pid); ++i) ::usleep(10000);
        EXPECT_FALSE(ProcessRuns(pid)) << "what the helper started is gone";
    }
}

TEST(PicturesFolder, IsLookedUpOnceAndKept) {
    int asked = 0;
    // The counter makes a second lookup visible, as it would return "/p2".
    PicturesFolder folder([&] { return "/p" + std::to_string(++asked); });
    EXPECT_EQ(folder.Path(), "/p1");
    EXPECT_EQ(folder.Path(), "/p1");
    EXPECT_EQ(PicturesFolder::Fixed("/x").Path(), "/x");
}
