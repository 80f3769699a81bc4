#include "scenes/DrinkScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"
#include "stations/DrinkController.h"
#include "support/SafeAreaPanel.h"

namespace kivo {

std::vector<std::unique_ptr<engine::Element>> BuildDrinkScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("Drink");
    auto* ctrl = scene->AddComponent<DrinkController>();
    ctrl->requiresKivoRoot = true;

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ui::RunOnSideways(ui::MakeBackground(canvas, "Textures/Drink/Background"), "Textures/Drink/BackgroundSide");
    // The table is laid from the drink's feet down, so the drink stands on it on every screen shape.
    ui::RunOnSideways(ui::MakeImage(canvas, "Table", "Textures/Drink/Table", {0, -560 - 600}, {2304, 1200}),
                      "Textures/Drink/TableSide");

    // The umbrella and the sun are held to the visible left edge, so that on every screen shape they
    // show whole: the umbrella's foot on the table, its canopy behind the drink; the sun beside the
    // Previous button, above the how-to hand.
    engine::Image* umbrella = ui::MakeImage(canvas, "Umbrella", "Textures/Drink/Umbrella", {0, 0}, {620, 700});
    umbrella->Owner().SetAnchors({0, 0.5f}, {0, 0.5f});
    umbrella->Owner().SetPivot({0, 0});
    umbrella->Owner().SetAnchoredPosition({24, -566});
    engine::Element* sky = canvas->CreateChild("Sky");
    sky->Stretch();
    sky->AddComponent<SafeAreaPanel>();
    engine::Image* sun = ui::MakeImage(sky, "Sun", "Textures/Drink/Sun", {0, 0}, {400, 400});
    sun->Owner().SetAnchors({0, 1}, {0, 1});
    sun->Owner().SetAnchoredPosition({470, -215});

    // The drink stands on the table, large: this is where it is admired and drunk. It stands left
    // of centre so that every straw's tip, where small fingers hold on, keeps well away from the
    // top right corner's button even on the squat 3:4 screen.
    engine::Element* anchor = ui::Node(canvas, "KivoParent", {-180, -265});
    anchor->SetLocalScale({1.2f, 1.2f, 1});
    ctrl->kivoParentTrans = anchor;

    // A finger pressing the straw: how to drink, until the first sip. Turned round to point in from
    // the left, where there is room for the hand clear of the buttons.
    ctrl->instructionImage =
        ui::MakeImage(canvas, "Instruction", "Textures/Drink/Instruction", {-349, 502}, {440, 440});
    ctrl->instructionImage->Owner().SetLocalScale({-1, 1, 1});

    ui::SafeBars bars = ui::MakeSafeBars(canvas, 260, 380);
    ui::MakeSettlingButton(bars.top, "PreviousButton", "Textures/UI/ButtonPrevious", {-580, -140}, {220, 220},
                           [ctrl] { ctrl->PreviousClick(); });
    // Restart throws the whole drink away: it keeps out of the top corners, where the decorate
    // station's Next and the chilling game's Previous, which lead here, are tapped.
    ui::MakeButton(bars.top, "RefillButton", "Textures/Drink/RefillButton", {570, -150}, {240, 240},
                   [ctrl] { ctrl->RefillClick(); });
    ui::MakeSettlingButton(bars.bottom, "RestartButton", "Textures/Drink/RestartButton", {-500, 190}, {220, 220},
                           [ctrl] { ctrl->RestartClick(); });
    ctrl->cameraBtn = &ui::MakeButton(bars.bottom, "CameraButton", "Textures/Drink/CameraButton", {0, 170},
                                      {220, 220}, [ctrl] { ctrl->CameraClick(); })
                           ->Owner();
    ui::MakeSettlingButton(bars.bottom, "ChillingButton", "Textures/Drink/ChillingButton", {500, 200}, {280, 280},
                   [ctrl] { ctrl->ChillingClick(); });

    // The camera's flash, over everything; drawn only while it fades.
    engine::Image* flash = ui::MakeImage(canvas, "Flash", "", {0, 0}, {0, 0}, {1, 1, 1, 0});
    flash->Owner().Stretch();
    flash->SetEnabled(false);
    ctrl->flashImage = flash;

    // The controller after the drink, so that the slurp comes in the frame that drinks it empty.
    roots.push_back(std::move(canvasRoot));
    roots.push_back(std::move(scene));
    return roots;
}

}  // namespace kivo
