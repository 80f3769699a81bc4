#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/MessageCatalog.h"

namespace engine {

// The one lookup of every text a person reads, in the language chosen at start; English, the
// texts as written in the code, until a catalogue is used and wherever it has no entry. The texts
// are marked for xgettext by these names (tools/po/update-pot.sh):
//   Tr("text"), TrC("context", "text"), TrN("%d thing", "%d things", n), and TrNoop("text") for
//   a text kept in a constant and looked up where it is shown.
// Catalogues sit in LOCALE/<language>/LC_MESSAGES/kivo.mo, compiled by the build from po/.
class Translations {
public:
    static constexpr const char* domain = "kivo";

    // The languages with a catalogue in the folder ("de", "pt_BR"), sorted.
    static std::vector<std::string> Shipped(const std::string& localeFolder);
    static std::string CatalogPath(const std::string& localeFolder, const std::string& language);
    // Uses the first preferred language that a shipped catalogue serves, and returns it; "" (and
    // English) when none does or its catalogue does not read.
    static std::string Choose(const std::string& localeFolder, const std::vector<std::string>& preferred);
    static void Use(std::string language, MessageCatalog catalog);
    // Back to English.
    static void Reset();
    // "" for English.
    static const std::string& Language();
};

std::string Tr(std::string_view msgid);
constexpr const char* TrNoop(const char* msgid) { return msgid; }
std::string TrC(std::string_view context, std::string_view msgid);
// The form for n, with "%d" in it replaced by n.
std::string TrN(std::string_view singular, std::string_view plural, long n);
// A text with its "%s" and "%d" filled from args in order, or by number as "%2$s" (as translators
// reorder them); "%%" is a percent sign. Never a printf format: a translation cannot read memory.
std::string Format(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace engine
