#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "GameHarness.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/Toggle.h"
#include "stations/DecorateController.h"

using namespace kivo;

namespace {
const std::string top = "Canvas/SafeArea/TopBar/";
const std::string bottom = "Canvas/SafeArea/BottomBar/";

std::vector<std::unique_ptr<engine::Element>> EmptyScene() { return {}; }

size_t Plays(GameHarness& game, const std::string& clip) {
    size_t n = 0;
    for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/" + clip;
    return n;
}

struct Decorate : ::testing::Test {
    GameHarness game;
    explicit Decorate(GameHarness::Options options = {}) : game(options) {}
    void SetUp() override {
        KivoRoot::lastCupName = "CherryCup";
        KivoRoot::lastLidName = "CherryLid";
        KivoRoot::lastFillingJson = "[\"[1,0,0,1]\"]";
        Enter();
    }
    void Enter() {
        // The neighbours may be missing; only this station is under test.
        for (const char* name : {"FlavorFill", "Drink"})
            if (!game.Eng().Scenes().Contains(name)) game.Eng().Scenes().Register(name, EmptyScene);
        game.Load("Decorate");
        game.Step();
        game.Audio().ClearLog();
    }
    DecorateController& Ctrl() { return *game.Find("Decorate")->GetComponent<DecorateController>(); }
    KivoRoot& Kivo() { return *Ctrl().kivoRoot(); }
    void Open(const char* toggle) {
        game.Tap(top + toggle);
        game.StepSeconds(0.6f);
    }
    void Choose(const char* list, const std::string& item) {
        game.Tap(top + list + "/Viewport/Content/" + item);
        game.StepSeconds(0.6f);
    }
    void AddStickers(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Open("DecalToggle");
            Choose("DecalScrollView", name);
        }
    }
    std::vector<std::string> Stickers() {
        std::vector<std::string> names;
        for (const auto& c : Kivo().decalRootTrans->Children())
            if (!c->IsPendingDestroy()) names.push_back(c->Name());
        return names;
    }
    bool NextShown() { return Ctrl().nextBtn->ActiveInHierarchy(); }
};
}  // namespace

TEST_F(Decorate, StartsWithTheListsBuiltAndClosedAndTheStickersMovable) {
    const float h = static_cast<float>(game.Device().ScreenHeight());
    struct List {
        engine::Element* panel;
        engine::Vec3 orig;
        engine::Element* content;
        const char* first;
    };
    const List lists[] = {
        {Ctrl().strawScrollViewTrans, Ctrl().origStrawScrollViewPos, Ctrl().strawScrollContentTrans, "StrawCherry"},
        {Ctrl().logoScrollViewTrans, Ctrl().origLogoScrollViewPos, Ctrl().logoScrollContentTrans, "LogoStar"},
        {Ctrl().decalScrollViewTrans, Ctrl().origDecalScrollViewPos, Ctrl().decalScrollContentTrans, "NewDecalCat"},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.first);
        EXPECT_EQ(l.panel->LocalPosition(), l.orig);
        EXPECT_EQ(l.orig.y, -300 - ui::categoryPanelSize.y / 2 + 2 * h) << "raised twice the screen height";
        ASSERT_GT(l.content->ChildCount(), 5u);
        EXPECT_EQ(l.content->Child(0)->Name(), l.first);
    }
    EXPECT_TRUE(Kivo().AreDecalsCurrentlyEnabled());
    EXPECT_FALSE(NextShown());
}

TEST_F(Decorate, OneListAtATimeSinceTheyOpenInOnePlace) {
    Open("StrawToggle");
    game.Audio().ClearLog();
    Open("DecalToggle");
    EXPECT_EQ(Plays(game, "ButtonPress"), 2u) << "the sticker list opens, the straw list closes";
    EXPECT_FALSE(Ctrl().strawCategoryToggle->IsOn());
    EXPECT_EQ(Ctrl().strawScrollViewTrans->LocalPosition(), Ctrl().origStrawScrollViewPos);
    game.Tap(top + "DecalToggle");
    game.StepSeconds(0.6f);
    EXPECT_FALSE(Ctrl().decalCategoryToggle->IsOn()) << "a second tap closes it again";
    EXPECT_EQ(Ctrl().decalScrollViewTrans->LocalPosition(), Ctrl().origDecalScrollViewPos);
}

