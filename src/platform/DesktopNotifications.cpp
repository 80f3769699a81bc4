/*
 * Keeps the pending notifications in memory and mirrors them to notifications.json in the data
 * folder. The constructor loads the entries whose time is still ahead; Schedule and CancelAll
 * change the list and then rewrite the whole file. With an empty folder name the list lives in
 * memory only.
 */
#include "platform/DesktopNotifications.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Json.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Temporary file in the same folder, flushed to disk, renamed over the old one, folder synced:
// the list on disk is always either the old one or the new one.
bool WriteAtomically(const std::string& folder, const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The order matters: fflush hands stdio's buffer to the system, and fsync can only push to
    // disk what the system already has. With ok as the last operand, each step runs even after a
    // failure, so the file is closed either way.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    if (int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string dataFolder, Clock clock_)
    : folder(std::move(dataFolder)), clock(std::move(clock_)) {
    if (!folder.empty()) filePath = (fs::path(folder) / "notifications.json").string();
    // The clock must be in place before Load, which compares due times with it. The default counts
    // whole seconds since the system clock's epoch.
    if (!clock) clock = [] {
        using namespace std::chrono;
        return static_cast<int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    };
    Load();
}

void DesktopNotifications::Load() {
    std::error_code ec;
    if (filePath.empty() || !fs::exists(filePath, ec)) return;
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Json> json = JsonRead(text.str());
    if (!json || !json->is_array()) {
        // Moved out of the way so that the next Save does not overwrite it; the list starts empty.
        fs::rename(filePath, filePath + ".bad-" + std::to_string(clock()), ec);
        return;
    }
    const int64_t now = clock();
    for (const Json& entry : *json) {
        if (!entry.is_object()) continue;
        Pending p;
        p.title = entry.value("title", "");
        p.text = entry.value("text", "");
        const auto due = entry.find("due");
        // An entry whose due time is missing or not a whole number is skipped, and the rest still
        // load.
        if (due == entry.end() || !due->is_number_integer()) continue;
        p.dueTime = due->get<int64_t>();
        // With now at 1000, an entry due at 1000 is dropped and one due at 1001 is kept. Dropped
        // entries leave the file at the next Save.
        if (p.dueTime > now) pending.push_back(std::move(p));
    }
}

bool DesktopNotifications::Save() const {
    if (filePath.empty()) return true;
    Json list = Json::array();
    for (const Pending& p : pending) list.push_back({{"title", p.title}, {"text", p.text}, {"due", p.dueTime}});
    std::error_code ec;
    fs::create_directories(folder, ec);
    return WriteAtomically(folder, filePath, list.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void DesktopNotifications::Schedule(const std::string& title, const std::string& text, int64_t delaySeconds) {
    // Stored as an absolute time, so it still holds after a restart: a delay of 60 at clock 1000
    // is due at 1060.
    pending.push_back({title, text, clock() + delaySeconds});
    Save();
}

void DesktopNotifications::CancelAll() {
    pending.clear();
    Save();
}

}  // namespace engine
