#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameHarness.h"
#include "platform/ui/Image.h"
#include "stations/CupLidSelectController.h"
#include "support/StationSlides.h"

using namespace kivo;

namespace {

// The lowest and highest screen y of an element's rectangle, in pixels.
std::pair<float, float> ScreenSpan(const engine::Element& e) {
    const engine::Rect r = e.LocalRect();
    const float a = e.TransformPoint({r.x, r.y}).y, b = e.TransformPoint({r.x + r.width, r.y + r.height}).y;
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

// On the phone (1080 x 1920 pixels, a canvas of 1536 x 2731 units) Next comes in from one screen
// width to the right and the instruction card goes down by half the screen height, each in a
// quarter of a second, relative to wherever they stood.
TEST(StationSlides, NextComesInFromTheRightAndTheCardGoesDown) {
    GameHarness::Options options;
    options.profile = "phone";
    GameHarness game(options);
    const engine::Vec2 screen = ScreenInCanvasUnits();
    EXPECT_NEAR(screen.x, 1536, 0.5f);
    EXPECT_NEAR(screen.y, 1920 * 1536.0f / 1080, 0.5f);
    const float w = screen.x, h = screen.y;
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

// Hidden lists stand wholly above the screen and the card that slid away wholly below it, on
// small screens (the game column of 650- and 720-pixel-high windows) as on the profiles.
TEST(StationSlides, WhatIsHiddenIsOffTheScreenAtEverySize) {
    const struct { int width, height; } sizes[] = {{1536, 2048}, {1080, 1920}, {488, 650}, {540, 720}, {300, 650}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        GameHarness game;
        game.Device().SetScreenSize(size.width, size.height);
        game.Load("CupLidSelect");
        game.Step(2);
        auto& ctrl = *game.Find("CupLidSelect")->GetComponent<CupLidSelectController>();
        for (engine::Element* panel : {ctrl.cupScrollViewTrans, ctrl.lidScrollViewTrans})
            EXPECT_GE(ScreenSpan(*panel).first, static_cast<float>(size.height)) << panel->Name();
        SlideAwayInstruction(&ctrl.instructionImage->Owner());
        game.StepSeconds(0.5f);
        EXPECT_LE(ScreenSpan(ctrl.instructionImage->Owner()).second, 0.0f);
    }
}
