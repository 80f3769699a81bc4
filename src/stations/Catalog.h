#pragma once

namespace kivo {

// One kind of item list: where its definition file is and how its entries show their thumbnails.
struct Catalog {
    const char* definitionsPath;
    const char* thumbnailPrefix;  // the thumbnail is prefix + name + suffix
    const char* thumbnailSuffix;
    // The entry's width / height; 0 takes it from the thumbnail's own pixels.
    float fixedAspectRatio;
    // Flavour entries carry a colour and are dropped without a valid one.
    bool hasColor = false;
};

namespace catalogs {
// Cups and lids show at the proportions at which the drink shows them (320 x 587, 341 x 164).
inline constexpr Catalog cups{"Definitions/CupDefinitions", "Textures/Cups/", "", 320.0f / 587.0f};
inline constexpr Catalog lids{"Definitions/LidDefinitions", "Textures/Lids/", "", 341.0f / 164.0f};
inline constexpr Catalog flavors{"Definitions/FlavorDefinitions", "Textures/Flavors/", "_thumb", 0, true};
inline constexpr Catalog straws{"Definitions/StrawDefinitions", "Textures/Straws/", "_thumb", 0};
inline constexpr Catalog logos{"Definitions/LogoDefinitions", "Textures/Logos/", "", 0};
inline constexpr Catalog decals{"Definitions/DecalDefinitions", "Textures/Decals/", "", 0};
inline constexpr const Catalog* all[] = {&cups, &lids, &flavors, &straws, &logos, &decals};
}  // namespace catalogs

}  // namespace kivo
