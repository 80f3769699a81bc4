#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Where pictures that the player keeps are written. The folder is found the first time it is
// asked for, then kept for the run.
class PicturesFolder {
public:
    explicit PicturesFolder(std::function<std::string()> find) : find(std::move(find)) {}
    // The desktop's: the user's pictures folder as `xdg-user-dir PICTURES` names it, or the data
    // folder when there is none (empty when neither exists). The helper is asked at once, on a
    // thread of its own, so Path() later waits for nothing but what is left of its deadline; the
    // same thread then removes the stale temporaries of pictures from that folder.
    static PicturesFolder Desktop(std::string dataFolder);
    // A folder given outright (tests, screenshot mode).
    static PicturesFolder Fixed(std::string folder);

    const std::string& Path() const;

    // Runs `xdg-user-dir PICTURES` directly (no shell) and returns the folder it names when that
    // is an existing folder. A helper that has not answered and ended by the deadline, or says
    // more than maxAnswerBytes, is not believed; it is killed with everything it started.
    static std::optional<std::string> AskXdgUserDir(std::chrono::milliseconds deadline = helperDeadline);
    static constexpr std::chrono::milliseconds helperDeadline{2000};
    static constexpr size_t maxAnswerBytes = 4096;

private:
    std::function<std::string()> find;
    mutable std::optional<std::string> found;
};

}  // namespace engine
