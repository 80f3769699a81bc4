/*
 * Drives the drink gallery with simulated taps and checks what is on screen, which scene is loaded
 * and what the store holds. A test usually fills the DrinkGallery::Current() store with Keep
 * before it walks in from the main menu with Open. Tiles are numbered from the newest drink while
 * ids count up from the oldest, and the expected names and ids rest on that. Opening a tile fills
 * static fields of KivoRoot, which the tests read as the record of the drink shown. Deleting
 * passes through the parental gate and can be undone until the gallery is left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GalleryFixture.h"
#include "GameHarness.h"
#include "app/DrinkGallery.h"
#include "stations/GalleryController.h"
#include "platform/render/HeadlessSubtreePicture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "stations/DrinkController.h"

using namespace kivo;
namespace fs = std::filesystem;

namespace {

const std::string top = "Canvas/SafeArea/TopBar/";
const std::string grid = "Canvas/SafeArea/Grid/Content/";
const std::string viewer = "Canvas/Viewer/SafeArea/";
const std::string gate = "Canvas/ParentalGatePopup";

struct GalleryScene : ::testing::Test {
    GameHarness game;

    // Even steps keep an OceanCup and odd ones a LimeCup, so the cup name tells which drink was
    // opened. Keep(3) stores Ocean, Lime, Ocean as drink-000001 to drink-000003; with the newest
    // first, Drink1 is then the Lime one.
    void Keep(int count) {
        for (int i = 0; i < count; ++i)
            DrinkGallery::Current().Keep(ADrink(i % 2 ? "LimeCup" : "OceanCup"), SmallPng(), i);
    }
    void Open() {
        game.Load("MainMenu");
        game.Step();
        game.Tap("Canvas/GalleryButton");
        game.Step();
        // A failed ASSERT in a helper returns from Open alone; the test that called it carries on.
        ASSERT_EQ(game.Scene(), "Gallery");
        // A child takes the new picture in before a tap is meant for it.
        game.StepSeconds(1);
    }
    GalleryController& Ctrl() { return *game.Find("Gallery")->GetComponent<GalleryController>(); }
    bool Shows(const std::string& path) {
        engine::Element* e = game.Find(path);
        return e && e->ActiveInHierarchy();
    }
    // A closing popup can still be found by its path until it is destroyed, so one that is pending
    // destruction counts as no gate.
    ParentalGateController* Gate() {
        engine::Element* popup = game.Find(gate);
        return popup && !popup->IsPendingDestroy() ? popup->GetComponent<ParentalGateController>() : nullptr;
    }
    // Types the answer as two keys, tens first: 47 taps Key4 then Key7, and 7 taps Key0 then Key7.
    // The answer must lie between 0 and 99, since 100 would ask for a Key10.
    void Answer(int answer) {
        game.Tap(gate + "/Panel/Keys/Key" + std::to_string(answer / 10));
        game.Step();
        game.Tap(gate + "/Panel/Keys/Key" + std::to_string(answer % 10));
        game.StepSeconds(0.6f);
    }
};

}  // namespace

TEST_F(GalleryScene, AnEmptyGalleryShowsTheShelfAndLeadsToPlay) {
    Open();
    ASSERT_FALSE(game.Audio().Log().empty());
    EXPECT_EQ(game.Audio().Log().back().clipName, "Audio/ButtonPress") << "the menu's gallery button";
    EXPECT_TRUE(Shows("Canvas/EmptyShelf/Hand"));
    EXPECT_FALSE(Shows("Canvas/SafeArea/Grid"));
    // The log's size is the index of the next sound, so Log()[sounds] is the first one after the
    // tap, even if the new scene adds more behind it.
    const size_t sounds = game.Audio().Log().size();
    game.Tap("Canvas/EmptyShelf/Play/PlayButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "CupLidSelect");
    ASSERT_GT(game.Audio().Log().size(), sounds);
    EXPECT_EQ(game.Audio().Log()[sounds].clipName, "Audio/ButtonPress");
}

TEST_F(GalleryScene, BackLeavesTheDrinkForTheGridThenTheGridForTheMenu) {
    Keep(2);
    const struct {
        const char* way;
        std::function<void(GameHarness&)> back;
    } ways[] = {
        {"the back button", [](GameHarness& g) { g.Tap(top + "BackButton"); }},
        {"the back key", [](GameHarness& g) { g.Back(); }},
    };
    // Both passes use the same two drinks: they are kept once, and Open starts again from the main
    // menu each time.
    for (const auto& way : ways) {
        Open();
        game.Tap(grid + "Drink0");
        game.Step();
        ASSERT_TRUE(Ctrl().IsViewing()) << way.way;
        way.back(game);
        game.Step();
        EXPECT_EQ(game.Scene(), "Gallery") << way.way;
        EXPECT_FALSE(Ctrl().IsViewing()) << way.way;
        EXPECT_TRUE(Shows("Canvas/SafeArea/Grid")) << way.way;
        EXPECT_TRUE(KivoRoot::lastCupName.empty()) << way.way << ": the drink memory is empty again";
        way.back(game);
        game.Step();
        EXPECT_EQ(game.Scene(), "MainMenu") << way.way;
    }
}

TEST_F(GalleryScene, TilesStandNewestFirstAndATapShowsTheDrinkAsItWasMade) {
    Keep(3);
    Open();
    auto& content = *game.Find("Canvas/SafeArea/Grid/Content");
    ASSERT_EQ(content.Children().size(), 3u);
    EXPECT_EQ(content.Children()[0]->Name(), "Drink0");
    game.Tap(grid + "Drink1");
    game.Step();
    EXPECT_TRUE(Shows("Canvas/Viewer/KivoParent/KivoRoot"));
    EXPECT_FALSE(Shows("Canvas/SafeArea/Grid"));
    EXPECT_EQ(KivoRoot::lastCupName, "LimeCup");
    // The decals are compared as JSON text, so their order counts too.
    EXPECT_EQ(KivoRoot::lastDecalNameJson, R"(["DecalStar","DecalHeart"])");
    ASSERT_TRUE(KivoRoot::lastPaintCupTex);
    // The alpha is stored in a byte and 0.5 falls between two byte values, so the expected value
    // takes the same round trip; a comparison with 0.5f itself would fail.
    EXPECT_EQ(KivoRoot::lastPaintCupTex->GetPixel(160, 293).a, engine::Texture::FromByte(engine::Texture::ToByte(0.5f)));
}

TEST_F(GalleryScene, DrinkingAgainCountsAsACompletedDrinkAndKeepsNoCopy) {
    Keep(2);
    // Starting from 2 makes this drink the third, the count at which the rating dialog is
    // expected.
    game.Eng().Prefs().SetInt(DrinkController::kCompletedDrinkCount, 2);
    Open();
    game.Tap(grid + "Drink1");
    game.Step();
    EXPECT_EQ(Ctrl().ViewedId(), "drink-000001");
    game.Tap(viewer + "BottomBar/DrinkAgainButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "Drink");
    EXPECT_EQ(KivoRoot::lastCupName, "OceanCup");
    EXPECT_EQ(game.Eng().Prefs().GetInt(DrinkController::kCompletedDrinkCount, 0), 3);
    EXPECT_EQ(game.Dialogs().shown.size(), 1u) << "the third completed drink asks for a rating";
    EXPECT_EQ(DrinkGallery::Current().Entries().size(), 2u);
}

TEST_F(GalleryScene, TheCameraKeepsAPictureOfTheDrinkShown) {
    Keep(1);
    Open();
    game.Tap(grid + "Drink0");
    game.Step();
    auto& pictures = game.Eng().GetService<engine::HeadlessSubtreePicture>();
    const size_t before = pictures.saved.size();
    game.Tap(viewer + "BottomBar/CameraButton");
    game.Step();
    ASSERT_EQ(pictures.saved.size(), before + 1);
    EXPECT_EQ(Ctrl().lastPicturePath, pictures.saved.back().path);
    EXPECT_GT(pictures.saved.back().drawItems, 0u);
}

TEST_F(GalleryScene, DeletingAsksAGrownUpEvenWithTheLinkGateOffAndCanBeUndone) {
    ASSERT_FALSE(ParentalGateController::isEnabled);
    Keep(3);
    Open();
    auto openAndDelete = [&] {
        game.Tap(grid + "Drink1");
        game.Step();
        ASSERT_EQ(Ctrl().ViewedId(), "drink-000002");
        game.Tap(viewer + "TopBar/DeleteButton");
        game.StepSeconds(0.5f);
    };
    openAndDelete();
    ASSERT_NE(Gate(), nullptr);
    // The wrong answer is the right one plus one, except that 99 gives 12, because 100 cannot be
    // typed with two keys.
    Answer((Gate()->answer() + 1) % 100 == 0 ? 12 : Gate()->answer() + 1);  // a wrong answer
    EXPECT_EQ(DrinkGallery::Current().Entries().size(), 3u);
    EXPECT_TRUE(Ctrl().IsViewing());

    // The wrong answer left the drink open, so the delete button can be tapped again without a way
    // back through the grid.
    game.Tap(viewer + "TopBar/DeleteButton");
    game.StepSeconds(0.5f);
    ASSERT_NE(Gate(), nullptr);
    Answer(Gate()->answer());
    EXPECT_FALSE(Ctrl().IsViewing());
    // Tiles are named by position, so with two drinks left it is Drink2 that is missing, although
    // Drink1 was deleted.
    EXPECT_EQ(game.Find(grid + "Drink2"), nullptr);
    EXPECT_EQ(DrinkGallery::Current().Entries().size(), 2u);
    ASSERT_TRUE(Shows(top + "UndoButton"));
    game.Tap(grid + "Drink0");
    game.Step();
    EXPECT_FALSE(Shows(top + "UndoButton")) << "a drink shown has nothing to undo";
    game.Tap(top + "BackButton");
    game.Step();
    ASSERT_TRUE(Shows(top + "UndoButton"));
    game.Tap(top + "UndoButton");
    game.Step();
    EXPECT_NE(game.Find(grid + "Drink2"), nullptr);
    // Index 1 is the middle of three, so an undo that put the drink back at either end would fail
    // here.
    EXPECT_EQ(DrinkGallery::Current().Entries()[1].id, "drink-000002") << "back in its place";
    EXPECT_FALSE(Shows(top + "UndoButton"));

    // Deleted again and the gallery left: it is gone for good.
    openAndDelete();
    Answer(Gate()->answer());
    const fs::path folder = fs::path(DrinkGallery::Current().Folder()) / "drink-000002";
    // The deleted drink's folder stays on disk as long as the undo may need it; leaving the
    // gallery removes it.
    EXPECT_TRUE(fs::exists(folder));
    game.Tap(top + "BackButton");
    game.Step();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(DrinkGallery::Current().CanUndo());
}

TEST_F(GalleryScene, OnlyTheThumbnailsNearTheScreenAreHeld) {
    Keep(DrinkGallery::maxDrinks);
    Open();
    game.Eng().Res().FinishLoads();
    game.Step();
    // Gives one row number for each tile whose picture has a texture, in tile order. So front()
    // and back() are the lowest and highest rows held, while size() counts pictures, not rows.
    auto held = [&] {
        std::vector<int> rows;
        auto& content = *game.Find("Canvas/SafeArea/Grid/Content");
        for (size_t i = 0; i < content.Children().size(); ++i)
            if (content.Children()[i]->Find("Picture")->GetComponent<engine::Image>()->GetTexture())
                rows.push_back(static_cast<int>(i) / GalleryController::columns);
        return rows;
    };
    // The screen shows under four rows; one more each way is held.
    std::vector<int> rows = held();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 0);
    EXPECT_LE(rows.back(), 5);
    EXPECT_EQ(Ctrl().HeldThumbnails(), static_cast<int>(rows.size()));

    // Flung to the far end: the first rows are let go, the last ones come.
    auto* list = game.Find("Canvas/SafeArea/Grid")->GetComponent<engine::ScrollList>();
    // Each pass drags 1400 units upwards and lets the list run on for half a second. The position
    // reaches 0 at the far end, and the cap of 12 passes ends the loop even if the list does not
    // move.
    for (int i = 0; i < 12 && list->NormalizedPosition().y > 0.001f; ++i) {
        game.Input().DragTo(engine::Vec2{768, 500}, engine::Vec2{768, 1900}, 4);
        game.StepSeconds(0.5f);
    }
    EXPECT_LT(list->NormalizedPosition().y, 0.001f);
    game.Eng().Res().FinishLoads();
    game.Step();
    rows = held();
    ASSERT_FALSE(rows.empty());
    // Rows 28 to 33 are six rows at most, which is where the limit on held thumbnails below gets
    // its 6.
    EXPECT_GE(rows.front(), 28);
    EXPECT_EQ(rows.back(), 33);
    EXPECT_LE(Ctrl().HeldThumbnails(), 6 * GalleryController::columns + 1);
}
