/*
 * Builds two images and a button from texture paths in a loaded MainMenu and checks that a path
 * with no picture behind it gives the shared missing texture while the element keeps the size it
 * was asked for.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"

namespace kivo {
namespace {

TEST(UiKitTest, APictureThatDoesNotLoadShowsTheMissingPictureAtTheElementsSize) {
    GameHarness game;
    game.Load("MainMenu");
    engine::Element& world = game.Eng().World();
    engine::Image* image = ui::MakeImage(&world, "Lost", "Textures/NoSuchPicture", {0, 0}, {120, 80});
    engine::Button* button = ui::MakeButton(&world, "LostButton", "Textures/NoSuchButton", {0, 0}, {50, 60}, {});
    engine::Image* plain = ui::MakeImage(&world, "Plain", "", {0, 0}, {10, 10});
    // The button's picture is reached through its target graphic, so this one loop covers both
    // builders.
    for (engine::Image* shown : {image, dynamic_cast<engine::Image*>(button->TargetGraphic())}) {
        ASSERT_NE(shown->GetTexture(), nullptr);
        EXPECT_EQ(shown->GetTexture()->Name(), KivoRoot::missingTexturePath);
    }
    EXPECT_EQ(image->Owner().Size(), (engine::Vec2{120, 80}));
    EXPECT_EQ(button->Owner().Size(), (engine::Vec2{50, 60}));
    EXPECT_EQ(plain->GetTexture(), nullptr) << "no path asks for a plain colour";
}

}  // namespace
}  // namespace kivo
