#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "TempDir.h"
#include "platform/desktop/UserFolders.h"

namespace engine {
namespace {

UserFolders::Environment Env(std::map<std::string, std::string> values) {
    auto table = std::make_shared<std::map<std::string, std::string>>(std::move(values));
    return [table](const char* name) -> const char* {
        const auto it = table->find(name);
        return it == table->end() ? nullptr : it->second.c_str();
    };
}

// A value that is unset, empty or relative is passed over for the next place, so that neither
// the root of the file system nor the working folder receives the game's files.
TEST(UserFolders, RelativeOrEmptyValuesFallBackToTheNextPlace) {
    const std::string account = UserFolders::Home(Env({}));
    ASSERT_FALSE(account.empty()) << "the user database names a home";
    const struct {
        std::map<std::string, std::string> env;
        std::string data, cache;
    } cases[] = {
        {{{"HOME", "/home/mia"}}, "/home/mia/.local/share", "/home/mia/.cache"},
        {{{"HOME", "/home/mia"}, {"XDG_DATA_HOME", "/x/data"}, {"XDG_CACHE_HOME", "/x/cache"}}, "/x/data", "/x/cache"},
        {{{"HOME", "/home/mia"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}}, "/home/mia/.local/share", "/home/mia/.cache"},
        {{{"HOME", "/home/mia"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "./c"}}, "/home/mia/.local/share", "/home/mia/.cache"},
        {{{"HOME", ""}}, account + "/.local/share", account + "/.cache"},
        {{{"HOME", "mia"}}, account + "/.local/share", account + "/.cache"},
        {{}, account + "/.local/share", account + "/.cache"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserFolders::DataHome(Env(c.env)), c.data);
        EXPECT_EQ(UserFolders::CacheHome(Env(c.env)), c.cache);
    }
}

// The game's folder is where saves have always been, and made for the user alone.
TEST(UserFolders, TheGamesFolderIsMadePrivate) {
    TempDir dir;
    const std::string folder = UserFolders::GameDataFolder(Env({{"XDG_DATA_HOME", (dir.path / "share").string()}}));
    EXPECT_EQ(folder, (dir.path / "share" / "KIVO Studio" / "KIVO").string());
    for (const std::filesystem::path& made : {dir.path / "share", dir.path / "share" / "KIVO Studio", std::filesystem::path(folder)}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

}  // namespace
}  // namespace engine
