#pragma once
#include <functional>
#include <string>

namespace engine {

// Where a user's data and cache folders are, by the XDG base-directory rules: a variable that is
// unset, empty or not an absolute path is ignored and the next place is taken, so that neither
// the root of the file system nor the working folder ever receives a game's files.
class UserFolders {
public:
    // Reads one environment variable (getenv, or a table in tests).
    using Environment = std::function<const char*(const char*)>;
    static Environment SystemEnvironment();

    // $HOME when absolute, else the account's home from the user database; empty when neither.
    static std::string Home(const Environment& env);
    // $XDG_DATA_HOME, else ~/.local/share; empty when neither is known.
    static std::string DataHome(const Environment& env);
    // $XDG_CACHE_HOME, else ~/.cache; empty when neither is known.
    static std::string CacheHome(const Environment& env);
    // The game's own folder under DataHome ("KIVO Studio/KIVO", where saves have always been),
    // made private (0700) where it is missing; empty when there is no data home. Making it may
    // fail (a file in the way, a read-only disk): the lock on it then says so.
    static std::string GameDataFolder(const Environment& env);
};

}  // namespace engine
