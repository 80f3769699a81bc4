#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameHarness.h"
#include "app/DrinkGallery.h"
#include "platform/desktop/ScreenshotScript.h"

using kivo::KivoRoot;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Entries(const std::string& jsonText) { return nlohmann::json::parse(jsonText).size(); }

bool HasPaint(const engine::TexturePtr& texture) {
    if (!texture) return false;
    const auto& data = texture->Data();
    for (size_t i = 3; i < data.size(); i += 4)
        if (data[i] != 0) return true;
    return false;
}

}  // namespace

// One drink from the main menu to the trophy board and back, played by taps, holds and drags on
// the screen alone: the same road the screenshot tour shows, checked at every station.
TEST(WholeRoad, ADrinkIsBuiltDrunkChilledAndRankedThenANewOneBegins) {
    GameHarness::Options options;
    options.gameDialogs = true;  // the rating prompt shows, as in a window, and is answered
    GameHarness game(options);
    game.Load("MainMenu");
    game.Step();
    const auto script = engine::ScreenshotScript::Parse(
        ReadFile(std::string(KIVO_SOURCE_ASSETS) + "/../tools/shots/tour.txt"), "tour.txt");

    std::map<std::string, std::string> sceneAt;
    script.Run(game.Input(), 1.0f / 60, [&](const std::string& shot) {
        sceneAt[shot] = game.Scene();
        if (shot == "07-painted-cup") {
            EXPECT_EQ(KivoRoot::lastCupName, "OceanCup");
            EXPECT_EQ(KivoRoot::lastLidName, "CherryLid");
        } else if (shot == "08-flavor-station") {
            // Next kept the paint: the heart stamp is on the cup the next station shows.
            EXPECT_TRUE(HasPaint(KivoRoot::lastPaintCupTex));
            EXPECT_EQ(Entries(KivoRoot::lastFillingJson), 0u);
        } else if (shot == "12-full-cup") {
            EXPECT_EQ(Entries(KivoRoot::lastFillingJson), 20u);
            EXPECT_EQ(KivoRoot::GetLastUniqueColors().size(), 3u);  // cherry, lemon and our own
        } else if (shot == "15-cleaning-done") {
            auto* next = game.Find("Canvas/SafeArea/TopBar/NextButton");
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(next->ActiveInHierarchy());
        } else if (shot == "20-drink-station") {
            EXPECT_EQ(KivoRoot::lastStrawName, "StrawCherry");
            EXPECT_EQ(KivoRoot::lastLogoName, "LogoHeart");
            EXPECT_EQ(Entries(KivoRoot::lastDecalNameJson), 3u);  // the cat, the panda and the star
            EXPECT_EQ(Entries(KivoRoot::lastFillingJson), 20u);
        } else if (shot == "03b-gallery-empty") {
            EXPECT_TRUE(game.Find("Canvas/EmptyShelf")->ActiveInHierarchy());
            EXPECT_FALSE(game.Find("Canvas/SafeArea/Grid")->ActiveInHierarchy());
        } else if (shot == "29-gallery" || shot == "32-gallery-again") {
            // Kept once when the drink station was first reached; neither the return from the
            // chilling game nor drinking it again kept another.
            ASSERT_EQ(kivo::DrinkGallery::Current().Entries().size(), 1u) << shot;
            EXPECT_NE(game.Find("Canvas/SafeArea/Grid/Content/Drink0"), nullptr);
            EXPECT_EQ(game.Find("Canvas/SafeArea/Grid/Content/Drink1"), nullptr);
        } else if (shot == "30-gallery-drink") {
            // Big, as it was made.
            EXPECT_EQ(KivoRoot::lastCupName, "OceanCup");
            EXPECT_EQ(Entries(KivoRoot::lastDecalNameJson), 3u);
            EXPECT_TRUE(HasPaint(KivoRoot::lastPaintCupTex));
            EXPECT_NE(game.Find("Canvas/Viewer/KivoParent/KivoRoot"), nullptr);
        } else if (shot == "31-drink-again") {
            EXPECT_EQ(KivoRoot::lastStrawName, "StrawCherry");
            EXPECT_EQ(Entries(KivoRoot::lastFillingJson), 20u);
        } else if (shot == "28-main-menu-again") {
            EXPECT_TRUE(KivoRoot::lastCupName.empty());
            EXPECT_EQ(KivoRoot::lastFillingJson, "[]");
            EXPECT_EQ(KivoRoot::lastDecalNameJson, "[]");
            EXPECT_FALSE(KivoRoot::lastPaintCupTex);
        }
    });

    const std::map<std::string, std::string> expected = {
        {"01-main-menu", "MainMenu"},           {"02-info-popup", "MainMenu"},
        {"04-cup-lid-station", "CupLidSelect"}, {"08-flavor-station", "FlavorFill"},
        {"13-cleaning", "CleaningMinigame"},    {"16-decorate", "Decorate"},
        {"20-drink-station", "Drink"},          {"22-chilling-ready", "ChillingMinigame"},
        {"25-scores-new-entry", "ChillingScores"}, {"27-chilling-again", "ChillingMinigame"},
        {"28-main-menu-again", "MainMenu"},     {"03b-gallery-empty", "Gallery"},
        {"29-gallery", "Gallery"},              {"30-gallery-drink", "Gallery"},
        {"31-drink-again", "Drink"},            {"33-main-menu-last", "MainMenu"}};
    for (const auto& [shot, scene] : expected) EXPECT_EQ(sceneAt[shot], scene) << shot;

    // What outlasts the run: every entry into the drink station (from decorating, back from the
    // chilling game, and drinking it again from the gallery) counted, and the named score of the
    // chilling game.
    const auto stored = nlohmann::json::parse(ReadFile(game.Eng().Prefs().FilePath()));
    EXPECT_EQ(stored.value("CompletedDrinkCount", 0), 3);
    const auto scores = nlohmann::json::parse(stored.value("ChillingScores", std::string("[]")));
    const auto names = nlohmann::json::parse(stored.value("ChillingNames", std::string("[]")));
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_GE(scores[0].get<int>(), 1);
    EXPECT_EQ(names, nlohmann::json::array({"Mia"}));
}
