#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Which catalogue speaks to this person: the first of their languages that is shipped, in the
// order gettext reads them (LANGUAGE, a list "de_AT:fr"; then LC_ALL, LC_MESSAGES, LANG, the first
// that is set), unless a language is given on the command line. "de_AT.UTF-8@euro" is tried as
// de_AT, then as de; a language shipped only for one region serves the others (pt_PT reads pt_BR).
// A locale of "C" or "POSIX" asks for the program's own English. Browsers write "pt-BR".
class LanguageChoice {
public:
    using Environment = std::function<const char*(const char* name)>;

    // The person's languages, best first, each as "ll" or "ll_RR"; empty for English.
    static std::vector<std::string> Preferred(const std::string& option, const Environment& environment);
    // The first preferred language that one of the shipped ones serves; "" for English.
    static std::string Choose(const std::vector<std::string>& preferred, const std::vector<std::string>& shipped);
    // "de_AT.UTF-8@euro" and "de-at" both give "de_AT"; "" for what is not a language name.
    static std::string Normalise(const std::string& name);
};

}  // namespace engine
