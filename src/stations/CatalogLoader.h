#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "stations/Catalog.h"

namespace engine {
class Element;
class ObjectTemplate;
}  // namespace engine

namespace kivo {

// Stock flavour colours by flavour name.
using FlavorColorTable = std::map<std::string, engine::Color>;

// Turns a definition file into the entries of a list, once, when a station starts.
//
// How a station uses it (the station owns the path constant, the template and the content):
//
//     void CupLidSelectController::LoadAllCups() {
//         CatalogLoader::Load(catalogs::cups, categoryItemPrefab, cupScrollContentTrans,
//                             [this](const std::string& name) { OnItemClicked(name); });
//     }
//     // Flavours also fill the colour table; an entry without a valid colour is left out.
//     CatalogLoader::Load(catalogs::flavors, categoryItemPrefab, flavorScrollContentTrans,
//                         [this](const std::string& name) { OnItemClicked(name); }, &flavorNameToColorDict);
//
// Scene side: the entry template is registered as ui::categoryItemPrefabPath ("Prefabs/CategoryItem");
// ui::MakeCategoryPanel and ui::MakeCategoryToggle (scenes/CatalogKit.h) lay out a panel with its
// list content and a toggle; CategoryPanels (stations/CategoryPanels.h) slides the panels.
//
// Each entry is a copy of the template (with its CategoryItem) named after its item, added as
// the content's last child in file order. Bad data never stops a station: a missing or
// unreadable file, or a top level that is not an array, gives an empty list; an element that is
// not an object, has no string "name" or a name that is not plain (IsPlainName) is skipped;
// entries past maxEntries are left out; a missing thumbnail shows the missing-texture picture.
// With the resources' verbose flag on, each of these is explained in one line on standard error
// naming the file and the entry.
class CatalogLoader {
public:
    using ItemClicked = std::function<void(const std::string& itemName)>;

    static constexpr const char* missingTexturePath = "Textures/Common/Missing";
    // A list longer than any station shows is content gone wrong; it is not built past this.
    static constexpr size_t maxEntries = 500;
    // A name is a file name in its texture folder: not empty, no path separator, no "..".
    static bool IsPlainName(std::string_view name);

    // Returns the names of the entries made, in list order.
    static std::vector<std::string> Load(const Catalog& catalog, const engine::ObjectTemplate& categoryItemPrefab,
                                         engine::Element* content, ItemClicked onItemClicked,
                                         FlavorColorTable* flavorColors = nullptr);

    // Six hexadecimal digits, red, green and blue, either case; anything after them is not read.
    // Nothing when the text does not begin with six hexadecimal digits (for example "#ff8000").
    static std::optional<engine::Color> ParseFlavorColor(std::string_view text);
};

}  // namespace kivo
