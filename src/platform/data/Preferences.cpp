#include "platform/data/Preferences.h"

#include "platform/data/AtomicFile.h"


#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The float's shortest decimal form, so the file says 0.6 rather than 0.6000000238418579 and
// still reads back as the same float.
double ShortestDouble(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return value;
    double result = value;
    std::from_chars(text, end, result);
    return result;
}

}  // namespace

Preferences::Preferences(std::string folder_, bool verbose_) : folder(std::move(folder_)), verbose(verbose_) {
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
    if (!fs::exists(fs::symlink_status(filePath, ec))) return;

    if (std::optional<std::string> text = AtomicFile::Read(filePath)) {
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            // Only flat numbers and strings are the store's own; anything nested (a hand-edited
            // file, another program's) is dropped rather than carried into every later save.
            for (auto& [key, value] : parsed.items())
                if (value.is_number() || value.is_string()) values[key] = std::move(value);
            return;
        }
    }
    AtomicFile::MoveAside(filePath, std::time(nullptr));
    if (verbose) std::fprintf(stderr, "kivo: '%s' could not be read; kept aside, starting from defaults\n", filePath.c_str());
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const int64_t v = GetInt64(key, int64_t{std::numeric_limits<int>::max()} + 1);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

int64_t Preferences::GetInt64(const std::string& key, int64_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(v) : defaultValue;
    }
    return it->get<int64_t>();
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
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

void Preferences::SetInt64(const std::string& key, int64_t value) {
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
        // Strings that are not valid UTF-8 are written with replacement characters rather than
        // making the whole save fail.
        const std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        const bool written = AtomicFile::Write(filePath, text);
        if (!written && verbose) std::fprintf(stderr, "kivo: could not save '%s'\n", filePath.c_str());
        return written;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