TEST_F(Decorate, AStrawClosesTheListAndBringsNext) {
    Open("StrawToggle");
    game.Audio().ClearLog();
    Choose("StrawScrollView", "StrawLemon");
    EXPECT_EQ(Plays(game, "ButtonPress"), 1u) << "the list closing, and nothing for the choice itself";
    EXPECT_EQ(KivoRoot::lastStrawName, "StrawLemon");
    EXPECT_FALSE(Ctrl().strawCategoryToggle->IsOn());
    EXPECT_EQ(Ctrl().strawScrollViewTrans->LocalPosition(), Ctrl().origStrawScrollViewPos);
    EXPECT_TRUE(NextShown());
    const engine::Vec3 rest = Ctrl().nextBtn->LocalPosition();
    game.StepSeconds(1);
    EXPECT_EQ(Ctrl().nextBtn->LocalPosition(), rest) << "it slides in once";
}

TEST_F(Decorate, ComeBackToWithAStrawItOpensWithNextInPlace) {
    Open("StrawToggle");
    Choose("StrawScrollView", "StrawCherry");
    game.StepSeconds(1);
    const engine::Vec3 rest = Ctrl().nextBtn->LocalPosition();
    game.Tap(top + "NextButton");
    ASSERT_EQ(game.Scene(), "Drink");
    game.Load("Decorate");  // the first frame shows what this finds, before any update
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Ctrl().nextBtn->LocalPosition(), rest);
    game.StepSeconds(0.5f);
    EXPECT_EQ(Ctrl().nextBtn->LocalPosition(), rest);
}

TEST_F(Decorate, LogosAndStickersBeforeAStrawLeaveNextHidden) {
    Open("LogoToggle");
    Choose("LogoScrollView", "LogoMoon");
    AddStickers({"DecalStar"});
    EXPECT_EQ(KivoRoot::lastLogoName, "LogoMoon");
    EXPECT_EQ(Stickers(), std::vector<std::string>{"DecalStar"});
    EXPECT_FALSE(NextShown());
}

TEST_F(Decorate, UndoAndDelete) {
    game.Tap(bottom + "UndoButton");
    EXPECT_EQ(Plays(game, "Undo"), 1u);
    EXPECT_TRUE(Stickers().empty());

    Open("StrawToggle");
    Choose("StrawScrollView", "StrawCherry");
    AddStickers({"DecalStar", "NewDecalCat", "DecalBearBrown"});
    game.Tap(bottom + "UndoButton");
    EXPECT_EQ(Stickers(), (std::vector<std::string>{"DecalStar", "NewDecalCat"}));

    game.Audio().ClearLog();
    game.Tap(bottom + "DeleteButton");
    EXPECT_EQ(Plays(game, "Delete"), 1u);
    EXPECT_TRUE(Stickers().empty());
    EXPECT_TRUE(Kivo().hasStrawBeenSet());
    game.Step();
    game.Tap(top + "NextButton");
    EXPECT_EQ(KivoRoot::lastDecalNameJson, "[]");
    EXPECT_EQ(game.Scene(), "Drink");
}

// Each new sticker shows where it can be seen: away from the logo and the stickers before it while
// the cup has room, then a little beside the newest, never outside the area it can be dragged in.
TEST_F(Decorate, NewStickersLandWhereTheyAreSeen) {
    Open("LogoToggle");
    Choose("LogoScrollView", "LogoHeart");
    const engine::Vec2 logo = Kivo().decalRootTrans->InverseTransformPoint(Kivo().logoImage->Owner().WorldPosition().XY());
    // Entries in the list's first rows, which a tap reaches without scrolling.
    const char* names[] = {"DecalStar", "NewDecalCat", "NewDecalPenguin", "DecalBearPanda", "DecalBearBrown"};
    std::vector<engine::Vec2> placed;
    for (const char* name : names) {
        AddStickers({name});
        placed.push_back(Kivo().decalRootTrans->Children().back()->LocalPosition().XY());
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE((placed[i] - logo).Length(), 60) << names[i] << " on the logo";
        for (size_t j = 0; j < i; ++j) EXPECT_GE((placed[i] - placed[j]).Length(), 60) << names[i] << " on " << names[j];
    }
    const engine::Vec2 area = Kivo().decalRootTrans->Size();
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 newest = Kivo().decalRootTrans->Children().back()->LocalPosition().XY();
        AddStickers({"DecalStar"});
        ASSERT_EQ(Kivo().DecalCount(), 6 + i);
        engine::Element& added = *Kivo().decalRootTrans->Children().back();
        const engine::Vec2 p = added.LocalPosition().XY();
        EXPECT_GT((p - newest).Length(), 20) << "sticker " << i << " hides the one before";
        const engine::Vec2 half = added.Size().Scaled(added.LocalScale().XY()) * 0.5f;
        EXPECT_LE(std::fabs(p.x) + half.x, area.x / 2 + 0.01f) << i;
        EXPECT_LE(std::fabs(p.y) + half.y, area.y / 2 + 0.01f) << i;
    }
}

