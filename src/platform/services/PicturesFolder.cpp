#include "platform/services/PicturesFolder.h"

#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <memory>

extern char** environ;

namespace engine {

PicturesFolder PicturesFolder::Desktop(std::string dataFolder) {
#ifdef __EMSCRIPTEN__
    return Fixed(std::move(dataFolder));  // a page has no threads to ask with, and no programs to ask
#endif
    // Asked at once, off the main thread, so that the answer is in long before a picture is
    // taken and no frame ever waits on a program of the system.
    // Then what a run killed while writing a picture left there goes, as in the data folder;
    // a picture another game is writing now is held by it and stays.
    const auto start = std::filesystem::file_time_type::clock::now();
    auto answer = std::make_shared<std::future<std::optional<std::string>>>(std::async(std::launch::async, [start] {
        std::optional<std::string> folder = AskXdgUserDir(helperDeadline);
        if (folder) AtomicFile::RemoveStaleTemporaries(*folder, start);
        return folder;
    }));
    return PicturesFolder([answer, dataFolder = std::move(dataFolder)] { return answer->get().value_or(dataFolder); });
}

PicturesFolder PicturesFolder::Fixed(std::string folder) {
    return PicturesFolder([folder = std::move(folder)] { return folder; });
}

const std::string& PicturesFolder::Path() const {
    if (!found) found = find ? find() : std::string();
    return *found;
}

std::optional<std::string> PicturesFolder::AskXdgUserDir(std::chrono::milliseconds deadline) {
#ifdef __EMSCRIPTEN__
    return std::nullopt;  // a page starts no programs
#endif
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + deadline;
    auto left = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        return ms > 0 ? static_cast<int>(ms) : 0;
    };
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A group of its own, so that whatever it leaves running can be ended with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    // A fixed argument list, looked up on PATH, with no shell in between.
    char program[] = "xdg-user-dir";
    char which[] = "PICTURES";
    char* argv[] = {program, which, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }

    // A folder name is short: read until the end of its output, the deadline, or too much.
    std::string text;
    bool ended = false;
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, left());
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[512];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = n == 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > maxAnswerBytes) break;
    }
    ::close(out[0]);
    // Its end, within what is left of the deadline; then it and all it started are ended, before
    // it is reaped (so that its group cannot yet be someone else's).
    siginfo_t info{};
    bool exited = false;
    for (;;) {
        info.si_pid = 0;
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
            exited = true;
            break;
        }
        if (left() == 0) break;
        ::usleep(2000);
    }
    ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended || !exited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::error_code ec;
    if (text.empty() || text.find('\n') != std::string::npos || !std::filesystem::path(text).is_absolute() ||
        !std::filesystem::is_directory(text, ec))
        return std::nullopt;
    return text;
}

}  // namespace engine
