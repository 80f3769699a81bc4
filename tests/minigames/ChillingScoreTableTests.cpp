/*
 * Checks the score table apart from any scene: inserting a score, reading the two stored arrays
 * and writing them back. Scores and names are parallel lists, so a row exists only if both have an
 * entry at its index, and the tests keep checking that their lengths agree. Scores run from high
 * to low and stop at ten. Reading has to turn whatever text is stored into a table that keeps
 * these rules.
 */
#include <gtest/gtest.h>

#include <climits>

#include "minigames/ChillingScoreTable.h"
#include "minigames/ChillingScoresController.h"
#include "platform/data/Preferences.h"

using namespace kivo;

// Insert returns the index of the new row, or -1 if it would land behind the tenth. Because a new
// score goes after its equals, a 5 put into 10 down to 1 gets index 6, and the final 1 drops off.
TEST(ChillingScoreTable, InsertsAfterEqualScoresAndKeepsTen) {
    const std::vector<int> ten4(10, 4);
    const std::vector<int> tenDown{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    const struct {
        const char* what;
        std::vector<int> before;
        int score;
        int rank;
        std::vector<int> after;
    } cases[] = {
        {"0 into an empty table", {}, 0, 0, {0}},
        {"0 into a short table goes last", {5, 3}, 0, 2, {5, 3, 0}},
        {"equal scores: after them", {5, 3, 3}, 3, 3, {5, 3, 3, 3}},
        {"best of all", {5, 3}, 9, 0, {9, 5, 3}},
        {"ten equal scores refuse another", ten4, 4, -1, ten4},
        {"0 into a full table", ten4, 0, -1, ten4},
        {"the tenth place drops off", tenDown, 5, 6, {10, 9, 8, 7, 6, 5, 5, 4, 3, 2}},
        {"into the tenth place", tenDown, 2, 9, {10, 9, 8, 7, 6, 5, 4, 3, 2, 2}},
    };
    for (const auto& c : cases) {
        ChillingScoreTable table;
        table.scores = c.before;
        // Gives each old row a name of its own, a, b, c and so on, so the empty name expected at
        // the new rank cannot be one that was there before.
        for (size_t i = 0; i < c.before.size(); ++i) table.names.push_back(std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(table.Insert(c.score), c.rank) << c.what;
        EXPECT_EQ(table.scores, c.after) << c.what;
        ASSERT_EQ(table.names.size(), table.scores.size()) << c.what;
        // A rank of -1 is no index, so refused scores skip the name check.
        if (c.rank >= 0) {
            EXPECT_EQ(table.names[c.rank], "") << c.what;
        }
    }
}

// Scores are kept up to the first entry that is no whole number, does not fit an int or is higher
// than the one before: [5,7,2] keeps only 5. Names are kept up to the first entry that is no text,
// then filled with empty ones or cut to the number of scores. Names never shorten the scores.
TEST(ChillingScoreTable, DamagedStoredArraysReadAsTheirLongestConsistentPrefix) {
    const struct {
        const char* scores;
        const char* names;
        std::vector<int> wantScores;
        std::vector<std::string> wantNames;
    } cases[] = {
        {"[12,7,5]", R"(["Mia","Olli","Zo\u00eb"])", {12, 7, 5}, {"Mia", "Olli", "Zoë"}},
        {"not json", "[]", {}, {}},
        {"{\"a\":1}", "[\"x\"]", {}, {}},
        {"\"[3,2]\"", "[]", {}, {}},
        {"[3,\"x\",1]", "[\"a\",\"b\",\"c\"]", {3}, {"a"}},
        {"[5,7,2]", "[\"a\",\"b\",\"c\"]", {5}, {"a"}},
        {"[1.5,1]", "[]", {}, {}},
        {"[9999999999,1]", "[]", {}, {}},
        {"[-2147483648]", "[\"low\"]", {INT_MIN}, {"low"}},
        {"[3,2,1]", "[\"a\"]", {3, 2, 1}, {"a", "", ""}},
        {"[3,2,1]", "[1,\"b\",\"c\"]", {3, 2, 1}, {"", "", ""}},
        {"[3,2,1]", "[\"a\",null,\"c\"]", {3, 2, 1}, {"a", "", ""}},
        {"[3]", "[\"a\",\"b\",\"c\"]", {3}, {"a"}},
        {"[3,2,1]", "{}", {3, 2, 1}, {"", "", ""}},
        {"[12,11,10,9,8,7,6,5,4,3,2,1]", "[]", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3}, std::vector<std::string>(10)},
    };
    for (const auto& c : cases) {
        engine::Preferences prefs("");
        prefs.SetString(ChillingScoresController::kChillingScores, c.scores);
        prefs.SetString(ChillingScoresController::kChillingNames, c.names);
        const ChillingScoreTable table = ChillingScoreTable::Read(prefs);
        EXPECT_EQ(table.scores, c.wantScores) << c.scores << " " << c.names;
        EXPECT_EQ(table.names, c.wantNames) << c.scores << " " << c.names;
    }
    engine::Preferences wrongType("");
    // The key exists but holds an int, so the read has to give an empty table and not fail on the
    // type.
    wrongType.SetInt(ChillingScoresController::kChillingScores, 5);
    EXPECT_TRUE(ChillingScoreTable::Read(wrongType).scores.empty()) << "a number where text belongs";
}

TEST(ChillingScoreTable, WritesBothArraysWithoutSpaces) {
    engine::Preferences prefs("");
    ChillingScoreTable table;
    table.scores = {12, 7, 5};
    table.names = {"Mia", "", "Zoë"};
    table.Write(prefs);
    EXPECT_EQ(prefs.GetString(ChillingScoresController::kChillingScores), "[12,7,5]");
    EXPECT_EQ(prefs.GetString(ChillingScoresController::kChillingNames), "[\"Mia\",\"\",\"Zoë\"]");
    // The byte 0xFF never occurs in UTF-8. The space after it also ends the hex escape, which
    // would otherwise take in the b of "byte".
    table.names[1] = "bad \xff byte";
    table.Write(prefs);
    // Checks the number of names, not the text of the broken one: the whole array must still be
    // readable, so one bad name does not cost the others.
    EXPECT_EQ(ChillingScoreTable::Read(prefs).names.size(), 3u) << "a broken name is written, not refused";
}
