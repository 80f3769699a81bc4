#pragma once
#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace kivo {

// The chilling game's ten-place table as the preference store keeps it: two JSON arrays written
// without spaces, the scores best first and the names index by index with them.
//
// The stored values can be edited or damaged on the device. A value that is not a JSON array of
// the right kind, or arrays of different lengths, read as the longest consistent prefix: scores
// as long as each is a 32-bit integer no greater than the one before (ten at most), names as long
// as each is a string, and "" for a score whose name is missing. Saving writes that table whole,
// so a damaged store is mended by the next save.
struct ChillingScoreTable {
    static constexpr int maxEntries = 10;

    std::vector<int> scores;
    std::vector<std::string> names;  // as long as scores

    static ChillingScoreTable Read(const engine::Preferences& prefs);
    // Both arrays, as JSON text; the store is not saved here.
    void Write(engine::Preferences& prefs) const;

    // Puts the score after every entry at least as good, with an empty name, and drops what
    // falls below the tenth place. The rank it took, or -1 when ten better or equal entries
    // leave it out.
    int Insert(int score);

    static std::vector<int> ParseScores(const std::string& json);
    static std::vector<std::string> ParseNames(const std::string& json);
    static std::string ScoresJson(const std::vector<int>& scores);
    static std::string NamesJson(const std::vector<std::string>& names);
    static std::string StoredName(const std::string& name);
};

}  // namespace kivo
