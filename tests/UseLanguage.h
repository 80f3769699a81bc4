#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/Translations.h"

// The game's texts in one of the build's compiled catalogues for the life of the object, English
// again after it.
class UseLanguage {
public:
    explicit UseLanguage(const std::string& language) {
        engine::Translations::Choose(KIVO_BUILD_LOCALE, {language});
    }
    ~UseLanguage() { engine::Translations::Reset(); }
    UseLanguage(const UseLanguage&) = delete;
    UseLanguage& operator=(const UseLanguage&) = delete;
};

// The languages of po/LINGUAS, the ones the build compiles and ships.
inline std::vector<std::string> ShippedLanguages() {
    std::ifstream file(std::string(KIVO_SOURCE_TREE) + "/po/LINGUAS");
    std::vector<std::string> languages;
    for (std::string word; file >> word;)
        if (word[0] != '#') languages.push_back(word);
    return languages;
}
