#include "platform/data/Preferences.h"

#include "platform/data/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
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
    bool isObject = false;  // it began as an object
    std::vector<std::pair<std::string, nlohmann::json>> entries;
    std::vector<std::string> dropped;  // the names of values that did not read
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(std::string_view text, size_t i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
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

// One past a nested array or object (counted, not parsed, however deep); npos when it runs off
// the end or past `budget`, the characters left to spend on nested values (so that a file of
// nothing but unclosed brackets costs a bounded time).
size_t NestedEnd(std::string_view text, size_t i, size_t& budget) {
    size_t depth = 0;
    for (size_t j = i; j < text.size(); ++j) {
        if (budget == 0) return std::string_view::npos;
        --budget;
        const char c = text[j];
        if (c == '"') {
            const size_t end = StringEnd(text, j);
            if (end == std::string_view::npos) return end;
            budget -= std::min(budget, end - j);
            j = end - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return j + 1;
        }
    }
    return std::string_view::npos;
}

// One past a bare value: the characters a number may hold, or a word (true, NaN); so that a
// stray byte right after a number is not taken into it.
size_t BareEnd(std::string_view text, size_t i) {
    auto numeric = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; };
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    size_t j = i;
    if (numeric(text[i]) && !(text[i] == 'e' || text[i] == 'E'))
        while (j < text.size() && numeric(text[j])) ++j;
    else
        while (j < text.size() && letter(text[j])) ++j;
    return j == i ? std::string_view::npos : j;
}

// The next quote at or after i: where an entry may begin. A quote that a stray backslash
// escapes may begin one too; only a whole entry after it is believed.
size_t NextQuote(std::string_view text, size_t i) {
    return i < text.size() ? text.find('"', i) : std::string_view::npos;
}

// A name and its colon at i: what the next entry looks like.
bool EntryStartsAt(std::string_view text, size_t i) {
    if (i >= text.size() || text[i] != '"') return false;
    const size_t keyEnd = StringEnd(text, i);
    if (keyEnd == std::string_view::npos) return false;
    const size_t colon = SkipSpace(text, keyEnd);
    return colon < text.size() && text[colon] == ':';
}

// Where reading goes on after the value at v..valueEnd, or npos when the entry is not closed and
// so not believed. Closed by a comma or the closing brace; or, where one byte hit the separator,
// by what still shows that the value ended there: a line break before the next entry (though a
// number must not run straight into the store's own line break: it may have taken a digit in
// the comma's place), one stray byte between a string and its comma, or, in a file the store
// wrote, one stray byte in place of the closing brace or of its line. A stray byte between a
// number and its comma may as well be its last digit changed: not believed.
size_t EntryClosedAt(std::string_view text, size_t v, size_t valueEnd, bool pretty) {
    const bool isString = text[v] == '"';
    std::string_view junk;  // what is neither space nor the stop
    size_t junkLength = 0;
    bool sawBreak = false;
    for (size_t j = valueEnd; j < text.size() && j < valueEnd + 64; ++j) {
        const char c = text[j];
        if (c == ',' || c == '}') {
            const bool closed = junkLength == 0 || (junkLength == 1 && isString && junk[0] != '"') ||
                                (junkLength == 1 && c == '}' && pretty);
            return closed ? j + 1 : std::string_view::npos;
        }
        if (c == '\n' || c == '\r') {
            sawBreak = true;
            const size_t k = SkipSpace(text, j);
            const bool moreThanOneBreak = text.substr(j + 1, k - j - 1).find_first_of("\n\r") != std::string_view::npos;
            if (EntryStartsAt(text, k)) return isString || j > valueEnd || moreThanOneBreak ? k : std::string_view::npos;
            continue;
        }
        if (IsSpace(c)) continue;
        if (junkLength++ == 0) junk = text.substr(j, 1);
    }
    // The last entry, its line ended, and the closing brace hit or cut off.
    const bool atEnd = text.size() - valueEnd < 64;
    return atEnd && pretty && sawBreak && junkLength <= 1 ? text.size() : std::string_view::npos;
}

// Reads a flat object entry by entry, so that damage costs only the entry it hits: an entry is
// believed only when it is closed (a file cut short may end mid-number), and after damage the
// reading picks up again at the next entry that reads whole.
Salvage SalvageObject(std::string_view text) {
    Salvage s;
    size_t at = SkipSpace(text, 0);
    s.isObject = at < text.size() && text[at] == '{';
    size_t nestedBudget = 4 * text.size();
    // Written by the store itself: one entry a line, the closing brace on a line of its own.
    const bool pretty = text.substr(at, 2) == "{\n";
    while ((at = NextQuote(text, at)) != std::string_view::npos) {
        const size_t start = at;
        at = start + 1;  // where to look again when nothing reads here
        const size_t keyEnd = StringEnd(text, start);
        if (keyEnd == std::string_view::npos) break;
        const size_t colon = SkipSpace(text, keyEnd);
        if (colon >= text.size() || text[colon] != ':') continue;
        const nlohmann::json key = nlohmann::json::parse(text.substr(start, keyEnd - start), nullptr, false);
        const std::string name = key.is_string() ? key.get<std::string>() : "(an unreadable name)";
        const size_t v = SkipSpace(text, colon + 1);
        size_t valueEnd = std::string_view::npos;
        const bool nested = v < text.size() && (text[v] == '[' || text[v] == '{');
        if (v < text.size()) {
            if (text[v] == '"') valueEnd = StringEnd(text, v);
            else if (!nested) valueEnd = BareEnd(text, v);
            else valueEnd = NestedEnd(text, v, nestedBudget);
        }
        const size_t next = valueEnd == std::string_view::npos ? valueEnd : EntryClosedAt(text, v, valueEnd, pretty);
        if (next == std::string_view::npos) {
            // Looked for again just past this name: what seemed its value may hold the next entry.
            s.dropped.push_back(name);
            continue;
        }
        nlohmann::json value = nlohmann::json::parse(text.substr(v, valueEnd - v), nullptr, false);
        const bool readable = key.is_string() && !value.is_discarded() &&
                              !(value.is_number_float() && !std::isfinite(value.get<double>()));
        if (!readable) {
            s.dropped.push_back(name);
            continue;  // what seemed its value may hold the next entries
        }
        if (value.is_number() || value.is_string()) s.entries.emplace_back(name, std::move(value));
        at = next;
    }
    return s;
}

