/*
 * Turns a person's language wishes into the name of one shipped catalogue. Preferred gathers raw
 * names from the option or the environment, splits them and passes each through Normalise; Choose
 * then walks that list against the shipped names. Nothing is kept between calls, and an empty
 * result stands for the game's own English at both steps.
 */
#include "platform/data/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// An empty list gives one empty name, and a doubled or trailing separator adds another; Normalise
// turns these into "", which Preferred drops.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> names;
    size_t at = 0;
    while (at <= list.size()) {
        size_t end = list.find_first_of(":,", at);
        if (end == std::string::npos) end = list.size();
        names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

bool IsEnglishLocale(const std::string& name) { return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0; }

}  // namespace

std::string LanguageChoice::Normalise(const std::string& name) {
    std::string base = name.substr(0, name.find_first_of(".@"));
    std::replace(base.begin(), base.end(), '-', '_');
    const size_t underscore = base.find('_');
    std::string language = base.substr(0, underscore);
    std::string region = underscore == std::string::npos ? "" : base.substr(underscore + 1);
    auto letters = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    };
    if (language.size() < 2 || language.size() > 3 || !letters(language)) return {};
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A script or variant after the region ("zh_Hant_TW") is not a region a catalogue is named by.
    if (region.size() < 2 || region.size() > 3 || region.find('_') != std::string::npos) return language;
    // The region's characters are not checked to be letters, so digits pass through: "es_419"
    // stays "es_419".
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return language + "_" + region;
}

std::vector<std::string> LanguageChoice::Preferred(const std::string& option, const Environment& environment) {
    auto get = [&](const char* name) -> std::string {
        const char* value = environment ? environment(name) : nullptr;
        return value ? value : "";
    };
    std::vector<std::string> names;
    if (!option.empty()) {
        names = SplitList(option);
    } else {
        std::string locale = get("LC_ALL");
        if (locale.empty()) locale = get("LC_MESSAGES");
        if (locale.empty()) locale = get("LANG");
        // Tested before LANGUAGE is read: a C locale wins over whatever list is there.
        if (IsEnglishLocale(locale)) return {};
        names = SplitList(get("LANGUAGE"));
        // The locale goes last, so LANGUAGE outranks it; when unset it is an empty name and is
        // dropped below.
        names.push_back(locale);
    }
    std::vector<std::string> preferred;
    for (const std::string& name : names) {
        // English by name ends the list: what follows is liked less than the game's own words.
        if (IsEnglishLocale(name)) break;
        const std::string language = Normalise(name);
        if (language == "en" || language.rfind("en_", 0) == 0) break;
        if (!language.empty() && std::find(preferred.begin(), preferred.end(), language) == preferred.end())
            preferred.push_back(language);
    }
    return preferred;
}

std::string LanguageChoice::Choose(const std::vector<std::string>& preferred, const std::vector<std::string>& shipped) {
    auto has = [&](const std::string& name) { return std::find(shipped.begin(), shipped.end(), name) != shipped.end(); };
    // Each wish is tried in full before the next: with "pt_PT", "fr" preferred and "fr", "pt_BR"
    // shipped, the result is "pt_BR", matched by its base. Among several regions of one language
    // the first in shipped order wins.
    for (const std::string& language : preferred) {
        if (has(language)) return language;
        const std::string base = language.substr(0, language.find('_'));
        if (has(base)) return base;
        for (const std::string& one : shipped)
            if (one.substr(0, one.find('_')) == base) return one;
    }
    return {};
}

}  // namespace engine
