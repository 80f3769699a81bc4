#include <gtest/gtest.h>

#include "GameHarness.h"
#include "support/StationSlides.h"

using namespace kivo;

// On the phone (1080 x 1920 pixels) Next comes in from one screen width to the right and the
// instruction card goes down by half the screen height, each in a quarter of a second, relative
// to wherever they stood.
TEST(StationSlides, NextComesInFromTheRightAndTheCardGoesDown) {
    GameHarness::Options options;
    options.profile = "phone";
    GameHarness game(options);
    const float w = static_cast<float>(game.Device().ScreenWidth());
    const float h = static_cast<float>(game.Device().ScreenHeight());
    engine::Element* next = game.Eng().World().CreateChild("Next");
    next->SetLocalPosition({500, -800, 0});
    next->SetActive(false);
    engine::Element* card = game.Eng().World().CreateChild("Card");
    card->SetLocalPosition({0, 600, 0});

    SlideInNext(next);
    SlideAwayInstruction(card);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_EQ(next->LocalPosition(), (engine::Vec3{500 + w, -800, 0}));
    game.Step(6);  // 0.1 s of 0.25
    EXPECT_NEAR(next->LocalPosition().x, 500 + w * 0.6f, 1);
    EXPECT_NEAR(card->LocalPosition().y, 600 - h * 0.5f * 0.4f, 1);
    game.Step(10);
    EXPECT_EQ(next->LocalPosition(), (engine::Vec3{500, -800, 0}));
    EXPECT_EQ(card->LocalPosition(), (engine::Vec3{0, 600 - h / 2, 0}));
}
