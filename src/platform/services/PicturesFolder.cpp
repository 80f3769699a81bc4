#include "platform/services/PicturesFolder.h"

#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

PicturesFolder PicturesFolder::Desktop(std::string dataFolder) {
    return PicturesFolder([dataFolder = std::move(dataFolder)] { return AskXdgUserDir().value_or(dataFolder); });
}

PicturesFolder PicturesFolder::Fixed(std::string folder) {
    return PicturesFolder([folder = std::move(folder)] { return folder; });
}

const std::string& PicturesFolder::Path() const {
    if (!found) found = find ? find() : std::string();
    return *found;
}

std::optional<std::string> PicturesFolder::AskXdgUserDir() {
#ifdef __EMSCRIPTEN__
    return std::nullopt;  // a page starts no programs
#endif
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    // A fixed argument list, looked up on PATH, with no shell in between.
    char program[] = "xdg-user-dir";
    char which[] = "PICTURES";
    char* argv[] = {program, which, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[512];
        ssize_t n;
        // A folder name is short; a program that talks on and on is not believed.
        while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
            if (text.size() < 8192) text.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::error_code ec;
    if (text.empty() || text.find('\n') != std::string::npos || !std::filesystem::path(text).is_absolute() ||
        !std::filesystem::is_directory(text, ec))
        return std::nullopt;
    return text;
}

}  // namespace engine
