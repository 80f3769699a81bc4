/*
 * Builds the entries of an on-screen list from a JSON definition file. Load parses the text and
 * walks the array once; an element must pass its name and colour checks before the template is
 * copied, so a rejected one leaves nothing in the list. An entry then gets its thumbnail,
 * proportions and click listener. The listeners outlive the call, so they hold copies of the
 * callback and the name. Nothing is kept between calls: results go into the returned names and the
 * caller's colour table.
 */
#include "stations/CatalogLoader.h"

#include <cstdio>

#include "platform/data/Json.h"
#include "platform/scene/Engine.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextureImage.h"
#include "stations/CategoryItem.h"

namespace kivo {

namespace {

// Gives 0 to 15, so 'c' and 'C' both give 12. ParseFlavorColor relies on the -1 to reject the
// text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bad data is the content's problem, not the player's: say it once on standard error when asked.
template <class... Args>
void Explain(const char* format, Args... args) {
    if (!engine::Engine::Get().Res().Verbose()) return;
    std::fprintf(stderr, "kivo: ");
    std::fprintf(stderr, format, args...);
    std::fputc('\n', stderr);
}

}  // namespace

std::optional<engine::Color> CatalogLoader::ParseFlavorColor(std::string_view text) {
    // The length check comes first because the loop indexes up to text[5] unchecked.
    if (text.size() < 6) return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, which becomes about 0.502. So
        // "ff8000" gives (1, 0.502, 0).
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], 1);
}

bool CatalogLoader::IsPlainName(std::string_view name) {
    // The ".." search covers the whole name, so "a..b" is refused too. A NUL would end the path
    // early wherever it is read as a C string.
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::vector<std::string> CatalogLoader::Load(const Catalog& catalog, const engine::ObjectTemplate& categoryItemPrefab,
                                             engine::Element* content, ItemClicked onItemClicked,
                                             FlavorColorTable* flavorColors) {
    std::vector<std::string> names;
    const char* file = catalog.definitionsPath;
    auto& eng = engine::Engine::Get();
    if (!content || !categoryItemPrefab) {
        Explain("catalog \"%s\": no list content or entry template; the list stays empty", file);
        return names;
    }
    const std::optional<std::string> text = eng.Res().LoadText(file);
    if (!text) {
        Explain("catalog \"%s\": no definition file; the list stays empty", file);
        return names;
    }
    const std::optional<engine::Json> items = engine::JsonRead(*text);
    if (!items || !items->is_array()) {
        Explain("catalog \"%s\": %s; the list stays empty", file,
                items ? "the top level is not an array" : "not readable as JSON");
        return names;
    }

    // This only reports; the loop condition does the cutting. Skipped elements use up the limit
    // too: if 10 of the first 500 are bad, at most 490 entries are made.
    if (items->size() > maxEntries)
        Explain("catalog \"%s\": %zu entries; only the first %zu are shown", file, items->size(), maxEntries);
    for (size_t index = 0; index < items->size() && index < maxEntries; ++index) {
        const engine::Json& item = (*items)[index];
        if (!item.is_object()) {
            Explain("catalog \"%s\": entry %zu skipped: not an object", file, index);
            continue;
        }
        auto nameIt = item.find("name");
        if (nameIt == item.end() || !nameIt->is_string()) {
            Explain("catalog \"%s\": entry %zu skipped: no string \"name\"", file, index);
            continue;
        }
        const std::string name = nameIt->get<std::string>();
        if (!IsPlainName(name)) {
            Explain("catalog \"%s\": entry %zu skipped: the name holds a path separator or \"..\"", file, index);
            continue;
        }
        // Stays empty for catalogs without hasColor, so they add nothing to the colour table even
        // if one is passed.
        std::optional<engine::Color> color;
        if (catalog.hasColor) {
            auto colorIt = item.find("color");
            if (colorIt != item.end() && colorIt->is_string())
                color = ParseFlavorColor(colorIt->get_ref<const std::string&>());
            if (!color) {
                Explain("catalog \"%s\": entry %zu \"%s\" skipped: \"color\" is not six hexadecimal digits", file,
                        index, name.c_str());
                continue;
            }
        }

        engine::Element* entry = eng.Instantiate(categoryItemPrefab, content, false);
        // A failed copy is dropped before its name is recorded, so the returned names match the
        // entries made.
        if (!entry) continue;
        entry->SetName(name);
        names.push_back(name);

        const std::string thumbPath = std::string(catalog.thumbnailPrefix) + name + catalog.thumbnailSuffix;
        engine::TexturePtr thumb = eng.Res().LoadTexture(thumbPath);
        if (!thumb) {
            Explain("catalog \"%s\": entry %zu \"%s\": no thumbnail \"%s\"; showing the missing picture", file, index,
                    name.c_str(), thumbPath.c_str());
            // This load can fail as well; a ratio taken from the thumbnail then falls back to 1.
            thumb = eng.Res().LoadTexture(missingTexturePath);
        }
        if (auto* categoryItem = entry->GetComponent<CategoryItem>()) {
            if (categoryItem->baseImage) categoryItem->baseImage->SetTexture(thumb);
            if (categoryItem->baseAspectRatioFitter) {
                float ratio = catalog.fixedAspectRatio;
                // A fixed ratio wins, such as 320 / 587, about 0.545, for cups. Otherwise a 300 x
                // 200 thumbnail gives 1.5; the height test prevents a division by zero.
                if (ratio <= 0)
                    ratio = thumb && thumb->Height() > 0
                                ? static_cast<float>(thumb->Width()) / static_cast<float>(thumb->Height())
                                : 1.0f;
                categoryItem->baseAspectRatioFitter->SetAspectRatio(ratio);
            }
            // The entry's click handler: it holds the station's callback and this entry's name.
            if (categoryItem->mainButton && onItemClicked)
                categoryItem->mainButton->AddListener([onItemClicked, name] { onItemClicked(name); });
        }
        // When a name occurs twice, the later colour replaces the earlier one, though both entries
        // stay in the list.
        if (flavorColors && color) (*flavorColors)[name] = *color;
    }
    return names;
}

}  // namespace kivo
