/*
 * Reads a binary translation table into a map from context and English text to the translated
 * forms, then answers lookups from it. Parse settles the byte order from the magic number, reads
 * the header words, then copies each entry's strings, so the input need not outlive the catalogue.
 * The entry with empty English sets the plural rule that FindPlural later uses to pick a form. An
 * offset or length that leaves the data fails the whole parse.
 */
#include "platform/data/MessageCatalog.h"

#include <cstdint>

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr char kContextEnd = '\x04';

// The value of a header field ("Plural-Forms: nplurals=2; plural=(n != 1);").
std::string_view HeaderField(std::string_view header, std::string_view name) {
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(at, end - at);
        // The strict comparison keeps line[name.size()] in range, and the colon stops a longer
        // field name from matching.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
            return line.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

// Semicolons go from the back only: " nplurals=2; plural=(n != 1);" keeps its inner one.
// PluralRule::Parse would reject a trailing one.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == ';' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Must build the same bytes as the file's own keys, context, \x04, English, because Parse stores
// those unchanged.
std::string MessageCatalog::Key(std::string_view context, std::string_view msgid) {
    std::string key;
    if (!context.empty()) {
        key.assign(context);
        key += kContextEnd;
    }
    key += msgid;
    return key;
}

std::optional<MessageCatalog> MessageCatalog::Parse(std::string_view bytes) {
    auto word = [&](size_t at, bool swap) -> std::optional<uint32_t> {
        // Compares by subtraction after the first test, so a huge offset cannot wrap round and
        // pass.
        if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + (swap ? 3 - i : i)]));
            v |= byte << (8 * i);
        }
        return v;
    };
    const std::optional<uint32_t> magic = word(0, false);
    if (!magic) return std::nullopt;
    bool swap = false;
    if (*magic != kMagic) {
        swap = true;
        if (word(0, true) != kMagic) return std::nullopt;
    }
    const auto revision = word(4, swap), count = word(8, swap), originals = word(12, swap),
               translations = word(16, swap);
    // The upper 16 bits are the major revision; 0 and 1 are accepted, with any minor one.
    if (!revision || !count || !originals || !translations || (*revision >> 16) > 1) return std::nullopt;
    // Each entry takes 16 bytes of tables at least, which bounds a count that lies.
    if (*count > bytes.size() / 16) return std::nullopt;
    // Each table holds pairs of words, length then offset, 8 bytes to an entry: entry 3 has its
    // length at table + 24 and its offset at table + 28.
    auto text = [&](uint32_t table, uint32_t index) -> std::optional<std::string_view> {
        const auto length = word(size_t{table} + 8u * index, swap);
        const auto offset = word(size_t{table} + 8u * index + 4, swap);
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
        return bytes.substr(*offset, *length);
    };
    MessageCatalog catalog;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto original = text(*originals, i);
        const auto translated = text(*translations, i);
        if (!original || !translated) return std::nullopt;
        // A plural entry's English is "singular\0plural" (found by the singular); its translation
        // one form after another.
        const std::string_view key = original->substr(0, original->find('\0'));
        std::vector<std::string> forms;
        size_t at = 0;
        // The <= lets an empty translation still give one empty form, which the lookups treat as
        // missing. "a\0b" gives "a" and "b".
        while (at <= translated->size()) {
            size_t end = translated->find('\0', at);
            if (end == std::string_view::npos) end = translated->size();
            forms.emplace_back(translated->substr(at, end - at));
            at = end + 1;
        }
        if (key.empty()) {
            const std::string_view header = *translated;
            const std::string_view plural = HeaderField(header, "Plural-Forms");
            const size_t nAt = plural.find("nplurals=");
            // The search starts past the 9 characters of "nplurals=", so the rule is looked for
            // only after the count.
            const size_t ruleAt = plural.find("plural=", nAt == std::string_view::npos ? 0 : nAt + 9);
            if (nAt != std::string_view::npos && ruleAt != std::string_view::npos) {
                const std::string_view nText = Trim(plural.substr(nAt + 9, plural.find(';', nAt) - nAt - 9));
                size_t n = 0;
                // A character that is not a digit, or a fourth digit, sets 1000, and n then stays
                // there, so the range test below rejects it; empty text leaves 0, rejected too.
                for (char c : nText) n = c >= '0' && c <= '9' && n < 100 ? n * 10 + static_cast<size_t>(c - '0') : 1000;
                const std::optional<PluralRule> rule = PluralRule::Parse(Trim(plural.substr(ruleAt + 7)));
                // Count and rule are set together or not at all; otherwise the catalogue keeps its
                // defaults and the parse goes on.
                if (rule && n >= 1 && n <= 6) {
                    catalog.plurals = *rule;
                    catalog.pluralCount = n;
                }
            }
            continue;
        }
        // A repeated key replaces the earlier entry.
        catalog.entries[std::string(key)] = std::move(forms);
    }
    return catalog;
}

const std::string* MessageCatalog::Find(std::string_view context, std::string_view msgid) const {
    const auto it = entries.find(Key(context, msgid));
    if (it == entries.end() || it->second.empty() || it->second.front().empty()) return nullptr;
    // Points into the catalogue's own map, so it must not be used after the catalogue is gone.
    return &it->second.front();
}

const std::string* MessageCatalog::FindPlural(std::string_view context, std::string_view msgid,
                                              unsigned long n) const {
    const auto it = entries.find(Key(context, msgid));
    if (it == entries.end()) return nullptr;
    // The rule's result is held against this entry's own forms, not pluralCount: form 2 of an
    // entry with two forms gives nullptr.
    const unsigned long form = plurals.FormFor(n);
    if (form >= it->second.size() || it->second[form].empty()) return nullptr;
    return &it->second[form];
}

// In key order, not file order; empty forms are included, the header is not.
std::vector<std::string> MessageCatalog::Translations() const {
    std::vector<std::string> all;
    for (const auto& [key, forms] : entries)
        for (const std::string& form : forms) all.push_back(form);
    return all;
}

}  // namespace engine
