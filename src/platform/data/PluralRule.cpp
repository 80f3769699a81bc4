/*
 * Checks and evaluates the C-like expression that maps a number to a plural form. No tree is
 * built: an Evaluator reads the text afresh for each number, one method for each precedence level,
 * from Conditional down to Primary. Parse makes a trial run with 0, and FormFor repeats the run
 * with the real number. An error clears ok, which is never set again within a run.
 */
#include "platform/data/PluralRule.h"

#include <cctype>

namespace engine {

namespace {

// Recursive descent over the expression, evaluating as it goes; with ok false the result is
// meaningless. Nesting is bounded so that a hostile header cannot exhaust the stack.
class Evaluator {
public:
    Evaluator(std::string_view text_, unsigned long n_) : text(text_), n(n_) {}

    std::optional<unsigned long> Run() {
        const unsigned long value = Conditional();
        Skip();
        // Text left over is an error too: "n != 1;" stops at the semicolon, and "nn" after its
        // first n.
        if (!ok || at != text.size()) return std::nullopt;
        return value;
    }

private:
    static constexpr int maxDepth = 64;

    void Skip() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    bool Take(std::string_view token) {
        Skip();
        // The position never passes the end of the text, so substr cannot throw; near the end it
        // gives a shorter piece that does not match.
        if (text.substr(at, token.size()) != token) return false;
        at += token.size();
        return true;
    }
    bool Peek(std::string_view token) {
        Skip();
        return text.substr(at, token.size()) == token;
    }

    unsigned long Conditional() {
        // Parentheses come back here through Primary, so each pair costs one level: 63 pairs
        // around n pass, 64 fail. The early return skips the decrement, which no longer matters
        // once ok is false.
        if (++depth > maxDepth) ok = false;
        if (!ok) return 0;
        const unsigned long condition = Or();
        unsigned long value = condition;
        if (Take("?")) {
            // Both branches are always read, since reading is what moves the position. For "n == 1
            // ? 0 : n < 5 ? 1 : 2" and n = 3, yes is 0, the nested call gives 1, and 1 is the
            // value.
            const unsigned long yes = Conditional();
            if (!Take(":")) ok = false;
            const unsigned long no = Conditional();
            value = condition ? yes : no;
        }
        --depth;
        return value;
    }
    unsigned long Or() {
        // The bitwise | does not short-circuit, unlike ||, so the right side is consumed even when
        // the left is true. And does the same with &.
        unsigned long value = And();
        while (ok && Take("||")) value = (And() != 0) | (value != 0);
        return value;
    }
    unsigned long And() {
        unsigned long value = Equality();
        while (ok && Take("&&")) value = (Equality() != 0) & (value != 0);
        return value;
    }
    unsigned long Equality() {
        unsigned long value = Relation();
        while (ok) {
            if (Take("==")) value = value == Relation();
            else if (Take("!=")) value = value != Relation();
            else break;
        }
        return value;
    }
    unsigned long Relation() {
        unsigned long value = Sum();
        while (ok) {
            // The two-character signs come first; "<" tried earlier would take half of "<=" and
            // leave "=" where an operand must be.
            if (Take("<=")) value = value <= Sum();
            else if (Take(">=")) value = value >= Sum();
            else if (Take("<")) value = value < Sum();
            else if (Take(">")) value = value > Sum();
            else break;
        }
        return value;
    }
    unsigned long Sum() {
        // Unsigned arithmetic wraps: for n = 0, "n - 1" is the largest unsigned long.
        unsigned long value = Product();
        while (ok) {
            if (Take("+")) value += Product();
            else if (Take("-")) value -= Product();
            else break;
        }
        return value;
    }
    unsigned long Product() {
        unsigned long value = Unary();
        while (ok) {
            // Zero divisors give 0 because even a branch that is not chosen is computed, and the
            // trial run with n = 0 would otherwise divide by zero in "10 / n".
            if (Take("*")) value *= Unary();
            else if (Take("/")) { const unsigned long d = Unary(); value = d ? value / d : 0; }
            else if (Take("%")) { const unsigned long d = Unary(); value = d ? value % d : 0; }
            else break;
        }
        return value;
    }
    unsigned long Unary() {
        if (Peek("!=")) { ok = false; return 0; }
        if (Take("!")) {
            if (++depth > maxDepth) { ok = false; return 0; }
            const unsigned long value = !Unary();
            --depth;
            return value;
        }
        return Primary();
    }
    unsigned long Primary() {
        Skip();
        if (Take("(")) {
            const unsigned long value = Conditional();
            if (!Take(")")) ok = false;
            return value;
        }
        if (Take("n")) return n;
        if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            unsigned long value = 0;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
                // Tested before the next digit is added, so the largest number accepted is
                // 1000000009, which fits 32 bits.
                if (value > 100'000'000) ok = false;
                value = value * 10 + static_cast<unsigned long>(text[at++] - '0');
            }
            return value;
        }
        ok = false;
        return 0;
    }

    std::string_view text;
    unsigned long n;
    size_t at = 0;
    int depth = 0;
    bool ok = true;
};

}  // namespace

std::optional<PluralRule> PluralRule::Parse(std::string_view expression) {
    // One trial is enough: whether a run succeeds depends on the text alone, not on n. An empty
    // expression fails, as Primary finds no operand.
    if (expression.size() > 1000 || !Evaluator(expression, 0).Run()) return std::nullopt;
    return PluralRule(std::string(expression));
}

unsigned long PluralRule::FormFor(unsigned long n) const { return Evaluator(expression, n).Run().value_or(0); }

}  // namespace engine
