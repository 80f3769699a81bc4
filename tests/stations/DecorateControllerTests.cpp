/*
 * Plays the Decorate scene through taps, drags, the back key and stepped time, then checks the
 * controller, the stickers under the decal root and the static KivoRoot fields that carry the
 * drink between scenes. The fixture writes cup, lid and filling into those fields before it loads
 * the scene. Its helpers build on one another: Open taps a toggle, Choose taps an entry in the
 * list now open, and AddStickers does both for each name. Sounds are counted from a log that Enter
 * clears, and tests clear it again just before the step they measure.
 */
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "GameHarness.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/Toggle.h"
#include "stations/DecorateController.h"

using namespace kivo;

namespace {
// Both prefixes end in a slash because names are appended directly: top + "NextButton" gives
// "Canvas/SafeArea/TopBar/NextButton".
const std::string top = "Canvas/SafeArea/TopBar/";
const std::string bottom = "Canvas/SafeArea/BottomBar/";

std::vector<std::unique_ptr<engine::Element>> EmptyScene() { return {}; }

size_t Plays(GameHarness& game, const std::string& clip) {
    size_t n = 0;
    // The comparison is a bool, so it adds 1 for a match and 0 otherwise. The clip name must match
    // whole; a longer name that starts the same way does not count.
    for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/" + clip;
    return n;
}

// The options have a default because gtest builds the fixture without arguments; a derived fixture
// can pass its own to run the same helpers on other assets.
struct Decorate : ::testing::Test {
    GameHarness game;
    explicit Decorate(GameHarness::Options options = {}) : game(options) {}
    void SetUp() override {
        // These fields are static and belong to no single harness, so every test writes them
        // afresh. That has to come before Enter, so that the scene loads with a cup, a lid and one
        // filling entry.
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
        game.Settle();
        // Cleared last, so that sounds made by loading and settling do not count in a test.
        game.Audio().ClearLog();
    }
    // Looked up at every call, because a test may load the scene again and a reference kept from
    // before could belong to the scene that was left.
    DecorateController& Ctrl() { return *game.Find("Decorate")->GetComponent<DecorateController>(); }
    KivoRoot& Kivo() { return *Ctrl().kivoRoot(); }
    // The 0.6 seconds let the panel finish moving, so that a following tap finds the list entry
    // where it will stay.
    void Open(const char* toggle) {
        game.Tap(top + toggle);
        game.StepSeconds(0.6f);
    }
    // The list must already be open, since the tap goes to the entry's place on the screen. The
    // wait afterwards covers the closing that a choice sets off.
    void Choose(const char* list, const std::string& item) {
        game.Tap(top + list + "/Viewport/Content/" + item);
        game.StepSeconds(0.6f);
    }
    void AddStickers(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // Opened again for every name, because choosing an entry closes the list.
            Open("DecalToggle");
            Choose("DecalScrollView", name);
        }
    }
    std::vector<std::string> Stickers() {
        std::vector<std::string> names;
        // A removed sticker can remain a child until its destruction is carried out, so those are
        // passed over. The names keep the child order, which the tests read as the order of
        // adding.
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
        // Closed panels wait above their open place. With a panel 600 high and a screen 1000 high,
        // for example, the height is -300 - 300 + 2000 = 1400.
        EXPECT_EQ(l.orig.y, -300 - ui::categoryPanelSize.y / 2 + 2 * h) << "raised twice the screen height";
        // An assertion and not an expectation, because the next line reads the first child and
        // needs one to be there.
        ASSERT_GT(l.content->ChildCount(), 5u);
        EXPECT_EQ(l.content->Child(0)->Name(), l.first);
    }
    EXPECT_TRUE(Kivo().AreDecalsCurrentlyEnabled());
    EXPECT_FALSE(NextShown());
}

