#include "scenes/MainMenuScene.h"

#include "app/MainMenuController.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/input/PointerListener.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiKit.h"
#include "support/Pulse.h"
#include "support/SafeAreaPanel.h"

namespace kivo {

std::vector<std::unique_ptr<engine::Element>> BuildMainMenuScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("MainMenu");
    auto* ctrl = scene->AddComponent<MainMenuController>();
    auto& templates = engine::Engine::Get().Templates();
    ctrl->infoPopupPrefab = templates.Find("Prefabs/InfoPopup");
    ctrl->moreGamesPopupPrefab = templates.Find("Prefabs/MoreGamesPopup");

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();

    // The background covers the whole screen whatever its shape; the reference area stays inside.
    engine::Image* background = ui::MakeImage(canvas, "Background", "Textures/MainMenu/Background", {0, 0},
                                              ui::referenceSize);
    auto* fitter = background->Owner().AddComponent<engine::AspectRatioFitter>();
    fitter->SetAspectRatio(ui::referenceSize.x / ui::referenceSize.y);
    fitter->SetMode(engine::AspectRatioFitter::Mode::EnvelopeParent);

    engine::Image* logo = ui::MakeImage(canvas, "Logo", "Textures/MainMenu/Logo", {0, 375}, {1100, 560});
    ctrl->logoTrans = &logo->Owner();

    // The play button breathes to invite a tap; it sits in its own element so that its press
    // squish and the breathing do not write the same scale.
    engine::Element* play = ui::Node(canvas, "Play", {0, -330}, {460, 460});
    play->AddComponent<Pulse>();
    ui::MakeButton(play, "PlayButton", "Textures/MainMenu/PlayButton", {0, 0}, {460, 460},
                   [ctrl] { ctrl->PlayClick(); });

    // The small controls keep to the screen's edges, inside the safe area, on every screen shape.
    engine::Element* safe = canvas->CreateChild("SafeArea");
    safe->Stretch();
    safe->AddComponent<SafeAreaPanel>();
    engine::Element* top = safe->CreateChild("TopBar");
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 240});
    engine::Element* bottom = safe->CreateChild("BottomBar");
    bottom->SetAnchors({0, 0}, {1, 0});
    bottom->SetPivot({0.5f, 0});
    bottom->SetSizeDelta({0, 360});

    ui::MakeButton(bottom, "InfoButton", "Textures/MainMenu/InfoButton", {-560, 160}, {200, 200},
                   [ctrl] { ctrl->InfoClick(); });
    ui::MakeButton(bottom, "MoreGamesButton", "Textures/MainMenu/MoreGamesButton", {560, 160}, {200, 200},
                   [ctrl] { ctrl->MoreGamesClick(); });

    // The privacy link sounds on press and opens the page only on a completed click.
    engine::Image* privacy = ui::MakeImage(bottom, "PrivacyButton", "Textures/MainMenu/PrivacyButton", {-330, 160},
                                           {160, 160});
    privacy->SetReceivesTouches(true);
    auto* privacyLink = privacy->Owner().AddComponent<engine::PointerListener>();
    privacyLink->onDown = [ctrl](engine::PointerEventData&) { ctrl->PrivacyPolicyDown(); };
    privacyLink->onClick = [ctrl](engine::PointerEventData&) { ctrl->PrivacyPolicyClick(); };

    ctrl->musicToggle = ui::MakeIconToggle(top, "MusicToggle", "Textures/MainMenu/MusicOn",
                                           "Textures/MainMenu/MusicOff", {440, -130}, {180, 180});
    ctrl->musicToggle->SetIsOnWithoutNotify(true);
    ctrl->musicToggle->AddListener([ctrl](bool on) { ctrl->OnMusicToggleChanged(on); });
    ctrl->soundToggle = ui::MakeIconToggle(top, "SoundToggle", "Textures/MainMenu/SoundOn",
                                           "Textures/MainMenu/SoundOff", {640, -130}, {180, 180});
    ctrl->soundToggle->SetIsOnWithoutNotify(true);
    ctrl->soundToggle->AddListener([ctrl](bool on) { ctrl->OnSoundToggleChanged(on); });

    // What the menu can open loads with it, after its own pictures, so that no tap waits.
    engine::Resources& res = engine::Engine::Get().Res();
    res.Preload(ctrl->infoPopupPrefab);
    res.Preload(ctrl->moreGamesPopupPrefab);

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
