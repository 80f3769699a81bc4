/*
 * Works out where a user's data and cache files belong, from environment variables first and the
 * account's home directory last. The lookups build on each other and report failure as an empty
 * string, which each caller passes on. Only the lookup of the game's own folder also changes the
 * disk.
 */
#include "platform/desktop/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Null, empty and relative values all become empty: "/data" passes, "data" does not.
std::string Absolute(const char* value) { return value && value[0] == '/' ? std::string(value) : std::string(); }

std::string AccountHome() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fixed size. The strings in entry point
    // into this buffer, so the path is copied out before returning.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives result 0 with found still null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    return Absolute(found->pw_dir);
#endif
}

// With the variable unset and HOME=/home/kid, the fallback ".cache" gives /home/kid/.cache.
std::string Under(const UserFolders::Environment& env, const char* variable, const char* fallback) {
    if (std::string own = Absolute(env(variable)); !own.empty()) return own;
    const std::string home = UserFolders::Home(env);
    return home.empty() ? std::string() : (fs::path(home) / fallback).string();
}

}  // namespace

UserFolders::Environment UserFolders::SystemEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string UserFolders::Home(const Environment& env) {
    if (std::string home = Absolute(env("HOME")); !home.empty()) return home;
    return AccountHome();
}

std::string UserFolders::DataHome(const Environment& env) { return Under(env, "XDG_DATA_HOME", ".local/share"); }

std::string UserFolders::CacheHome(const Environment& env) { return Under(env, "XDG_CACHE_HOME", ".cache"); }

std::string UserFolders::GameDataFolder(const Environment& env) {
    const std::string base = DataHome(env);
    if (base.empty()) return {};
    // Every folder made on the way is the user's alone, as the base-directory rules ask.
    fs::path path;
    // mkdir makes one level at a time, so the walk starts at the root. Folders that exist report
    // EEXIST and keep their mode.
    for (const fs::path& part : fs::path(base) / "KIVO Studio" / "KIVO") {
        path /= part;
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) break;
    }
    return (fs::path(base) / "KIVO Studio" / "KIVO").string();
}

}  // namespace engine
