#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The device's key-value store: integers, floats and strings by key, in one JSON file.
// Values live in memory until Save(), which replaces the file atomically (temporary file,
// flushed, renamed over the old one), and never writes a file larger than the next start reads.
// A damaged file (a value that does not parse, a stray byte, cut short) keeps every entry that
// still reads whole, before and after the damage: the original is kept once as
// "<file>.bad-<time>" and the file is rewritten with what was kept. A file that holds nothing of
// the store's (not an object, not a regular file, too large) is moved aside the same way and the
// store starts empty. A file that could not be read at all (no descriptors left, no permission,
// an I/O error) is no damaged file: it stays as it is, and the store runs on in memory, never
// writing over it. A count reads as the count it means; a value of another type reads as the
// default.
class Preferences {
public:
    // folder: the data folder; the file is folder/preferences.json. An empty folder keeps
    // everything in memory only.
    // verbose: a file moved aside or a failed save is explained in one line on standard error.
    explicit Preferences(std::string folder, bool verbose = false);

    // An integer, an integral float (5.0) or a text of digits ("41"), held at the ends of an
    // int's range rather than wrapping.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // The same JSON integer, for values that outgrow an int (seconds since 1970 past 2038).
    int64_t GetInt64(const std::string& key, int64_t defaultValue = 0) const;
    // Any finite number, an integer too (a 0 written by another program).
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
    // False when the file could not be written; the values stay in memory. A save that would
    // pass what the next start reads first drops the values that are not the program's own
    // (neither declared nor set in this run), keeping the file as it was aside once.
    bool Save();
    const std::string& FilePath() const { return filePath; }
    // The keys the program keeps here; others (another program's, a hand-edited file's) are
    // what a save that would not fit gives up.
    void DeclareOwnKeys(std::vector<std::string> keys);
    // Set when the file was there but could not be read: nothing is written over it this run.
    bool KeptInMemory() const { return !readFailure.empty(); }
    const std::string& ReadFailure() const { return readFailure; }

private:
    void Load();
    void KeepSalvaged(std::vector<std::pair<std::string, nlohmann::json>> entries, const std::vector<std::string>& dropped);
    bool DropForeignValues();
    std::string folder;
    std::set<std::string, std::less<>> ownKeys;
    std::string readFailure;
    bool foreignKeptAside = false;
    std::string filePath;
    bool verbose = false;
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace engine
