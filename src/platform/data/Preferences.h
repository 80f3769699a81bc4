#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The device's key-value store: integers, floats and strings by key, in one JSON file.
// Values live in memory until Save(), which replaces the file atomically (temporary file,
// flushed, renamed over the old one), and never writes a file larger than the next start reads.
// A damaged file (a value that does not parse, cut short) keeps every value that still reads:
// the original is kept once as "<file>.bad-<time>" and the file is rewritten with what was kept.
// A file that cannot be read at all (not an object, not a regular file, too large) is moved
// aside the same way and the store starts empty. A value of another type than asked for reads
// as the default.
class Preferences {
public:
    // folder: the data folder; the file is folder/preferences.json. An empty folder keeps
    // everything in memory only.
    // verbose: a file moved aside or a failed save is explained in one line on standard error.
    explicit Preferences(std::string folder, bool verbose = false);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    // The same JSON integer, for values that outgrow an int (seconds since 1970 past 2038).
    int64_t GetInt64(const std::string& key, int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetInt64(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    // A text longer than maxStringBytes is not stored (the old value stays).
    void SetString(const std::string& key, const std::string& value);
    static constexpr size_t maxStringBytes = 64 * 1024;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // False when the file could not be written; the values stay in memory.
    bool Save();
    const std::string& FilePath() const { return filePath; }

private:
    void Load();
    void KeepSalvaged(std::vector<std::pair<std::string, nlohmann::json>> entries, const std::vector<std::string>& dropped);
    std::string folder;
    std::string filePath;
    bool verbose = false;
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace engine
