/*
 * Holds settings as one JSON object in memory and writes them to preferences.json when Save is
 * called. The constructor loads the file, and an exception on the way leaves an empty object.
 * Getters return the caller's default when a key is missing or holds another type. Setters and
 * deletes touch memory only, so a change that no Save follows is gone at the next start.
 */
#include "platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The float's shortest decimal form, so the file says 0.6 rather than 0.6000000238418579 and
// still reads back as the same float.
double ShortestDouble(float value) {
    char text[32];
    // Given a float, to_chars writes the fewest digits that read back as that float. Parsing them
    // as a double then gives the double nearest to that short text, which the JSON writer prints
    // just as briefly.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return value;
    double result = value;
    std::from_chars(text, end, result);
    return result;
}

bool WriteAll(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Flush before sync, since fsync does not see stdio's buffer. Each step runs whatever failed
    // before it, so the file is closed in any case.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

void SyncFolder(const std::string& folder) {
    // A rename changes the folder, not the file, so the folder needs a sync of its own for the new
    // name to last through a power cut. Failure is ignored because the new file is already in
    // place.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Preferences::Preferences(std::string folder_) : folder(std::move(folder_)) {
    if (!folder.empty()) filePath = (fs::path(folder) / "preferences.json").string();
    try {
        Load();
    } catch (...) {
        values = nlohmann::json::object();
    }
}

void Preferences::Load() {
    values = nlohmann::json::object();
    if (filePath.empty()) return;
    std::error_code ec;
    // symlink_status does not follow links, so a link to nowhere counts as present and is moved
    // aside below like a broken file.
    if (!fs::exists(fs::symlink_status(filePath, ec))) return;

    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (in && !in.bad()) {
        // The last argument turns parse exceptions off; bad text gives a discarded value instead.
        // Valid JSON that is not an object, such as a list, is refused too, because the other
        // methods look values up by key.
        nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            values = std::move(parsed);
            return;
        }
    }
    in.close();

    // Keep the broken file for a bug report instead of overwriting it on the next save.
    const std::string base = filePath + ".bad-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    // Looks for a free name: the stamp alone, then the stamp with -1, -2 and so on, with a bound
    // so that the loop ends.
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)) && n < 1000; ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(filePath, aside, ec);
    if (ec) fs::remove(filePath, ec);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind gets its own range check. 3000000000 is above the largest 32-bit int and gives the
    // default rather than a wrapped number.
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v)
                                                                           : defaultValue;
    }
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
    // Whole numbers do not count: a key written by SetInt gives the default here.
    if (it == values.end() || !it->is_number_float()) return defaultValue;
    return static_cast<float>(it->get<double>());
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    values[key] = ShortestDouble(value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

bool Preferences::HasKey(const std::string& key) const {
    return values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    values.erase(key);
}

void Preferences::DeleteAll() {
    values = nlohmann::json::object();
}

bool Preferences::Save() {
    if (filePath.empty()) return true;
    try {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // Strings that are not valid UTF-8 are written with replacement characters rather than
        // making the whole save fail.
        const std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        const std::string temp = filePath + ".tmp";
        // The old file stays untouched until the rename, so a failure up to there costs only the
        // temporary file.
        if (!WriteAll(temp, text)) {
            fs::remove(temp, ec);
            return false;
        }
        if (std::rename(temp.c_str(), filePath.c_str()) != 0) {
            fs::remove(temp, ec);
            return false;
        }
        SyncFolder(folder);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
