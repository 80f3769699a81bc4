/*
 * Writes start timings and caught errors to standard error. MarkStart measures from a steady
 * clock, so setting the system time does not disturb it, while Guarded keeps a count of errors
 * that decides what is printed.
 */
#include "platform/desktop/AppLog.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace engine {

namespace {

// Set while the program's statics are made, before main: the start's timings count from here.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

}  // namespace

void AppLog::MarkStart(const char* step) const {
    if (!verbose) return;
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - programStart;
    std::fprintf(stderr, "kivo: start %7.1f ms  %s\n", since.count(), step);
}

// Returns normally after a failure too, so the caller is not told. Errors that are not printed are
// still counted.
void AppLog::Guarded(const char* what, const std::function<void()>& fn) {
    auto report = [&](const char* message) {
        ++errorsReported;
        if (errorsReported == 1 || verbose)
            std::fprintf(stderr, "kivo: error in %s: %s%s\n", what, message,
                         errorsReported == 1 && !verbose ? " (later errors are shown with --verbose)" : "");
    };
    try {
        fn();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
}

}  // namespace engine