// A byte-order mark some editors put first is no part of the text.
std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

// A stored number or digit text as the int it means, held at the ends of the range; nothing for
// a fraction, a text of anything but digits, or another type.
std::optional<int> CountFrom(const nlohmann::json& value) {
    constexpr int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    auto held = [&](long double v) { return static_cast<int>(std::clamp<long double>(v, lowest, highest)); };
    if (value.is_number_unsigned()) return held(static_cast<long double>(value.get<uint64_t>()));
    if (value.is_number_integer()) return held(static_cast<long double>(value.get<int64_t>()));
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (!std::isfinite(v) || v != std::trunc(v)) return std::nullopt;
        return held(v);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits || text.size() > digits + 400) return std::nullopt;
    for (size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return held(std::strtold(text.c_str(), nullptr));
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
    const AtomicFile::ReadResult read = AtomicFile::ReadWhole(filePath);
    if (read.problem == AtomicFile::ReadProblem::Missing) return;
    if (read.problem == AtomicFile::ReadProblem::Failed) {
        // Nothing is known of what it holds: it stays as it is, and nothing is written over it.
        readFailure = std::strerror(read.error);
        if (verbose)
            std::fprintf(stderr, "kivo: '%s' could not be read (%s); it is left as it is, and this run keeps its values in memory\n",
                         filePath.c_str(), readFailure.c_str());
        return;
    }
    if (read.text) {
        const std::string_view text = WithoutByteOrderMark(*read.text);
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            // Only flat numbers and strings are the store's own; anything nested (a hand-edited
            // file, another program's) is dropped rather than carried into every later save.
            for (auto& [key, value] : parsed.items())
                if (value.is_number() || value.is_string()) values[key] = std::move(value);
            return;
        }
        if (parsed.is_discarded()) {
            Salvage salvage = SalvageObject(text);
            if (salvage.isObject || !salvage.entries.empty()) {
                KeepSalvaged(std::move(salvage.entries), salvage.dropped);
                return;
            }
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
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    return CountFrom(*it).value_or(defaultValue);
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
    if (it == values.end() || !it->is_number()) return defaultValue;
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(v);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) {
    ownKeys.insert(key);
    values[key] = value;
}

void Preferences::SetInt64(const std::string& key, int64_t value) {
    ownKeys.insert(key);
    values[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    ownKeys.insert(key);
    values[key] = ShortestDouble(value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    if (value.size() > maxStringBytes) {
        if (verbose)
            std::fprintf(stderr, "kivo: \"%s\" not stored: %zu bytes is more than a stored text may hold\n", key.c_str(),
                         value.size());
        return;
    }
    ownKeys.insert(key);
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

void Preferences::DeclareOwnKeys(std::vector<std::string> keys) {
    for (std::string& key : keys) ownKeys.insert(std::move(key));
}

// Gives up what is not the program's own, once, keeping the file as it was aside first. True
// when anything went.
bool Preferences::DropForeignValues() {
    if (foreignKeptAside) return false;
    std::vector<std::string> foreign;
    for (const auto& [key, value] : values.items())
        if (!ownKeys.contains(key)) foreign.push_back(key);
    if (foreign.empty()) return false;
    std::error_code ec;
    const std::string aside = std::filesystem::exists(filePath, ec) ? AtomicFile::KeepAside(filePath, std::time(nullptr)) : "";
    foreignKeptAside = true;
    for (const std::string& key : foreign) values.erase(key);
    if (verbose)
        std::fprintf(stderr, "kivo: '%s' would not fit with %zu values that are not KIVO's; they are left out%s%s\n",
                     filePath.c_str(), foreign.size(), aside.empty() ? "" : ", the file as it was kept as ",
                     aside.c_str());
    return true;
}

bool Preferences::Save() {
    if (filePath.empty()) return true;
    if (KeptInMemory()) {
        if (verbose) std::fprintf(stderr, "kivo: not saving '%s': it could not be read at the start\n", filePath.c_str());
        return false;
    }
    try {
        // Strings that are not valid UTF-8 are written with replacement characters rather than
        // making the whole save fail.
        auto dump = [&](int indent) {
            return values.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        };
        std::string text = dump(2);
        if (text.size() > AtomicFile::maxReadBytes) text = dump(-1);
        if (text.size() > AtomicFile::maxReadBytes && DropForeignValues()) {
            text = dump(2);
            if (text.size() > AtomicFile::maxReadBytes) text = dump(-1);
        }
        // Never write what the next start would refuse to read: the last good file stays.
        if (text.size() > AtomicFile::maxReadBytes) {
            if (verbose)
                std::fprintf(stderr, "kivo: not saving '%s': %zu bytes is more than can be read back\n",
                             filePath.c_str(), text.size());
            return false;
        }
        const bool written = AtomicFile::Write(filePath, text);
        if (!written && verbose)
            std::fprintf(stderr, "kivo: could not save '%s' (%s); the file stays as it was\n", filePath.c_str(),
                         std::strerror(errno));
        return written;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
