/*
 * Gives the catalog tests a throwaway assets folder, a small station with two lists, and a count
 * of button sounds. A test writes its definition files first and then starts a harness on the
 * folder, because the station reads the catalogs in its Awake. The scene builder lays out the
 * panels and sets the controller's pointers, and Awake depends on them being set. From then on the
 * toggles slide the panels, and a clicked entry closes the lists and is recorded for the test to
 * read.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TempDir.h"
#include "app/SceneController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "scenes/CatalogKit.h"
#include "scenes/UiKit.h"
#include "stations/CatalogLoader.h"
#include "stations/CategoryPanels.h"

// An assets folder of the test's own: the game's sounds, fonts and shared pictures, plus the
// definition files and thumbnails a test writes. Nothing is written into the game's assets.
class FixtureAssets {
public:
    FixtureAssets() {
        namespace fs = std::filesystem;
        const fs::path real = KIVO_SOURCE_ASSETS;
        for (const char* folder : {"Audio", "Fonts"}) fs::create_directory_symlink(real / folder, root.path / folder);
        // Textures is a real folder and only its shared subfolders are links. If it were a link as
        // a whole, the pictures a test writes would land in the game's own assets.
        fs::create_directories(root.path / "Textures");
        for (const char* folder : {"Common", "Catalogs"})
            fs::create_directory_symlink(real / "Textures" / folder, root.path / "Textures" / folder);
    }
    // path relative to the folder, with its extension.
    void Write(const std::string& path, const std::string& text) {
        // Missing parent folders are created, so a test can name a deep path at once. Binary mode
        // keeps the bytes exactly as given on every platform.
        const std::filesystem::path file = root.path / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A plain picture of that many pixels.
    void Picture(const std::string& path, int width, int height) {
        // The path comes without an extension, as the game's texture paths do. SVG lets a picture
        // of a chosen shape be written as text: a width of 50 and a height of 300 give a ratio of
        // 1 to 6.
        Write(path + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                                 "\" height=\"" + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) +
                                 "\" height=\"" + std::to_string(height) + "\" fill=\"#ff0000\"/></svg>");
    }
    std::string Root() const { return root.Str(); }

private:
    TempDir root;
};

// The smallest station with two category lists and a flavour-style panel, laid out with the
// shared builders and driven by the shared catalog machinery, as the real stations are.
class TwoListStation : public kivo::SceneController {
public:
    engine::ObjectTemplate categoryItemPrefab;
    engine::Toggle* cupCategoryToggle = nullptr;
    engine::Toggle* lidCategoryToggle = nullptr;
    engine::Element* cupScrollViewTrans = nullptr;
    engine::Element* lidScrollViewTrans = nullptr;
    engine::Element* cupScrollContentTrans = nullptr;
    engine::Element* lidScrollContentTrans = nullptr;
    engine::Element* flavorScrollViewTrans = nullptr;
    // After Awake the cup and lid values hold the raised, hidden positions, not the laid-out ones:
    // on a screen 2048 high the cup panel is laid out at 430 and recorded at 430 + 4096 = 4526.
    // The flavour value is the position the scene gave.
    engine::Vec3 origCupScrollViewPos;
    engine::Vec3 origLidScrollViewPos;
    engine::Vec3 origFlavorScrollViewPos;
    bool isFlavorScrollVisible = false;

    // Names of the clicked entries in click order, cups and lids together.
    std::vector<std::string> chosen;
    // Counts the back presses that no open list used up.
    int backReachedStation = 0;

    void OnCupToggleChanged(bool b) { kivo::CategoryPanels::Slide(cupScrollViewTrans, origCupScrollViewPos, b); }
    void OnLidToggleChanged(bool b) { kivo::CategoryPanels::Slide(lidScrollViewTrans, origLidScrollViewPos, b); }
    void FlavorClick() {
        kivo::CategoryPanels::FlipFlavorPanel(flavorScrollViewTrans, origFlavorScrollViewPos, isFlavorScrollVisible);
    }

protected:
    // The panels are registered before RaiseAll, which lifts the registered ones out of sight. The
    // builder must have set the toggles, panels and contents by now, since they are used here
    // without a check.
    void Awake() override {
        SceneController::Awake();
        panels.Add(cupCategoryToggle, cupScrollViewTrans, origCupScrollViewPos);
        panels.Add(lidCategoryToggle, lidScrollViewTrans, origLidScrollViewPos);
        panels.RaiseAll();
        // The flavour panel is not registered with the others, so raising or closing the lists
        // leaves it alone, and its starting position has to be recorded here by hand.
        origFlavorScrollViewPos = flavorScrollViewTrans->LocalPosition();
        auto clicked = [this](const std::string& name) { OnItemClicked(name); };
        kivo::CatalogLoader::Load(kivo::catalogs::cups, categoryItemPrefab, cupScrollContentTrans, clicked);
        kivo::CatalogLoader::Load(kivo::catalogs::lids, categoryItemPrefab, lidScrollContentTrans, clicked);
    }
    void Update() override { RunBackKeyRule(); }
    void BackAction() override {
        // True means that at least one open list took the key, so the press goes no further.
        if (panels.CloseOnBack()) return;
        ++backReachedStation;
    }

private:
    void OnItemClicked(const std::string& itemName) {
        panels.CloseAll();
        chosen.push_back(itemName);
    }
    kivo::CategoryPanels panels;
};

// Returns two roots, the controller's element and the canvas. The raw pointers taken on the way
// stay valid after the moves at the end, because moving a unique_ptr does not move the element it
// owns.
inline std::vector<std::unique_ptr<engine::Element>> BuildTwoListStation() {
    using namespace kivo;
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("Station");
    auto* ctrl = scene->AddComponent<TwoListStation>();
    ctrl->categoryItemPrefab = engine::Engine::Get().Templates().Find(ui::categoryItemPrefabPath);
    auto canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ctrl->cupCategoryToggle = ui::MakeCategoryToggle(canvas, "CupToggle", "", {-500, 960});
    // The listener goes through the controller at the time of the call, so it may be added before
    // the panel pointers are filled in below.
    ctrl->cupCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnCupToggleChanged(b); });
    ctrl->lidCategoryToggle = ui::MakeCategoryToggle(canvas, "LidToggle", "", {500, 960});
    ctrl->lidCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnLidToggleChanged(b); });
    // These are the open positions. Awake lifts both panels from here, and an opened list slides
    // back to them.
    auto cups = ui::MakeCategoryPanel(canvas, "CupPanel", {0, 430});
    auto lids = ui::MakeCategoryPanel(canvas, "LidPanel", {0, -450});
    ctrl->cupScrollViewTrans = cups.panel;
    ctrl->cupScrollContentTrans = cups.content;
    ctrl->lidScrollViewTrans = lids.panel;
    ctrl->lidScrollContentTrans = lids.content;
    // Laid out at 1700, so a click that drops it by 1300 brings it to 400.
    ctrl->flavorScrollViewTrans = ui::MakeCategoryPanel(canvas, "FlavorPanel", {0, 1700}).panel;
    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

// Counts over the whole log, so a caller who wants the sounds of one action clears the log just
// before it. Each comparison adds 0 or 1.
inline size_t ButtonSounds(GameHarness& game) {
    size_t n = 0;
    for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/ButtonPress";
    return n;
}
