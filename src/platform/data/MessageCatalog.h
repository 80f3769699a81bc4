#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/PluralRule.h"

namespace engine {

// One language's translations, read from a compiled gettext catalogue (a .mo file, as msgfmt
// writes it). Entries are found by context and English text; a missing entry, an empty
// translation or a fuzzy one that msgfmt left out gives nothing, and the caller keeps the English.
class MessageCatalog {
public:
    // Any byte order; every offset and length is checked against the data. Nothing for data that
    // is not a catalogue.
    static std::optional<MessageCatalog> Parse(std::string_view bytes);

    // The translation, or nullptr.
    const std::string* Find(std::string_view context, std::string_view msgid) const;
    // The plural form for n, or nullptr when the entry has no form for it.
    const std::string* FindPlural(std::string_view context, std::string_view msgid, unsigned long n) const;

    // Every translated text, for checks over a whole catalogue.
    std::vector<std::string> Translations() const;
    const PluralRule& Plurals() const { return plurals; }
    size_t PluralCount() const { return pluralCount; }

private:
    static std::string Key(std::string_view context, std::string_view msgid);

    std::map<std::string, std::vector<std::string>, std::less<>> entries;
    PluralRule plurals;
    size_t pluralCount = 2;
};

}  // namespace engine
