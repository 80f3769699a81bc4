/*
 * Parses the C-like plural expressions found in catalogue headers and checks which form they give
 * for chosen numbers. Each good rule is parsed once and then evaluated for several values of n,
 * while the malformed ones must yield no rule at all.
 */
#include "platform/data/PluralRule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::PluralRule;

TEST(PluralRule, TheExpressionsCataloguesUse) {
    // Comparisons count as 0 or 1, so "n != 1" directly gives a form number. Dividing by zero, or
    // taking a remainder by it, must give 0 instead of stopping the program.
    const struct { const char* rule; std::vector<std::pair<unsigned long, unsigned long>> forms; } table[] = {
        {"n != 1", {{0, 1}, {1, 0}, {2, 1}}},
        {"(n > 1)", {{0, 0}, {1, 0}, {2, 1}}},
        {"0", {{0, 0}, {7, 0}}},
        {"n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2",
         {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {5, 2}}},
        {"n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5",
         {{0, 0}, {1, 1}, {2, 2}, {7, 3}, {55, 4}, {101, 5}}},
        {"!(n == 1)", {{1, 0}, {2, 1}}},
        {"n / 0 + n % 0", {{5, 0}}},
        {"n*2-1 <= 3", {{1, 1}, {2, 1}, {3, 0}}},
    };
    for (const auto& row : table) {
        const std::optional<PluralRule> rule = PluralRule::Parse(row.rule);
        ASSERT_TRUE(rule) << row.rule;
        for (auto [n, form] : row.forms) EXPECT_EQ(rule->FormFor(n), form) << row.rule << " n=" << n;
    }
    // Thousands of open brackets or '!' signs must be refused without exhausting the stack, and a
    // number too big for 64 bits without wrapping round.
    const std::string deep(5000, '(');
    for (const std::string& bad : {std::string(""), std::string("n +"), std::string("n ? 1"), std::string("(n"),
                                   std::string("n)"), std::string("x"), std::string("n != "), std::string("n = 1"),
                                   std::string("99999999999999999999"), deep + "n", std::string(2000, '!') + "n"})
        EXPECT_FALSE(PluralRule::Parse(bad)) << bad.substr(0, 40);
}
