// Definition files are content a broken install or a modder can change: a station must still
// start whatever they hold. The same text is read as a flavour list (with colours) and a cup list.
#include <memory>

#include "FuzzFiles.h"
#include "GameHarness.h"
#include "scenes/CatalogKit.h"
#include "stations/CatalogLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<GameHarness> game = [] {
        GameHarness::Options options;
        options.assetsRoot = fuzz::ScratchFolder().string();
        return std::make_unique<GameHarness>(options);
    }();
    fuzz::WriteInput("Definitions/FlavorDefinitions.json", data, size);
    fuzz::WriteInput("Definitions/CupDefinitions.json", data, size);
    auto& eng = game->Eng();
    eng.Res().ClearCache();
    engine::Element* content = eng.World().CreateChild("Content");
    const auto prefab = eng.Templates().Find(kivo::ui::categoryItemPrefabPath);
    kivo::FlavorColorTable colors;
    const auto flavors = kivo::CatalogLoader::Load(kivo::catalogs::flavors, prefab, content, [](const std::string&) {}, &colors);
    const auto cups = kivo::CatalogLoader::Load(kivo::catalogs::cups, prefab, content, [](const std::string&) {});
    if (content->ChildCount() != flavors.size() + cups.size() || colors.size() > flavors.size()) __builtin_trap();
    eng.Destroy(content);
    eng.RunFrame(1.0f / 60);
    return 0;
}
