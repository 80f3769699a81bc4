#include "platform/services/DesktopAnalytics.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/data/AtomicFile.h"

namespace engine {

DesktopAnalytics::DesktopAnalytics(std::string dataFolder, Clock clock_)
    : folder(std::move(dataFolder)), clock(std::move(clock_)) {
    if (!folder.empty()) filePath = (std::filesystem::path(folder) / "analytics.jsonl").string();
    if (!clock) clock = [] {
        using namespace std::chrono;
        return static_cast<int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    };
}

void DesktopAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
    if (filePath.empty()) return;
    Json line = {{"event", name}, {"parameters", Json::object()}, {"time", clock()}};
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // One write of a whole line in append mode, so a crash leaves at most a last partial line.
    const int fd = AtomicFile::OpenForAppend(filePath);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, text.data(), text.size());
    (void)written;  // an event that cannot be kept is dropped
    ::close(fd);
}

}  // namespace engine
