/*
 * Reads, ranks and writes the chilling game's score table as two JSON strings in the preferences.
 * Read parses both strings into a prefix that can be relied on and makes the names match the
 * scores in number, which Insert needs because it uses one index for both lists. Names pass
 * through StoredName on the way in and on the way out, so the same cleaning and length limit hold
 * in both directions.
 */
#include "minigames/ChillingScoreTable.h"

#include <cstdint>
#include <limits>

#include "minigames/ChillingScoresController.h"
#include "platform/data/Json.h"
#include "platform/data/Preferences.h"
#include "platform/data/Utf8Text.h"

namespace kivo {

std::vector<int> ChillingScoreTable::ParseScores(const std::string& json) {
    std::vector<int> out;
    const std::optional<engine::Json> value = engine::JsonRead(json);
    if (!value || !value->is_array()) return out;
    for (const engine::Json& entry : *value) {
        // Stops at the first bad entry instead of skipping it, so ranks stay contiguous: [30, 20,
        // 25, 10] gives 30 and 20, because 25 breaks the falling order.
        if (static_cast<int>(out.size()) == maxEntries || !entry.is_number_integer()) break;
        // Signed and unsigned JSON integers alike, as long as they fit.
        const bool fits = entry.is_number_unsigned()
                              ? entry.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : entry.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    entry.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) break;
        const int score = static_cast<int>(entry.get<std::int64_t>());
        // Equal neighbours pass, since ties are legal in the table.
        if (!out.empty() && score > out.back()) break;
        out.push_back(score);
    }
    return out;
}

std::vector<std::string> ChillingScoreTable::ParseNames(const std::string& json) {
    std::vector<std::string> out;
    const std::optional<engine::Json> value = engine::JsonRead(json);
    if (!value || !value->is_array()) return out;
    for (const engine::Json& entry : *value) {
        if (!entry.is_string()) break;
        out.push_back(StoredName(entry.get_ref<const std::string&>()));
    }
    return out;
}

std::string ChillingScoreTable::ScoresJson(const std::vector<int>& scores) {
    return engine::JsonWrite(engine::Json(scores));
}

std::string ChillingScoreTable::NamesJson(const std::vector<std::string>& names) {
    engine::Json list = engine::Json::array();
    for (const std::string& name : names) list.push_back(StoredName(name));
    return engine::JsonWrite(list);
}

std::string ChillingScoreTable::StoredName(const std::string& name) {
    // Cleans first and cuts second, so the limit counts characters of the cleaned text.
    return engine::Utf8Text::CutToCharacters(engine::Utf8Text::Clean(name),
                                             ChillingScoresController::nameCharacterLimit);
}

ChillingScoreTable ChillingScoreTable::Read(const engine::Preferences& prefs) {
    ChillingScoreTable table;
    table.scores = ParseScores(prefs.GetString(ChillingScoresController::kChillingScores, "[]"));
    table.names = ParseNames(prefs.GetString(ChillingScoresController::kChillingNames, "[]"));
    // Pads missing names with "" and drops surplus ones: three scores and one name give two empty
    // names.
    table.names.resize(table.scores.size());
    return table;
}

void ChillingScoreTable::Write(engine::Preferences& prefs) const {
    prefs.SetString(ChillingScoresController::kChillingScores, ScoresJson(scores));
    prefs.SetString(ChillingScoresController::kChillingNames, NamesJson(names));
}

int ChillingScoreTable::Insert(int score) {
    for (int i = 0; i < maxEntries; ++i) {
        // The strict comparison puts a tie behind the older entry: 40 into {50, 40} lands at index
        // 2, while 45 lands at index 1.
        if (i >= static_cast<int>(scores.size()) || scores[i] < score) {
            scores.insert(scores.begin() + i, score);
            names.insert(names.begin() + i, "");
            if (static_cast<int>(scores.size()) > maxEntries) scores.erase(scores.begin() + maxEntries);
            if (static_cast<int>(names.size()) > maxEntries) names.erase(names.begin() + maxEntries);
            return i;
        }
    }
    return -1;
}

}  // namespace kivo
