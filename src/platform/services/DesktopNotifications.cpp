/*
 * Keeps the pending reminders in memory and mirrors them to a JSON file. The constructor reads the
 * file once through Load; after that Schedule and CancelAll change the list first and then call
 * Save, which turns it into text and writes only when that text differs from stored. An unset
 * stored means the file's content is unknown, so the next Save writes whatever the list holds.
 */
#include "platform/services/DesktopNotifications.h"

#include "platform/data/AtomicFile.h"


#include <chrono>
#include <filesystem>

#include "platform/data/Json.h"

namespace engine {

namespace fs = std::filesystem;

DesktopNotifications::DesktopNotifications(std::string dataFolder, Clock clock_)
    : folder(std::move(dataFolder)), clock(std::move(clock_)) {
    if (!folder.empty()) filePath = (fs::path(folder) / "notifications.json").string();
    if (!clock) clock = [] {
        using namespace std::chrono;
        return static_cast<int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    };
    // Comes last because Load uses both filePath and clock, which may be null until the default
    // above is set.
    Load();
}

void DesktopNotifications::Load() {
    std::error_code ec;
    if (filePath.empty()) return;
    // When the check itself fails, stored stays unset and a later Save does not assume an empty
    // file.
    if (!fs::exists(filePath, ec)) {
        // Nothing pending is what a missing file says too.
        if (!ec) stored = Text({});
        return;
    }
    const AtomicFile::ReadResult read = AtomicFile::ReadWhole(filePath);
    // A file that could not be read now is not a damaged one: it stays.
    if (read.problem == AtomicFile::ReadProblem::Failed) return;
    std::optional<Json> json = read.text ? JsonRead(*read.text) : std::nullopt;
    if (!json || !json->is_array()) {
        AtomicFile::MoveAside(filePath, clock());
        return;
    }
    // The whole text is remembered, expired entries included. If the loop below drops one, the
    // next Save sees a difference and rewrites the file, even when CancelAll leaves the list
    // empty.
    stored = *read.text;
    const int64_t now = clock();
    for (const Json& entry : *json) {
        if (!entry.is_object()) continue;
        Pending p;
        const auto title = entry.find("title");
        const auto text = entry.find("text");
        if (title == entry.end() || !title->is_string() || text == entry.end() || !text->is_string()) continue;
        p.title = title->get<std::string>();
        p.text = text->get<std::string>();
        const auto due = entry.find("due");
        if (due == entry.end() || !due->is_number_integer()) continue;
        p.dueTime = due->get<int64_t>();
        // An entry due exactly now counts as passed.
        if (p.dueTime > now) pending.push_back(std::move(p));
    }
}

std::string DesktopNotifications::Text(const std::vector<Pending>& list) {
    Json json = Json::array();
    for (const Pending& p : list) json.push_back({{"title", p.title}, {"text", p.text}, {"due", p.dueTime}});
    // The replace handler substitutes invalid UTF-8 in a title or text, where the default one
    // would throw.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool DesktopNotifications::Save() {
    if (filePath.empty()) return true;
    std::string text = Text(pending);
    if (stored == text) return true;
    // Forgotten before the write, so that after a failure the same list is tried again, not taken
    // as already saved.
    stored.reset();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!AtomicFile::Write(filePath, text)) return false;
    stored = std::move(text);
    return true;
}

void DesktopNotifications::Schedule(const std::string& title, const std::string& text, int64_t delaySeconds) {
    pending.push_back({title, text, clock() + delaySeconds});
    Save();
}

void DesktopNotifications::CancelAll() {
    pending.clear();
    Save();
}

}  // namespace engine
