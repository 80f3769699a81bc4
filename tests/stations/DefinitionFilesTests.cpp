/*
 * Reads the game's real definition files from the source assets and checks each entry against its
 * catalog, so that a bad name, a missing picture or a malformed colour is caught without starting
 * the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/data/Json.h"
#include "stations/Catalog.h"
#include "stations/CatalogLoader.h"

using namespace kivo;

namespace {

// The extension is added as text, so the path must come without one; a .png or an .svg is enough.
bool PictureExists(const std::string& path) {
    const std::filesystem::path base = std::filesystem::path(KIVO_SOURCE_ASSETS) / path;
    for (const char* ext : {".png", ".svg"})
        if (std::filesystem::is_regular_file(base.string() + ext)) return true;
    return false;
}

// The game's own definition files, those that exist so far: each is an array of objects whose
// names carry their kind and whose pictures (thumbnail and the picture the drink shows) exist.
TEST(DefinitionFiles, EveryEntryIsWellFormedAndHasItsPictures) {
    // The empty kind for flavours is found in any string, at position 0, so flavour names pass the
    // kind check whatever they are.
    const struct { const Catalog* catalog; const char* kind; } kinds[] = {
        {&catalogs::cups, "Cup"},   {&catalogs::lids, "Lid"},   {&catalogs::flavors, ""},
        {&catalogs::straws, "Straw"}, {&catalogs::logos, "Logo"}, {&catalogs::decals, "Decal"}};
    for (auto k : kinds) {
        const std::string file = std::string(KIVO_SOURCE_ASSETS) + "/" + k.catalog->definitionsPath + ".json";
        if (!std::filesystem::exists(file)) continue;
        SCOPED_TRACE(file);
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        auto items = engine::JsonRead(text.str());
        // Stops the test on unreadable JSON, since the lines below dereference the result.
        ASSERT_TRUE(items && items->is_array());
        EXPECT_FALSE(items->empty());
        std::set<std::string> names;
        for (const engine::Json& item : *items) {
            ASSERT_TRUE(item.is_object() && item.contains("name") && item["name"].is_string()) << item.dump();
            const std::string name = item["name"];
            EXPECT_TRUE(names.insert(name).second) << name << " appears twice";
            EXPECT_NE(name.find(k.kind), std::string::npos) << name << " lacks \"" << k.kind << "\"";
            // A slash would make the name point into another folder when it is joined to the
            // picture path.
            EXPECT_EQ(name.find('/'), std::string::npos) << name;
            const std::string folder = k.catalog->thumbnailPrefix;
            EXPECT_TRUE(PictureExists(folder + name + k.catalog->thumbnailSuffix)) << name << ": no thumbnail";
            EXPECT_TRUE(PictureExists(folder + name)) << name << ": no picture";
            if (k.catalog->hasColor) {
                // The order of the conditions matters: the type is checked before the text is
                // taken out, and the length before it is parsed.
                const bool valid = item.contains("color") && item["color"].is_string() &&
                                   item["color"].get<std::string>().size() == 6 &&
                                   CatalogLoader::ParseFlavorColor(item["color"].get<std::string>());
                EXPECT_TRUE(valid) << name << ": \"color\" is not six hexadecimal digits";
            }
        }
    }
}

}  // namespace
