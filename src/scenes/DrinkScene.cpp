#include "scenes/DrinkScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"
#include "stations/DrinkController.h"

namespace kivo {

std::vector<std::unique_ptr<engine::Element>> BuildDrinkScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("Drink");
    auto* ctrl = scene->AddComponent<DrinkController>();
    ctrl->requiresKivoRoot = true;

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ui::MakeBackground(canvas, "Textures/Drink/Background");
    // The table is laid from the drink's feet down, so the drink stands on it on every screen shape.
    ui::MakeImage(canvas, "Table", "Textures/Drink/Table", {0, -560 - 600}, {2400, 1200});

    // The drink stands on the table, large: this is where it is admired and drunk.
    engine::Element* anchor = ui::Node(canvas, "KivoParent", {-40, -250});
    anchor->SetLocalScale({1.3f, 1.3f, 1});
    ctrl->kivoParentTrans = anchor;

    // A finger pressing the straw: how to drink, until the first sip.
    ctrl->instructionImage =
        ui::MakeImage(canvas, "Instruction", "Textures/Drink/Instruction", {470, 520}, {440, 440});

    ui::SafeBars bars = ui::MakeSafeBars(canvas, 260, 380);
    ui::MakeButton(bars.top, "PreviousButton", "Textures/UI/ButtonPrevious", {-580, -140}, {220, 220},
                   [ctrl] { ctrl->PreviousClick(); });
    ui::MakeButton(bars.top, "RestartButton", "Textures/Drink/RestartButton", {580, -140}, {220, 220},
                   [ctrl] { ctrl->RestartClick(); });
    ui::MakeButton(bars.bottom, "RefillButton", "Textures/Drink/RefillButton", {-500, 190}, {240, 240},
                   [ctrl] { ctrl->RefillClick(); });
    ui::MakeButton(bars.bottom, "CameraButton", "Textures/Drink/CameraButton", {0, 170}, {200, 200},
                   [ctrl] { ctrl->CameraClick(); });
    ui::MakeButton(bars.bottom, "ChillingButton", "Textures/Drink/ChillingButton", {500, 200}, {280, 280},
                   [ctrl] { ctrl->ChillingClick(); });

    // The camera's flash, over everything; drawn only while it fades.
    engine::Image* flash = ui::MakeImage(canvas, "Flash", "", {0, 0}, {0, 0}, {1, 1, 1, 0});
    flash->Owner().Stretch();
    flash->SetEnabled(false);
    ctrl->flashImage = flash;

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