TEST_F(Decorate, NextCarriesTheStickersToTheDrinkStation) {
    Open("StrawToggle");
    Choose("StrawScrollView", "StrawCherry");
    AddStickers({"DecalStar", "DecalBearPanda"});
    game.Tap(top + "NextButton");
    EXPECT_EQ(game.Scene(), "Drink");
    EXPECT_EQ(KivoRoot::lastDecalNameJson, R"(["DecalStar","DecalBearPanda"])");
    EXPECT_EQ(KivoRoot::lastDecalScaleJson, R"(["[1.5,1.5,1]","[1,1,1]"])");
}

TEST_F(Decorate, PreviousByButtonOrBackKeyEmptiesTheDrinkButTheCupAndLid) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        Enter();
        Open("StrawToggle");
        Choose("StrawScrollView", "StrawCherry");
        Open("LogoToggle");
        Choose("LogoScrollView", "LogoSun");
        AddStickers({"DecalStar"});
        Kivo().UpdateLastDecalData();
        if (byBackKey)
            game.Back();
        else
            game.Tap(top + "PreviousButton");
        EXPECT_EQ(game.Scene(), "FlavorFill");
        EXPECT_EQ(KivoRoot::lastFillingJson, "[]");
        EXPECT_EQ(KivoRoot::lastStrawName, "");
        EXPECT_EQ(KivoRoot::lastLogoName, "");
        EXPECT_EQ(KivoRoot::lastDecalNameJson, "[]");
        EXPECT_EQ(KivoRoot::lastCupName, "CherryCup");
        EXPECT_EQ(KivoRoot::lastLidName, "CherryLid");
    }
}

TEST_F(Decorate, BackKeyClosesAnOpenListFirstAndWaitsForPopups) {
    Open("LogoToggle");
    game.Audio().ClearLog();
    game.Back();
    EXPECT_EQ(Plays(game, "ButtonPress"), 1u);
    EXPECT_EQ(game.Scene(), "Decorate");
    game.StepSeconds(0.6f);
    EXPECT_EQ(Ctrl().logoScrollViewTrans->LocalPosition(), Ctrl().origLogoScrollViewPos);
    EXPECT_FALSE(Ctrl().logoCategoryToggle->IsOn()) << "the toggle shows the list closed";

    PopupController::popupShown = true;
    game.Back();
    EXPECT_EQ(game.Scene(), "Decorate");
    PopupController::popupShown = false;
    game.Back();
    EXPECT_EQ(game.Scene(), "FlavorFill");
}

namespace {
// Lists of the test's own, to show how names that carry two kinds are applied.
struct DecorateOwnLists : Decorate {
    static FixtureAssets& Assets() {
        static FixtureAssets assets;
        static const bool written = [] {
            assets.Write("Definitions/StrawDefinitions.json", R"([{"name":"StrawPlain"}])");
            assets.Write("Definitions/LogoDefinitions.json", R"([{"name":"LogoAndDecal"},{"name":"Sunny"}])");
            assets.Write("Definitions/DecalDefinitions.json", R"([{"name":"DecalStrawberry"}])");
            return true;
        }();
        (void)written;
        return assets;
    }
    static GameHarness::Options Own() {
        GameHarness::Options o;
        o.assetsRoot = Assets().Root();
        return o;
    }
    DecorateOwnLists() : Decorate(Own()) {}
};
}  // namespace

TEST_F(DecorateOwnLists, TheFirstKindInTheNameWins) {
    Open("LogoToggle");
    Choose("LogoScrollView", "LogoAndDecal");
    EXPECT_EQ(KivoRoot::lastLogoName, "LogoAndDecal");
    EXPECT_TRUE(Stickers().empty());

    AddStickers({"DecalStrawberry"});
    EXPECT_EQ(KivoRoot::lastStrawName, "DecalStrawberry") << "\"Straw\" comes before \"Decal\"";
    EXPECT_TRUE(Stickers().empty());

    Open("LogoToggle");
    Choose("LogoScrollView", "Sunny");
    EXPECT_EQ(KivoRoot::lastLogoName, "LogoAndDecal") << "a name of no kind changes nothing";
    EXPECT_FALSE(Ctrl().logoCategoryToggle->IsOn()) << "but the lists still close";
}
