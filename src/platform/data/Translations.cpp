/*
 * Translates a message by finding it in the one catalogue in use, or falls back to the text passed
 * in. Choose clears that state, picks a language among those Shipped finds, then reads and parses
 * its catalogue and hands it to Use; Tr, TrC and TrN look it up afterwards. The state is shared
 * without a lock, so the language must not change while another thread looks up a text.
 */
#include "platform/data/Translations.h"

#include <algorithm>
#include <filesystem>

#include "platform/data/AtomicFile.h"
#include "platform/data/LanguageChoice.h"

namespace engine {

namespace {

struct Current {
    std::string language;
    std::optional<MessageCatalog> catalog;
};

// Made on the first call, so a lookup works even while other statics are being set up.
Current& TheCurrent() {
    static Current current;
    return current;
}

}  // namespace

std::string Translations::CatalogPath(const std::string& localeFolder, const std::string& language) {
    return (std::filesystem::path(localeFolder) / language / "LC_MESSAGES" / (std::string(domain) + ".mo")).string();
}

std::vector<std::string> Translations::Shipped(const std::string& localeFolder) {
    std::vector<std::string> languages;
    std::error_code ec;
    if (localeFolder.empty()) return languages;
    // A folder without a catalogue may set ec, but increment sets it afresh before the loop tests
    // it, so the listing goes on.
    for (std::filesystem::directory_iterator it(localeFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A folder counts only under its normalised name, so that the name can be used unchanged
        // to build the path.
        if (LanguageChoice::Normalise(name) == name && std::filesystem::is_regular_file(CatalogPath(localeFolder, name), ec))
            languages.push_back(name);
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string Translations::Choose(const std::string& localeFolder, const std::vector<std::string>& preferred) {
    // Done first, so each early return below leaves the untranslated texts in use.
    Reset();
    const std::string language = LanguageChoice::Choose(preferred, Shipped(localeFolder));
    if (language.empty()) return {};
    const std::optional<std::string> bytes = AtomicFile::Read(CatalogPath(localeFolder, language));
    std::optional<MessageCatalog> catalog = bytes ? MessageCatalog::Parse(*bytes) : std::nullopt;
    if (!catalog) return {};
    Use(language, std::move(*catalog));
    return language;
}

void Translations::Use(std::string language, MessageCatalog catalog) {
    TheCurrent().language = std::move(language);
    TheCurrent().catalog = std::move(catalog);
}

void Translations::Reset() {
    TheCurrent().language.clear();
    TheCurrent().catalog.reset();
}

const std::string& Translations::Language() { return TheCurrent().language; }

std::string Tr(std::string_view msgid) { return TrC({}, msgid); }

std::string TrC(std::string_view context, std::string_view msgid) {
    const auto& catalog = TheCurrent().catalog;
    const std::string* found = catalog ? catalog->Find(context, msgid) : nullptr;
    return found ? *found : std::string(msgid);
}

std::string TrN(std::string_view singular, std::string_view plural, long n) {
    const auto& catalog = TheCurrent().catalog;
    // Negating the lowest long would overflow, so 1 is added before the negation and again after
    // it: -1 gives 0 + 1 = 1, the singular.
    const unsigned long count = n < 0 ? static_cast<unsigned long>(-(n + 1)) + 1 : static_cast<unsigned long>(n);
    const std::string* found = catalog ? catalog->FindPlural({}, singular, count) : nullptr;
    const std::string number = std::to_string(n);
    return Format(found ? std::string_view(*found) : (count == 1 ? singular : plural), {number});
}

// Copies text and fills its items: "%2$s: %1$s" with a and b gives "b: a". An item without an
// argument leaves nothing, and an unknown one such as "%x" stays as written.
std::string Format(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        size_t j = i + 1, which = next;
        if (text[j] >= '1' && text[j] <= '9' && j + 2 < text.size() && text[j + 1] == '$') {
            which = static_cast<size_t>(text[j] - '1');
            j += 2;
        } else if (text[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        if (text[j] != 's' && text[j] != 'd') {
            out += text[i];
            continue;
        }
        // A numbered item moves next on only when it names the argument that is due: "%1$s %s"
        // takes the first, then the second.
        if (which == next) ++next;
        if (which < args.size()) out += *(args.begin() + which);
        i = j;
    }
    return out;
}

}  // namespace engine
