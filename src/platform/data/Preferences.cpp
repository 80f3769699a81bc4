#include "platform/data/Preferences.h"

#include "platform/data/AtomicFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string_view>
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

// What could be read of a damaged file: the entries of a flat object, one by one.
struct Salvage {
    bool isObject = false;  // it began as an object; otherwise nothing was tried
    std::vector<std::pair<std::string, nlohmann::json>> entries;
    std::vector<std::string> dropped;  // the names of values that did not read
};

size_t SkipSpace(std::string_view text, size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

// One past the closing quote of the string that opens at i; npos when it never closes.
size_t StringEnd(std::string_view text, size_t i) {
    for (size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] == '\\') ++j;
        else if (text[j] == '"') return j + 1;
    }
    return std::string_view::npos;
}

// One past the value that starts at i: a string, a nested array or object (counted, not parsed,
// however deep), or a bare word; npos when it runs off the end.
size_t ValueEnd(std::string_view text, size_t i) {
    if (text[i] == '"') return StringEnd(text, i);
    if (text[i] == '[' || text[i] == '{') {
        size_t depth = 0;
        for (size_t j = i; j < text.size(); ++j) {
            const char c = text[j];
            if (c == '"') {
                j = StringEnd(text, j);
                if (j == std::string_view::npos) return j;
                --j;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return j + 1;
            }
        }
        return std::string_view::npos;
    }
    size_t j = i;
    while (j < text.size() && text[j] != ',' && text[j] != '}' && SkipSpace(text, j) == j) ++j;
    return j == i ? std::string_view::npos : j;
}

// Reads a flat object entry by entry, so that one value that does not parse (1e400, NaN, a lone
// surrogate, a stray byte) costs only itself. Stops where the structure itself is lost.
Salvage SalvageObject(std::string_view text) {
    Salvage s;
    size_t i = SkipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return s;
    s.isObject = true;
    for (i = SkipSpace(text, i + 1); i < text.size() && text[i] == '"';) {
        const size_t keyEnd = StringEnd(text, i);
        if (keyEnd == std::string_view::npos) break;
        const nlohmann::json key = nlohmann::json::parse(text.substr(i, keyEnd - i), nullptr, false);
        const std::string name = key.is_string() ? key.get<std::string>() : "(an unreadable name)";
        i = SkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') break;
        i = SkipSpace(text, i + 1);
        const size_t valueEnd = i < text.size() ? ValueEnd(text, i) : std::string_view::npos;
        // A value is believed only when the entry is closed: a file cut short may end mid-number.
        const size_t next = valueEnd == std::string_view::npos ? valueEnd : SkipSpace(text, valueEnd);
        if (next == std::string_view::npos || next >= text.size() || (text[next] != ',' && text[next] != '}')) {
            s.dropped.push_back(name);
            break;
        }
        nlohmann::json value = nlohmann::json::parse(text.substr(i, valueEnd - i), nullptr, false);
        const bool readable = key.is_string() && !value.is_discarded() &&
                              !(value.is_number_float() && !std::isfinite(value.get<double>()));
        if (!readable) s.dropped.push_back(name);
        else if (value.is_number() || value.is_string()) s.entries.emplace_back(name, std::move(value));
        if (text[next] == '}') break;
        i = SkipSpace(text, next + 1);
    }
    return s;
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

    const std::optional<std::string> text = AtomicFile::Read(filePath);
    if (text) {
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            // Only flat numbers and strings are the store's own; anything nested (a hand-edited
            // file, another program's) is dropped rather than carried into every later save.
            for (auto& [key, value] : parsed.items())
                if (value.is_number() || value.is_string()) values[key] = std::move(value);
            return;
        }
        Salvage salvage = SalvageObject(*text);
        if (salvage.isObject) {
            KeepSalvaged(std::move(salvage.entries), salvage.dropped);
            return;
        }
    }
    AtomicFile::MoveAside(filePath, std::time(nullptr));
    if (verbose) std::fprintf(stderr, "kivo: '%s' could not be read; kept aside, starting from defaults\n", filePath.c_str());
}

void Preferences::KeepSalvaged(std::vector<std::pair<std::string, nlohmann::json>> entries,
                               const std::vector<std::string>& dropped) {
    for (auto& [key, value] : entries) values[key] = std::move(value);
    if (verbose)
        for (const std::string& key : dropped)
            std::fprintf(stderr, "kivo: '%s': the value of \"%s\" could not be read; dropped\n", filePath.c_str(),
                         key.c_str());
    // The original once, for a parent or a bug report; the file itself is mended at once, so the
    // next start finds it whole and keeps nothing more aside. Should the mending fail, the
    // original stays where it is and the copy goes, to be tried again at the next start.
    const std::string aside = AtomicFile::KeepAside(filePath, std::time(nullptr));
    if (aside.empty()) return;
    if (!Save()) {
        std::error_code ec;
        fs::remove(aside, ec);
        return;
    }
    if (verbose)
        std::fprintf(stderr, "kivo: '%s' was damaged; kept %zu values, the original aside as '%s'\n", filePath.c_str(),
                     entries.size(), aside.c_str());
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
    if (value.size() > maxStringBytes) {
        if (verbose)
            std::fprintf(stderr, "kivo: \"%s\" not stored: %zu bytes is more than a stored text may hold\n", key.c_str(),
                         value.size());
        return;
    }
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
        std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (text.size() > AtomicFile::maxReadBytes)
            text = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        // Never write what the next start would refuse to read: the last good file stays.
        if (text.size() > AtomicFile::maxReadBytes) {
            if (verbose)
                std::fprintf(stderr, "kivo: not saving '%s': %zu bytes is more than can be read back\n",
                             filePath.c_str(), text.size());
            return false;
        }
        const bool written = AtomicFile::Write(filePath, text);
        if (!written && verbose) std::fprintf(stderr, "kivo: could not save '%s'\n", filePath.c_str());
        return written;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
