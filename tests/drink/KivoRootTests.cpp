/*
 * Exercises KivoRoot, the drink, inside an engine that GameHarness advances frame by frame. Both
 * fixtures load the MainMenu scene and place the drink's prefab on its main canvas. Drinking
 * presses the straw and watches the filling sink; Filling adds coloured layers and watches their
 * height, their child order and the text that remembers them. The static lastFillingJson links one
 * drink to the next, because an added layer is written to it and a new drink builds itself from
 * it. A test that wants a certain filling therefore sets it before NewDrink.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextureImage.h"

using namespace kivo;

namespace {
struct Drinking : ::testing::Test {
    GameHarness game;
    KivoRoot* drink = nullptr;
    // The scene has to be loaded first, because the canvas is reached through the current scene
    // controller. The closing step gives the new drink a frame before a test touches it.
    void SetUp() override {
        game.Load("MainMenu");
        engine::Element* canvas = &SceneController::currentSceneCtrl()->mainCanvas->Owner();
        engine::Element* e = game.Eng().Instantiate(SceneController::kivoRootPrefabPath, canvas);
        drink = e->GetComponent<KivoRoot>();
        drink->SetStraw("Any");
        game.Step();
    }
    std::string StrawPath() { return "Canvas/KivoRoot/Straw"; }
};
}  // namespace

TEST_F(Drinking, StrawTakesNoTouchesUntilDrinkingIsEnabled) {
    game.Input().Press(StrawPath());
    // At 256 units a second an accepted press would have moved the filling by about 256 here, so
    // an offset of exactly 0 shows that the press was refused.
    game.StepSeconds(1);
    game.Input().Release();
    EXPECT_EQ(drink->currentDrinkOffset, 0);
    drink->EnableDrinking(true);
    game.Input().Press(StrawPath());
    // The test takes no step of its own between the press and this check, so isDrinking has to
    // follow the touch at once, not on a later frame.
    EXPECT_TRUE(drink->isDrinking);
    game.Input().Release();
    EXPECT_FALSE(drink->isDrinking);
}

TEST_F(Drinking, HoldingTheStrawFor3Point4SecondsDrinksItAndRefillBringsItBack) {
    drink->EnableDrinking(true);
    game.Input().Press(StrawPath());
    game.StepSeconds(2);
    game.Input().Release();
    const float afterTwo = drink->currentDrinkOffset;
    // The offset runs negative at 256 units a second: 2 s give -512. The tolerance is two frames
    // of movement, 256 / 60 * 2, or about 8.5, as a press may count a frame more or less.
    EXPECT_NEAR(afterTwo, -512, 256 / 60.0f * 2);
    EXPECT_FALSE(drink->hasBeenDrunk());
    game.Step(30);
    EXPECT_EQ(drink->currentDrinkOffset, afterTwo) << "released: the filling stays";

    game.Input().Press(StrawPath());
    // Progress carries over between presses: 2 s plus 1.45 s make 3.45 s, just past the 3.4 s a
    // whole drink takes. If the second press began from zero, the drink would be far from
    // finished.
    game.StepSeconds(1.45f);
    EXPECT_TRUE(drink->hasBeenDrunk());
    game.Input().Release();

    drink->Refill();
    // Drinking shifts the root that holds the layers, not each layer, so a refill only has to
    // bring this one transform back to the origin.
    EXPECT_EQ(drink->fillingRootTrans->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(drink->hasBeenDrunk());
}

TEST_F(Drinking, MissingPartTextureShowsTheNeutralPicture) {
    drink->SetLid("NoSuchLid");
    // Has to be an ASSERT: the next line reads the texture's name through this pointer.
    ASSERT_NE(drink->lidImage->GetTexture(), nullptr);
    EXPECT_EQ(drink->lidImage->GetTexture()->Name(), KivoRoot::missingTexturePath);
    EXPECT_EQ(drink->lidImage->Owner().Size(), (engine::Vec2{341, 164}));
}

namespace {
const engine::Color red{1, 0, 0, 1};
const engine::Color blue{0, 0, 1, 0.5f};

// A fresh drink on a plain canvas, rebuilt from whatever the drink memory holds now.
struct Filling : ::testing::Test {
    GameHarness game;
    KivoRoot* drink = nullptr;
    void SetUp() override { game.Load("MainMenu"); }
    KivoRoot* NewDrink() {
        engine::Element* canvas = &SceneController::currentSceneCtrl()->mainCanvas->Owner();
        drink = game.Eng().Instantiate(SceneController::kivoRootPrefabPath, canvas)->GetComponent<KivoRoot>();
        return drink;
    }
    // One layer, started as the station starts it, stepped until it has risen.
    void AddAndWait(engine::Color c) {
        // StartRoutine runs the routine up to its first wait, so isFilling is already set when the
        // loop tests it. A rise lasts about 30 frames; the limit of 120 keeps a layer that never
        // settles from hanging the test. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        drink->StartRoutine(drink->AddSnowLayer(c, false));
        for (int i = 0; i < 120 && drink->isFilling; ++i) game.Step();
        ASSERT_FALSE(drink->isFilling);
    }
    std::vector<float> LayerHeights() {
        std::vector<float> ys;
        // Heights come in child order, which is newest layer first and so from the top of the
        // stack downwards.
        for (auto& layer : drink->fillingRootTrans->Children()) ys.push_back(layer->LocalPosition().y);
        return ys;
    }
};
}  // namespace

TEST_F(Filling, TwentyLayersFillTheDrinkAndNineteenDoNot) {
    NewDrink();
    EXPECT_EQ(drink->currentSnowHeight, -450);
    EXPECT_EQ(drink->fillingRootTrans->ChildCount(), 0u);
    EXPECT_FALSE(drink->isFull());
    // Each layer adds 40 to a start of -450: 19 layers give -450 + 760 = 310, still not full, and
    // the twentieth gives 350, which is full. Every layer has to settle before the next is
    // started.
    for (int i = 0; i < 19; ++i) AddAndWait(i % 2 ? red : blue);
    EXPECT_EQ(drink->currentSnowHeight, 310);
    EXPECT_FALSE(drink->isFull());
    AddAndWait(red);
    EXPECT_EQ(drink->currentSnowHeight, 350);
    EXPECT_TRUE(drink->isFull());
    EXPECT_EQ(engine::JsonRead(KivoRoot::lastFillingJson)->size(), 20u);
    // The newest layer is drawn first, behind the others, at the top of the stack.
    EXPECT_EQ(drink->fillingRootTrans->Child(0)->LocalPosition(), (engine::Vec3{0, 350, 0}));
    EXPECT_EQ(drink->fillingRootTrans->Child(19)->LocalPosition(), (engine::Vec3{0, -410, 0}));
}

TEST_F(Filling, ALayerIsRememberedAtOnceAndRisesForHalfASecond) {
    NewDrink();
    drink->StartRoutine(drink->AddSnowLayer(blue, false));
    // Checked before any step: the colour is remembered when the layer starts, so a drink left
    // while a layer is rising still keeps it.
    EXPECT_EQ(KivoRoot::lastFillingJson, R"(["[0,0,1,0.5]"])");
    EXPECT_EQ(drink->currentSnowHeight, -410) << "counted while still rising";
    auto* image = drink->fillingRootTrans->Child(0)->GetComponent<engine::TextureImage>();
    EXPECT_EQ(image->GetColor(), blue);
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Name().rfind("Textures/SnowLayers/Snow", 0), 0u) << image->GetTexture()->Name();
    // Checks on both sides of the half second: still rising at 0.45 s, settled at 0.55 s.
    game.StepSeconds(0.45f);
    EXPECT_TRUE(drink->isFilling);
    game.StepSeconds(0.1f);
    EXPECT_FALSE(drink->isFilling);
    EXPECT_EQ(drink->fillingRootTrans->Child(0)->LocalPosition(), (engine::Vec3{0, -410, 0}));

    drink->StartRoutine(drink->AddSnowLayer(red, false));
    EXPECT_EQ(KivoRoot::lastFillingJson, R"(["[0,0,1,0.5]","[1,0,0,1]"])");
    // Counts the text with no spaces: two brackets, one comma, and the quoted colours of 13 and 11
    // characters make 27.
    EXPECT_EQ(KivoRoot::lastFillingJson.size(), 27u);
}

TEST_F(Filling, FourLayerPicturesAreAllUsedAndAllExist) {
    NewDrink();
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) {
        // The second argument places the layer instantly, so 40 can be added without stepping. The
        // newest is child 0, which is why the loop reads that one each time.
        drink->StartRoutine(drink->AddSnowLayer(red, true));
        auto tex = drink->fillingRootTrans->Child(0)->GetComponent<engine::TextureImage>()->GetTexture();
        ASSERT_NE(tex, nullptr);
        names.insert(tex->Name());
    }
    // Comparing whole sets checks two things: no name outside the four turns up, and none of the
    // four stays unused.
    EXPECT_EQ(names, (std::set<std::string>{"Textures/SnowLayers/Snow0", "Textures/SnowLayers/Snow1",
                                            "Textures/SnowLayers/Snow2", "Textures/SnowLayers/Snow3"}));
    EXPECT_EQ(KivoRoot::lastFillingJson, "[]") << "instant layers leave the drink memory alone";
}

TEST_F(Filling, ANewDrinkRebuildsFiveLayersInPlaceOnItsFirstFrame) {
    KivoRoot::lastFillingJson = R"(["[1,0,0,1]","[0,0,1,0.5]","[1,0,0,1]","[0,1,0,1]","[1,1,1,1]"])";
    const std::string before = KivoRoot::lastFillingJson;
    NewDrink();
    // Five layers from -450 give -250. No step is taken after NewDrink, and the layers must
    // already lie at their final heights without rising.
    EXPECT_EQ(drink->currentSnowHeight, -250);
    EXPECT_FALSE(drink->isFilling);
    EXPECT_EQ(LayerHeights(), (std::vector<float>{-250, -290, -330, -370, -410}));
    // Children run opposite to the stored order, so of five layers child 3 is stored entry 4 - 3 =
    // 1, the blue one.
    EXPECT_EQ(drink->fillingRootTrans->Child(3)->GetComponent<engine::TextureImage>()->GetColor(), blue);
    // Rebuilding must not add to the memory, or the filling would double with each new drink.
    EXPECT_EQ(KivoRoot::lastFillingJson, before);
}

TEST_F(Filling, UniqueColoursKeepTheFirstOfEachInLayerOrder) {
    const struct { const char* filling; std::vector<engine::Color> unique; } cases[] = {
        {"[]", {}},
        {R"(["[1,0,0,1]","[0,0,1,0.5]","[1,0,0,1]"])", {red, blue}},
        // Equal only when every channel is: a fainter red is a colour of its own.
        {R"(["[1,0,0,1]","[1,0,0,0.9999999]"])", {red, {1, 0, 0, 0.9999999f}}},
    };
    for (const auto& c : cases) {
        KivoRoot::lastFillingJson = c.filling;
        EXPECT_EQ(KivoRoot::GetLastUniqueColors(), c.unique) << c.filling;
    }
}

TEST_F(Filling, ResetForgetsTheFillingForTheNextDrinkOnly) {
    NewDrink();
    AddAndWait(red);
    KivoRoot::ResetLastFillingData();
    EXPECT_EQ(KivoRoot::lastFillingJson, "[]");
    EXPECT_EQ(drink->fillingRootTrans->ChildCount(), 1u) << "the drink that exists keeps its layer";
    // The old drink is removed first, so the empty one that follows can only have got its state
    // from the cleared memory.
    game.Eng().Destroy(&drink->Owner());
    game.Step();
    NewDrink();
    EXPECT_EQ(drink->fillingRootTrans->ChildCount(), 0u);
    EXPECT_EQ(drink->currentSnowHeight, -450);
}
