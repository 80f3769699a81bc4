#include "scenes/ChillingMinigameScene.h"

#include "minigames/ChillingMinigameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace kivo {

namespace {
// A plate with an icon on its left and big digits on its right.
engine::Text* Plate(engine::Element* parent, const std::string& name, const std::string& texture,
                    engine::Vec2 position, const std::string& initial) {
    // The digits' box runs from -51 to 219 across a plate that reaches 230 either side of its
    // centre, leaving the left part to the icon.
    engine::Image* plate = ui::MakeImage(parent, name, texture, position, {460, 210});
    engine::Text* digits = ui::MakeText(&plate->Owner(), "Digits", initial, 100, {84, 8}, {270, 170}, palette::outline);
    return digits;
}
}  // namespace

std::vector<std::unique_ptr<engine::Element>> BuildChillingMinigameScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("ChillingMinigame");
    auto* ctrl = scene->AddComponent<ChillingMinigameController>();
    ctrl->requiresKivoRoot = true;

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ui::RunOnSideways(ui::MakeBackground(canvas, "Textures/Chilling/Background"), "Textures/Chilling/BackgroundSide");
    // The snow is laid from the drink's feet down, so the drink stands in it on every screen shape.
    ui::RunOnSideways(ui::MakeImage(canvas, "Snowfield", "Textures/Chilling/Snowfield", {0, -560 + 220 - 650}, {2400, 1300}),
                      "Textures/Chilling/SnowfieldSide");

    engine::Element* anchor = ui::Node(canvas, "KivoParent", {-40, -330});
    ctrl->kivoParentTrans = anchor;

    ctrl->brainFrozenImage = ui::MakeImage(canvas, "BrainFreeze", "Textures/Chilling/BrainFreeze", {0, 60}, {560, 560});
    ctrl->brainFrozenImage->Owner().SetActive(false);

    ctrl->instructionImage = ui::MakeImage(canvas, "Instruction", "Textures/Chilling/Instruction", {0, -90}, {1200, 880});

    // Clock, counter and bar keep to the top of the screen, above the straw on every screen shape.
    ui::SafeBars bars = ui::MakeSafeBars(canvas, 460, 380);
    engine::Element* hud = ui::Node(bars.top, "Hud", {130, -150});
    ctrl->timerText = Plate(hud, "Timer", "Textures/Chilling/TimerPlate", {-250, 0}, "00:30");
    ctrl->counterText = Plate(hud, "Counter", "Textures/Chilling/CounterPlate", {250, 0}, "0");
    engine::Image* bar = ui::MakeImage(bars.top, "FreezeBar", "Textures/Chilling/FreezeBar", {40, -365}, {1100, 150});
    ctrl->freezeBarFillImage =
        ui::MakeImage(&bar->Owner(), "Fill", "Textures/Chilling/FreezeBarFill", {-50, 0}, {960, 86});
    ctrl->freezeBarFillImage->SetFillAmount(0);
    ui::MakeSettlingButton(bars.top, "PreviousButton", "Textures/UI/ButtonPrevious", {-580, -140}, {220, 220},
                   [ctrl] { ctrl->PreviousClick(); });
    ctrl->startBtn = ui::MakeButton(bars.bottom, "StartButton", "Textures/Chilling/StartButton", {0, 170},
                                    {280, 280}, [ctrl] { ctrl->StartClick(); });

    // The controller after the drink, so that it counts a cup in the frame that drinks it empty.
    roots.push_back(std::move(canvasRoot));
    roots.push_back(std::move(scene));
    return roots;
}

}  // namespace kivo
