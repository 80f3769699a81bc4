/*
 * Checks how a user's language is picked from locale settings and an optional command-line choice.
 * Each table row supplies a small environment as a map. A helper passes it through Preferred, then
 * gives the result and the list of shipped languages to Choose. An empty result means English, the
 * program's own texts. A second table checks the name normalisation by itself.
 */
#include "platform/data/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>

using engine::LanguageChoice;

namespace {

// English is not listed, so a request for it has to come out as the empty string. Portuguese is
// there only as pt_BR, which is why the rows for pt and pt_PT expect that variant.
const std::vector<std::string> shipped = {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "tr"};

std::string Chosen(const std::map<std::string, std::string>& environment, const std::string& option = "") {
    // A missing variable gives null while one set to nothing gives "", so the row with an empty
    // LC_ALL really tests set-but-empty. The returned pointer points into the map's own string, so
    // the map must outlive the call.
    auto lookup = [&](const char* name) -> const char* {
        const auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    };
    return LanguageChoice::Choose(LanguageChoice::Preferred(option, lookup), shipped);
}

}  // namespace

TEST(LanguageChoice, ThePersonsOwnSettingsInGettextsOrder) {
    const struct {
        std::map<std::string, std::string> environment;
        std::string option;
        std::string language;  // "" is English
    } table[] = {
        {{}, "", ""},
        {{{"LANG", "de_DE.UTF-8"}}, "", "de"},
        {{{"LANG", "de_AT.UTF-8"}}, "", "de"},
        {{{"LANG", "fr_CA.UTF-8@euro"}}, "", "fr"},
        {{{"LANG", "pt_BR.UTF-8"}}, "", "pt_BR"},
        {{{"LANG", "pt_PT.UTF-8"}}, "", "pt_BR"},
        {{{"LANG", "pt"}}, "", "pt_BR"},
        {{{"LANG", "ja_JP.UTF-8"}}, "", ""},
        {{{"LANG", "sr_RS@latin"}}, "", ""},
        {{{"LANG", "en_US.UTF-8"}}, "", ""},
        {{{"LANG", "garbage-!"}}, "", ""},
        // LC_MESSAGES before LANG, LC_ALL before both.
        {{{"LC_MESSAGES", "nl_NL.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "", "nl"},
        {{{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "nl_NL.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "", "it"},
        {{{"LC_ALL", ""}, {"LANG", "tr_TR.UTF-8"}}, "", "tr"},
        // LANGUAGE's list first, skipping what is not shipped; English by name ends the list.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "", "fr"},
        {{{"LANGUAGE", "ja:es_MX:de"}, {"LANG", "ja_JP.UTF-8"}}, "", "es"},
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "", ""},
        {{{"LANGUAGE", "pl"}}, "", "pl"},
        {{{"LANGUAGE", "pt-BR:de"}}, "", "pt_BR"},
        // A C locale asks for the program's own texts, whatever LANGUAGE says (as gettext does).
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "", ""},
        {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "", ""},
        {{{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "", ""},
        // The command line overrides everything.
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "it_IT.UTF-8"}}, "de_CH", "de"},
        {{{"LANG", "de_DE.UTF-8"}}, "C", ""},
        {{{"LANG", "de_DE.UTF-8"}}, "en", ""},
        {{{"LANG", "de_DE.UTF-8"}}, "xx", ""},
    };
    for (const auto& row : table) {
        std::string where;
        for (const auto& [name, value] : row.environment) where += name + "=" + value + " ";
        EXPECT_EQ(Chosen(row.environment, row.option), row.language) << where << "--lang " << row.option;
    }
}

TEST(LanguageChoice, NamesAreNormalisedAsCataloguesAreNamed) {
    // A country part counts only when it is two letters: zh_Hant_TW falls back to zh, and de_A to
    // de. Encoding and @ suffixes are cut off, and what holds no usable language code becomes
    // empty.
    const struct { const char* name; const char* normal; } table[] = {
        {"de", "de"}, {"DE", "de"}, {"de_at", "de_AT"}, {"pt-BR", "pt_BR"}, {"fr_FR.UTF-8", "fr_FR"},
        {"ca_ES@valencia", "ca_ES"}, {"zh_Hant_TW", "zh"}, {"sr-Latn", "sr"}, {"C", ""}, {"", ""}, {"d", ""},
        {"1234", ""}, {"de_A", "de"},
    };
    for (auto row : table) EXPECT_EQ(LanguageChoice::Normalise(row.name), row.normal) << row.name;
}
