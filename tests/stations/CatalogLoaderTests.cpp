/*
 * Runs the catalog loader on small definition files and pictures written for each test, then
 * checks the list entries it builds, the names it returns and the lines it logs. Files go into the
 * fixture's assets first, then a harness is started on that folder, then a catalog is loaded into
 * an element of its world. Clicks on the entries come back through a callback into a shared list.
 * Log checks need a verbose harness and capture the standard error stream around the load. The
 * tests cover good files, bad files, bad entries, names that leave the texture folder, size limits
 * and flavour colours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CatalogFixture.h"
#include "platform/data/Json.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextureImage.h"
#include "stations/CategoryItem.h"

using namespace kivo;

namespace {

// One list content under a live canvas, filled by the loader from the fixture's files.
struct CatalogLoad : ::testing::Test {
    // Must run before the helpers below, which use game and content unchecked; both are null until
    // then. A second call replaces the game and points content at the new world.
    GameHarness& Game(bool verbose = false) {
        GameHarness::Options options;
        options.assetsRoot = assets.Root();
        options.verbose = verbose;
        game = std::make_unique<GameHarness>(options);
        content = game->Eng().World().CreateChild("Content");
        return *game;
    }
    // Entries are added after those already in content, so several loads in one test build a
    // single list. The callback appends to clicked, which likewise gathers the clicks of all
    // loads.
    std::vector<std::string> Load(const Catalog& catalog, FlavorColorTable* colors = nullptr) {
        const auto prefab = game->Eng().Templates().Find(ui::categoryItemPrefabPath);
        return CatalogLoader::Load(catalog, prefab, content, [this](const std::string& n) { clicked.push_back(n); },
                                   colors);
    }
    CategoryItem* Entry(size_t i) { return content->Child(i)->GetComponent<CategoryItem>(); }
    // Gives an empty string when the entry has no texture, so a comparison fails with a readable
    // message instead of a crash.
    std::string ThumbName(size_t i) {
        auto tex = Entry(i)->baseImage->GetTexture();
        return tex ? tex->Name() : "";
    }
    float Ratio(size_t i) { return Entry(i)->baseAspectRatioFitter->AspectRatio(); }

    FixtureAssets assets;
    std::unique_ptr<GameHarness> game;
    engine::Element* content = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(CatalogLoad, EntriesFollowTheFileWithTheirThumbnailsRatiosAndClicks) {
    assets.Write("Definitions/CupDefinitions.json", R"([{"name":"BlueCup","extra":1},{"name":"PinkCup"}])");
    assets.Write("Definitions/LidDefinitions.json", R"([{"name":"DomeLid"}])");
    assets.Write("Definitions/StrawDefinitions.json", R"([{"name":"BendyStraw"}])");
    // Cups and lids keep the drink's proportions whatever their pictures' shapes.
    assets.Picture("Textures/Cups/BlueCup", 100, 100);
    // By its own shape this picture would give 50 / 300, about 0.167. The expected ratio is
    // 0.5451448, the same as for the square BlueCup, which shows the picture's size is not used.
    assets.Picture("Textures/Cups/PinkCup", 50, 300);
    assets.Picture("Textures/Lids/DomeLid", 100, 100);
    // A straw's ratio does come from its thumbnail: 100 / 400 = 0.25. Had the full picture below
    // been taken, the ratio would be 4.
    assets.Picture("Textures/Straws/BendyStraw_thumb", 100, 400);
    assets.Picture("Textures/Straws/BendyStraw", 400, 100);  // the full picture is not the thumbnail
    Game();

    EXPECT_EQ(Load(catalogs::cups), (std::vector<std::string>{"BlueCup", "PinkCup"}));
    Load(catalogs::lids);
    Load(catalogs::straws);
    // Two cups, one lid and one straw. The test stops here on another count, since the loop and
    // the clicks below index the children directly.
    ASSERT_EQ(content->ChildCount(), 4u);
    const struct { const char* entry; const char* thumb; float ratio; } expected[] = {
        {"BlueCup", "Textures/Cups/BlueCup", 0.5451448f},
        {"PinkCup", "Textures/Cups/PinkCup", 0.5451448f},
        {"DomeLid", "Textures/Lids/DomeLid", 2.0792682f},
        {"BendyStraw", "Textures/Straws/BendyStraw_thumb", 0.25f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(content->Child(i)->Name(), expected[i].entry);
        EXPECT_EQ(ThumbName(i), expected[i].thumb);
        EXPECT_FLOAT_EQ(Ratio(i), expected[i].ratio) << expected[i].entry;
    }

    // Indices run across the three loads: 1 is the second cup and 3 the straw, so entries of
    // separate loads report their own names.
    Entry(1)->mainButton->Click();
    Entry(3)->mainButton->Click();
    EXPECT_EQ(clicked, (std::vector<std::string>{"PinkCup", "BendyStraw"}));
}

TEST_F(CatalogLoad, BadFilesGiveAnEmptyListAndSayWhyWhenVerbose) {
    // In order: no file at all, a valid empty list, an object where an array belongs, and an array
    // without its closing bracket. The empty list is no error, so its null reason means that
    // nothing may be logged.
    const struct { const char* text; const char* why; } cases[] = {
        {nullptr, "no definition file"},
        {"[]", nullptr},
        {R"({"name":"BlueCup"})", "not an array"},
        {R"([{"name":"BlueCup"})", "not readable"},
    };
    // A case gets its own folder and game, so a file written for one can't be found by the next.
    // The local game hides the fixture's member of the same name.
    for (auto c : cases) {
        FixtureAssets fresh;
        if (c.text) fresh.Write("Definitions/CupDefinitions.json", c.text);
        GameHarness::Options options;
        options.assetsRoot = fresh.Root();
        options.verbose = true;
        GameHarness game(options);
        engine::Element* list = game.Eng().World().CreateChild("Content");
        ::testing::internal::CaptureStderr();
        const auto names = CatalogLoader::Load(catalogs::cups, game.Eng().Templates().Find(ui::categoryItemPrefabPath),
                                               list, {});
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(names.empty()) << (c.text ? c.text : "no file");
        EXPECT_EQ(list->ChildCount(), 0u);
        if (c.why) {
            // The line has to name the definition file as well as the reason, so that a log with
            // several catalogs can be followed.
            EXPECT_NE(err.find("Definitions/CupDefinitions"), std::string::npos) << err;
            EXPECT_NE(err.find(c.why), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

TEST_F(CatalogLoad, BadEntriesAreSkippedAndAMissingThumbnailShowsTheMissingPicture) {
    // Log lines count positions in the file, not in the finished list. SunLogo stands at 3 and
    // GhostLogo at 5, yet they become list entries 0 and 1. A wrong key and a name that is a
    // number are both reported as having no string name.
    assets.Write("Definitions/LogoDefinitions.json",
                 R"([7, {"nom":"StarLogo"}, {"name":5}, {"name":"SunLogo"}, [], {"name":"GhostLogo"}])");
    assets.Picture("Textures/Logos/SunLogo", 300, 150);
    Game(true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Load(catalogs::logos), (std::vector<std::string>{"SunLogo", "GhostLogo"}));
    const std::string err = ::testing::internal::GetCapturedStderr();

    // 300 / 150 = 2, from the thumbnail's own size.
    EXPECT_FLOAT_EQ(Ratio(0), 2.0f);
    EXPECT_EQ(ThumbName(1), CatalogLoader::missingTexturePath);
    auto missing = Entry(1)->baseImage->GetTexture();
    ASSERT_NE(missing, nullptr);
    EXPECT_FLOAT_EQ(Ratio(1), static_cast<float>(missing->Width()) / missing->Height());
    for (const char* line : {"entry 0 skipped: not an object", "entry 1 skipped: no string \"name\"",
                             "entry 2 skipped: no string \"name\"", "entry 4 skipped: not an object",
                             "entry 5 \"GhostLogo\": no thumbnail \"Textures/Logos/GhostLogo\""})
        EXPECT_NE(err.find(std::string("catalog \"Definitions/LogoDefinitions\": ") + line), std::string::npos)
            << line << "\n" << err;
}

// A name is a file name in its texture folder: one that climbs out (or is a path at all) is
// skipped, and no resource path opens anything outside the assets folder.
TEST_F(CatalogLoad, NamesThatLeaveTheTextureFolderAreSkippedAndNothingOutsideTheAssetsOpens) {
    TempDir outside;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before a test line tries to reach it.
    std::ofstream(outside.path / "x.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
    // The path from the logo folder to a file that does exist, without its extension. A null
    // texture further down therefore can't be put down to a wrong path.
    const std::string climb = std::filesystem::relative(outside.path / "x", std::filesystem::path(assets.Root()) /
                                                                               "Textures" / "Logos").string();
    // Finding ".." at position 0 proves that the path climbs; without that the test would prove
    // nothing.
    ASSERT_EQ(climb.rfind("..", 0), 0u) << climb;
    engine::Json list = engine::Json::array();
    // Six refused names, then a good one. Two dots inside a name, as in Sun..Logo, are enough to
    // refuse it, and so is an empty name. The good name at index 6 shows that the load carries on
    // past the bad ones.
    for (const std::string& name : {climb, std::string("Sub/SunLogo"), std::string("Sub\\SunLogo"),
                                    std::string(".."), std::string("Sun..Logo"), std::string(""),
                                    std::string("SunLogo")})
        list.push_back({{"name", name}});
    assets.Write("Definitions/LogoDefinitions.json", list.dump());
    assets.Picture("Textures/Logos/SunLogo", 300, 150);
    Game(true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Load(catalogs::logos), std::vector<std::string>{"SunLogo"});
    const std::string err = ::testing::internal::GetCapturedStderr();
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_NE(err.find("entry " + std::to_string(entry) + " skipped: the name holds a path separator"),
                  std::string::npos) << entry << "\n" << err;

    auto& res = game->Eng().Res();
    // The same file is tried by a climbing path and then by its absolute path, straight at the
    // resources without the loader's name check. The last line shows that an ordinary path still
    // opens.
    EXPECT_EQ(res.LoadTexture("Textures/Logos/" + climb), nullptr);
    EXPECT_EQ(res.LoadTexture((outside.path / "x").string()), nullptr);
    EXPECT_NE(res.LoadTexture("Textures/Logos/SunLogo"), nullptr);
}

// A definition file far larger than any catalog is refused unread, and a list longer than any
// station shows is cut, each said in one line.
TEST_F(CatalogLoad, AHugeDefinitionFileIsRefusedAndALongOneCut) {
    std::string many = "[";
    // The comma goes before every entry but the first, which keeps the text valid JSON with names
    // Cup0 to Cup599.
    for (int i = 0; i < 600; ++i) many += std::string(i ? "," : "") + "{\"name\":\"Cup" + std::to_string(i) + "\"}";
    assets.Write("Definitions/CupDefinitions.json", many + "]");
    std::string huge = "[";
    // 29 characters a time, so about 2.9 million in all. The text is well-formed to its end, which
    // leaves its size as the one reason to refuse it.
    for (int i = 0; i < 100000; ++i) huge += R"({"name":"LidNumberLongName"},)";
    assets.Write("Definitions/LidDefinitions.json", huge + R"({"name":"Lid"}])");
    Game(true);
    ::testing::internal::CaptureStderr();
    const std::vector<std::string> cups = Load(catalogs::cups);
    const std::vector<std::string> lids = Load(catalogs::lids);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(cups.size(), CatalogLoader::maxEntries);
    // The front of the list is what stays: with 500 entries kept, the last name is Cup499.
    EXPECT_EQ(cups.back(), "Cup" + std::to_string(CatalogLoader::maxEntries - 1));
    EXPECT_NE(err.find("600 entries; only the first 500 are shown"), std::string::npos) << err;
    EXPECT_TRUE(lids.empty());
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
}

// Pairs of digits become red, green and blue over 255, with alpha 1: in fF80a0, ff is 255, 80 is
// 128 and a0 is 160. A leading # or space fails, as it takes the place of a digit.
TEST(FlavorColor, SixHexDigitsEitherCaseAndNothingElse) {
    const struct { const char* text; bool valid; engine::Color color; } cases[] = {
        {"00ff00", true, {0, 1, 0, 1}},
        {"ff8000", true, {1, 128 / 255.0f, 0, 1}},
        {"FF8000", true, {1, 128 / 255.0f, 0, 1}},
        {"fF80a0", true, {1, 128 / 255.0f, 160 / 255.0f, 1}},
        {"ff8000zz", true, {1, 128 / 255.0f, 0, 1}},  // read no further than six
        {"#ff8000", false, {}},
        {"ff80", false, {}},
        {"", false, {}},
        {"ff80g0", false, {}},
        {" ff8000", false, {}},
    };
    for (auto c : cases) {
        auto color = CatalogLoader::ParseFlavorColor(c.text);
        // Stops the test on a mismatch, because the colour is read from the optional right after.
        ASSERT_EQ(color.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(*color, c.color) << c.text;
        }
    }
}

TEST_F(CatalogLoad, FlavoursFillTheColourTableAndDropEntriesWithoutAValidColour) {
    // Lime and Mango are usable. Cherry's colour begins with #, Plain has none, and Grape's is a
    // number rather than a string, although 8388863 is 8000ff in hex. The dropped three must be
    // absent from both the returned names and the table.
    assets.Write("Definitions/FlavorDefinitions.json",
                 R"([{"name":"Lime","color":"00ff00"},{"name":"Cherry","color":"#ff0000"},
                     {"name":"Plain"},{"name":"Grape","color":8388863},{"name":"Mango","color":"FF8000"}])");
    Game();
    FlavorColorTable colors;
    EXPECT_EQ(Load(catalogs::flavors, &colors), (std::vector<std::string>{"Lime", "Mango"}));
    EXPECT_EQ(colors, (FlavorColorTable{{"Lime", {0, 1, 0, 1}}, {"Mango", {1, 128 / 255.0f, 0, 1}}}));
    EXPECT_EQ(ThumbName(0), CatalogLoader::missingTexturePath) << "flavours look for name + \"_thumb\"";
}

}  // namespace
