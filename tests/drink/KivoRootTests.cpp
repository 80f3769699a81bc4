#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextureImage.h"

using namespace kivo;

namespace {
struct Drinking : ::testing::Test {
    GameHarness game;
    KivoRoot* drink = nullptr;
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
    game.StepSeconds(1);
    game.Input().Release();
    EXPECT_EQ(drink->currentDrinkOffset, 0);
    drink->EnableDrinking(true);
    game.Input().Press(StrawPath());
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
    EXPECT_NEAR(afterTwo, -512, 256 / 60.0f * 2);
    EXPECT_FALSE(drink->hasBeenDrunk());
    game.Step(30);
    EXPECT_EQ(drink->currentDrinkOffset, afterTwo) << "released: the filling stays";

    game.Input().Press(StrawPath());
    game.StepSeconds(1.45f);
    EXPECT_TRUE(drink->hasBeenDrunk());
    game.Input().Release();

    drink->Refill();
    EXPECT_EQ(drink->fillingRootTrans->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(drink->hasBeenDrunk());
}

TEST_F(Drinking, MissingPartTextureShowsTheNeutralPicture) {
    drink->SetLid("NoSuchLid");
    ASSERT_NE(drink->lidImage->GetTexture(), nullptr);
    EXPECT_EQ(drink->lidImage->GetTexture()->Name(), KivoRoot::missingTexturePath);
    EXPECT_EQ(drink->lidImage->Owner().Size(), (engine::Vec2{341, 164}));
}
