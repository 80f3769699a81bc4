#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A catalogue's rule for which plural form a count takes: the C expression of n from its
// Plural-Forms header ("n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2").
// Only what such rules use is understood: numbers, n, parentheses, ! * / % + - < > <= >= == !=
// && || and ?:. A rule that does not parse is refused rather than guessed at.
class PluralRule {
public:
    // The rule of languages without a header: one form for 1, the other for the rest.
    PluralRule() : PluralRule("n != 1") {}
    static std::optional<PluralRule> Parse(std::string_view expression);

    // The form's index; division by zero counts as 0.
    unsigned long FormFor(unsigned long n) const;

private:
    explicit PluralRule(std::string expression_) : expression(std::move(expression_)) {}
    std::string expression;
};

}  // namespace engine