TEST_F(Decorate, OneListAtATimeSinceTheyOpenInOnePlace) {
    Open("StrawToggle");
    // Drops the sound of opening the straw list, so the two counted below belong to the tap on the
    // sticker toggle alone.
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
    // One more second after the wait in Choose, so that the position read next is where the button
    // comes to rest and not a point on its way.
    game.StepSeconds(1);
    const engine::Vec3 rest = Ctrl().nextBtn->LocalPosition();
    game.Tap(top + "NextButton");
    ASSERT_EQ(game.Scene(), "Drink");
    game.Load("Decorate");  // the first frame shows what this finds, before any update
    // Enter would not do here: it steps and settles before it returns, and a button still sliding
    // in on the first frame would go unnoticed.
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Ctrl().nextBtn->LocalPosition(), rest);
    game.StepSeconds(0.5f);
    EXPECT_EQ(Ctrl().nextBtn->LocalPosition(), rest);
}

// Next depends on the straw. The logo name is stored and the sticker hangs under the decal root,
// yet neither brings the button.
TEST_F(Decorate, LogosAndStickersBeforeAStrawLeaveNextHidden) {
    Open("LogoToggle");
    Choose("LogoScrollView", "LogoMoon");
    AddStickers({"DecalStar"});
    EXPECT_EQ(KivoRoot::lastLogoName, "LogoMoon");
    EXPECT_EQ(Stickers(), std::vector<std::string>{"DecalStar"});
    EXPECT_FALSE(NextShown());
}

