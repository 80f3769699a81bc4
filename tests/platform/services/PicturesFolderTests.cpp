#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

#include "TempDir.h"
#include "platform/services/PicturesFolder.h"

using namespace engine;

namespace {
// Puts a stand-in `xdg-user-dir` first on PATH for the test's length.
class FakeXdgUserDir {
public:
    explicit FakeXdgUserDir(const std::string& script) {
        const std::filesystem::path program = bin.path / "xdg-user-dir";
        std::ofstream(program) << "#!/bin/sh\n" << script << "\n";
        ::chmod(program.c_str(), 0755);
        const char* old = std::getenv("PATH");
        oldPath = old ? old : "";
        ::setenv("PATH", bin.Str().c_str(), 1);
    }
    ~FakeXdgUserDir() { ::setenv("PATH", oldPath.c_str(), 1); }

private:
    TempDir bin;
    std::string oldPath;
};
}  // namespace

TEST(PicturesFolder, TheUsersPicturesFolderOrElseTheDataFolder) {
    TempDir pictures;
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

TEST(PicturesFolder, IsLookedUpOnceAndKept) {
    int asked = 0;
    PicturesFolder folder([&] { return "/p" + std::to_string(++asked); });
    EXPECT_EQ(folder.Path(), "/p1");
    EXPECT_EQ(folder.Path(), "/p1");
    EXPECT_EQ(PicturesFolder::Fixed("/x").Path(), "/x");
}
