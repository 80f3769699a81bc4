#pragma once
#include <functional>

namespace engine {

// What the program tells on standard error as it runs: with verbose, each step of its start and
// the time since the program began; and the errors that escape a frame or a set-up step, which do
// not end it (the first one, or every one with verbose).
class AppLog {
public:
    explicit AppLog(bool verbose) : verbose(verbose) {}
    bool Verbose() const { return verbose; }
    // With verbose, one line: the step of the start just done and the time since the program began.
    void MarkStart(const char* step) const;
    // Runs fn, reporting an escaping exception instead of passing it on.
    void Guarded(const char* what, const std::function<void()>& fn);

private:
    bool verbose = false;
    int errorsReported = 0;
};

}  // namespace engine