// Follows one undo history: three stickers are added, one Undo leaves two, Delete takes both, one
// Undo returns both and two more remove them. That makes four working Undo taps for four steps,
// since Delete is one step however many stickers it takes.
TEST_F(Decorate, UndoAndDelete) {
    auto* undo = game.Find(bottom + "UndoButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(undo->Interactable()) << "nothing to undo: greyed, as the paint Undo is";
    game.Tap(bottom + "UndoButton");
    EXPECT_EQ(Plays(game, "Undo"), 0u);
    EXPECT_TRUE(Stickers().empty());

    // The straw is there for the tap on Next at the end. It is no undo step of its own: Undo turns
    // grey below once the stickers are gone, although the straw was chosen too.
    Open("StrawToggle");
    Choose("StrawScrollView", "StrawCherry");
    AddStickers({"DecalStar", "NewDecalCat", "DecalBearBrown"});
    EXPECT_TRUE(undo->Interactable());
    game.Tap(bottom + "UndoButton");
    EXPECT_EQ(Plays(game, "Undo"), 1u);
    EXPECT_EQ(Stickers(), (std::vector<std::string>{"DecalStar", "NewDecalCat"}));

    // The cat moved, grown and turned: Undo after Delete puts both back as they were, in one step.
    engine::Element* cat = Kivo().decalRootTrans->Children().back().get();
    // The landing place is read from the sticker afterwards and not computed from the 30 and 40,
    // which are screen units, while the sticker's position is local to the decal root.
    game.Input().DragTo(game.Input().ScreenPointOf("Canvas/KivoParent/KivoRoot/DecalRoot/NewDecalCat"),
                        game.Input().ScreenPointOf("Canvas/KivoParent/KivoRoot/DecalRoot/NewDecalCat") + engine::Vec2{30, 40});
    // Scale and turn are set on the element directly, with no gesture, so Undo can restore them
    // only if Delete took the values from the element as it stood.
    cat->SetLocalScale({1.3f, 1.3f, 1});
    cat->SetLocalEulerAngles({0, 0, 40});
    const engine::Vec3 catAt = cat->LocalPosition();
    game.Audio().ClearLog();
    game.Tap(bottom + "DeleteButton");
    EXPECT_EQ(Plays(game, "Delete"), 1u);
    EXPECT_TRUE(Stickers().empty());
    EXPECT_TRUE(Kivo().hasStrawBeenSet());
    game.Step();
    EXPECT_TRUE(undo->Interactable()) << "the delete can be undone";
    game.Tap(bottom + "UndoButton");
    ASSERT_EQ(Stickers(), (std::vector<std::string>{"DecalStar", "NewDecalCat"}));
    // Fetched again, because the pointer from before the delete may refer to a destroyed element.
    // The names just checked show that the last child is the cat.
    cat = Kivo().decalRootTrans->Children().back().get();
    EXPECT_EQ(cat->LocalPosition(), catAt);
    EXPECT_EQ(cat->LocalScale(), (engine::Vec3{1.3f, 1.3f, 1}));
    EXPECT_NEAR(cat->LocalEulerAngles().z, 40, 1e-3);

    // Then the steps before the delete, one sticker a tap, until nothing is left to undo.
    game.Tap(bottom + "UndoButton");
    game.Tap(bottom + "UndoButton");
    EXPECT_TRUE(Stickers().empty());
    game.Step();
    EXPECT_FALSE(undo->Interactable());

    // A sticker that was added and deleted must not travel on: Next stores an empty JSON list.
    AddStickers({"DecalStar"});
    game.Tap(bottom + "DeleteButton");
    game.Step();
    game.Tap(top + "NextButton");
    EXPECT_EQ(KivoRoot::lastDecalNameJson, "[]");
    EXPECT_EQ(game.Scene(), "Drink");
}

// Each new sticker shows where it covers least of what is there: the first ones on free parts of
// the cup, away from the logo; from then on spread over the face, never piled on an earlier one,
// never outside the area it can be dragged in.
TEST_F(Decorate, TwentyNewStickersSpreadOverTheCup) {
    Open("LogoToggle");
    Choose("LogoScrollView", "LogoHeart");
    // A picture treated as a circle, in the coordinates of the decal root, so that covering
    // becomes a comparison of distances and radii.
    struct Disc {
        engine::Vec2 centre;
        float radius;
    };
    auto drawn = [](const engine::Element& e, engine::Vec2 at) {
        const engine::Vec2 side = e.Size().Scaled(e.LocalScale().XY());
        // The longer side after scaling decides: a 100 by 80 picture at scale 1.5 measures 150 by
        // 120, so its radius is decalFootprint times 150.
        return Disc{at, KivoRoot::decalFootprint * std::max(side.x, side.y)};
    };
    const engine::Element& logoNode = Kivo().logoImage->Owner();
    // The logo's world position is converted to the decal root's space, where the stickers' local
    // positions are given; otherwise distances between the two would mix different origins.
    const Disc logo = drawn(logoNode, Kivo().decalRootTrans->InverseTransformPoint(logoNode.WorldPosition().XY()));
    // Entries in the list's first rows, which a tap reaches without scrolling.
    const char* names[] = {"DecalStar", "NewDecalCat", "NewDecalPenguin", "DecalBearPanda", "DecalBearBrown"};
    const engine::Vec2 area = Kivo().decalRootTrans->Size();
    std::vector<Disc> placed;
    for (int i = 0; i < 20; ++i) {
        const char* name = names[i % 5];
        AddStickers({name});
        // Stops the test if a sticker was not added, since the last child read next would then be
        // an earlier sticker, or there would be none.
        ASSERT_EQ(Kivo().DecalCount(), i + 1);
        const engine::Element& added = *Kivo().decalRootTrans->Children().back();
        const engine::Vec2 p = added.LocalPosition().XY();
        const Disc d = drawn(added, p);
        const engine::Vec2 half = added.Size().Scaled(added.LocalScale().XY()) * 0.5f;
        // Positions count from the middle of the area, so the centre's distance plus half the
        // picture may reach half the area. In an area 400 wide, a sticker 100 wide may sit at most
        // 150 from the middle; 0.01 allows for rounding.
        EXPECT_LE(std::fabs(p.x) + half.x, area.x / 2 + 0.01f) << i;
        EXPECT_LE(std::fabs(p.y) + half.y, area.y / 2 + 0.01f) << i;
        // The first five must not touch the logo or one another: circles of radius 40 and 60 need
        // centres at least 99.5 apart. From the sixth on, overlap is allowed and only the 25 unit
        // distance between centres holds.
        if (i < 5) {
            EXPECT_GE((p - logo.centre).Length(), d.radius + logo.radius - 0.5f) << name << " covers the logo";
            for (const Disc& o : placed) EXPECT_GE((p - o.centre).Length(), d.radius + o.radius - 0.5f) << i;
        }
        for (size_t j = 0; j < placed.size(); ++j)
            EXPECT_GT((p - placed[j].centre).Length(), 25) << "sticker " << i << " piled on sticker " << j;
        // Added after the checks, so that a sticker is not compared with itself at distance 0.
        placed.push_back(d);
    }
    // Nowhere on the face do more than three pictures lie on one another.
    int deepest = 0;
    for (float y = -area.y / 2; y <= area.y / 2; y += 8)
        for (float x = -area.x / 2; x <= area.x / 2; x += 8) {
            // Starts at 1 inside the logo and 0 elsewhere, then gains 1 for every sticker circle
            // over the point. The logo therefore counts as a picture: with two stickers over it
            // the depth is 3, the most allowed.
            int depth = (engine::Vec2{x, y} - logo.centre).Length() < logo.radius;
            for (const Disc& o : placed) depth += (engine::Vec2{x, y} - o.centre).Length() < o.radius;
            deepest = std::max(deepest, depth);
        }
    EXPECT_LE(deepest, 3);
}

TEST_F(Decorate, NextCarriesTheStickersToTheDrinkStation) {
    Open("StrawToggle");
    Choose("StrawScrollView", "StrawCherry");
    AddStickers({"DecalStar", "DecalBearPanda"});
    game.Tap(top + "NextButton");
    EXPECT_EQ(game.Scene(), "Drink");
    EXPECT_EQ(KivoRoot::lastDecalNameJson, R"(["DecalStar","DecalBearPanda"])");
    // Entries of the name and scale lists belong together by index: DecalStar has scale 1.5 and
    // DecalBearPanda 1. Each vector is stored as a string inside the JSON array.
    EXPECT_EQ(KivoRoot::lastDecalScaleJson, R"(["[1.5,1.5,1]","[1,1,1]"])");
}

TEST_F(Decorate, PreviousByButtonOrBackKeyEmptiesTheDrinkButTheCupAndLid) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        // The first pass ends in FlavorFill, so the second has to enter the station again before
        // it can try the back key.
        Enter();
        Open("StrawToggle");
        Choose("StrawScrollView", "StrawCherry");
        Open("LogoToggle");
        Choose("LogoScrollView", "LogoSun");
        AddStickers({"DecalStar"});
        // Writes the sticker into the static lists while the station is still open, so that the
        // "[]" expected below shows that leaving emptied them.
        Kivo().UpdateLastDecalData();
        if (byBackKey)
            game.Back();
        else
            game.Tap(bottom + "PreviousButton");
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

    // The flag is static and is set directly in place of a real popup. It goes back to false
    // below, and since a failed expectation does not end the test, that reset is reached even
    // then.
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
    // Holds the folder in function-local statics, made at the first call and shared by later
    // fixtures. The assets are declared before the flag because the lambda writes through them.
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
    // Static because its result is an argument for the base class constructor, which runs before
    // this class has an object to call it on.
    static GameHarness::Options Own() {
        GameHarness::Options o;
        o.assetsRoot = Assets().Root();
        return o;
    }
    DecorateOwnLists() : Decorate(Own()) {}
};
}  // namespace

// The kind comes from the name and not from the list that was tapped. "LogoAndDecal" holds both
// words and becomes the logo; "DecalStrawberry", tapped in the sticker list, becomes the straw and
// adds no sticker.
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
