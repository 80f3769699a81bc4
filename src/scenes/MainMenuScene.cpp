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
#include "support/TapBounce.h"

namespace kivo {

namespace {
// Where the background's horizon is, as a share of its height from the bottom, and the boat's
// picture with the depth of its water line.
constexpr float horizonShare = (2048.0f - 1540.0f) / 2048.0f;
constexpr engine::Vec2 boatSize{220, 253};
constexpr float boatWater = 220;
}  // namespace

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
    ui::RunOnSideways(background, "Textures/MainMenu/BackgroundSide");

    // The decorations are pictures of their own, held to an edge of the visible area, so that on
    // every screen shape they show whole and keep clear of the controls.
    auto pin = [](engine::Image* image, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 offset) {
        engine::Element& e = image->Owner();
        e.SetAnchors(anchor, anchor);
        e.SetPivot(pivot);
        e.SetAnchoredPosition(offset);
    };
    // The boat rides on the background's horizon, which keeps its height share of the canvas.
    engine::Image* boat = ui::MakeImage(canvas, "Boat", "Textures/MainMenu/Boat", {0, 0}, boatSize);
    pin(boat, {0, horizonShare}, {0.5f, (boatSize.y - boatWater) / boatSize.y}, {230, 0});
    // Each decoration answers a tap with a bounce and a sound, so that nothing on the menu is dead.
    auto bouncy = [](engine::Image* image) {
        image->SetReceivesTouches(true);
        image->Owner().AddComponent<TapBounce>();
        return image;
    };
    bouncy(boat);
    engine::Element* decor = canvas->CreateChild("Decorations");
    decor->Stretch();
    decor->AddComponent<SafeAreaPanel>();
    // The sun's face sits below the sound switches and beside the logo.
    engine::Image* sun = bouncy(ui::MakeImage(decor, "Sun", "Textures/MainMenu/Sun", {0, 0}, {660, 660}));
    pin(sun, {1, 1}, {0.5f, 0.5f}, {-186, -380});
    // Its rays reach past the screen's edge; in a wide window they shine on beside the game.
    sun->SetDrawsPastArea(true);
    // On the sand between the parents' buttons and the more-games button.
    pin(bouncy(ui::MakeImage(decor, "Starfish", "Textures/MainMenu/Starfish", {0, 0}, {220, 220})), {0.5f, 0},
        {0.5f, 0.5f}, {-95, 130});
    pin(bouncy(ui::MakeImage(decor, "BeachBall", "Textures/MainMenu/BeachBall", {0, 0}, {220, 220})), {0.5f, 0},
        {0.5f, 0.5f}, {300, 150});

    engine::Image* logo = ui::MakeImage(canvas, "Logo", "Textures/MainMenu/Logo", {0, 375}, {1100, 560});
    ctrl->logoTrans = &logo->Owner();

    // The play button breathes to invite a tap; it sits in its own element so that its press
    // squish and the breathing do not write the same scale.
    engine::Element* play = ui::Node(canvas, "Play", {0, -330}, {460, 460});
    play->AddComponent<Pulse>();
    ui::MakeSettlingButton(play, "PlayButton", "Textures/MainMenu/PlayButton", {0, 0}, {460, 460},
                   [ctrl] { ctrl->PlayClick(); });
    // Beside Play, the child's own drinks on a shelf.
    ui::MakeButton(canvas, "GalleryButton", "Textures/MainMenu/GalleryButton", {470, -330}, {260, 260},
                   [ctrl] { ctrl->GalleryClick(); });

    engine::Image* awning = ui::MakeImage(canvas, "Awning", "Textures/MainMenu/Awning", {0, 0}, {ui::referenceSize.x, 240});
    awning->Owner().SetAnchors({0, 1}, {1, 1});
    awning->Owner().SetPivot({0.5f, 1});
    awning->Owner().SetSizeDelta({0, 240});
    awning->Owner().SetAnchoredPosition({0, 0});
    ui::RunOnSideways(awning);

    // The small controls keep to the screen's edges, inside the safe area, on every screen shape.
    const ui::SafeBars bars = ui::MakeSafeBars(canvas, 240, 360);
    engine::Element* top = bars.top;
    engine::Element* bottom = bars.bottom;

    ui::MakeButton(bottom, "InfoButton", "Textures/MainMenu/InfoButton", {-560, 160}, {220, 220},
                   [ctrl] { ctrl->InfoClick(); });
    ui::MakeButton(bottom, "MoreGamesButton", "Textures/MainMenu/MoreGamesButton", {560, 160}, {220, 220},
                   [ctrl] { ctrl->MoreGamesClick(); });

    // The privacy link sounds on press and opens the page only on a completed click.
    engine::Image* privacy = ui::MakeImage(bottom, "PrivacyButton", "Textures/MainMenu/PrivacyButton", {-325, 160},
                                           {220, 220});
    privacy->SetReceivesTouches(true);
    auto* privacyLink = privacy->Owner().AddComponent<engine::PointerListener>();
    privacyLink->onDown = [ctrl](engine::PointerEventData&) { ctrl->PrivacyPolicyDown(); };
    privacyLink->onClick = [ctrl](engine::PointerEventData&) { ctrl->PrivacyPolicyClick(); };

    // The sound switches stand one above the other below the awning, left of the logo.
    ctrl->musicToggle = ui::MakeIconToggle(top, "MusicToggle", "Textures/MainMenu/MusicOn",
                                           "Textures/MainMenu/MusicOff", {-650, -380}, {220, 220});
    ctrl->musicToggle->SetIsOnWithoutNotify(true);
    ctrl->musicToggle->AddListener([ctrl](bool on) { ctrl->OnMusicToggleChanged(on); });
    ctrl->soundToggle = ui::MakeIconToggle(top, "SoundToggle", "Textures/MainMenu/SoundOn",
                                           "Textures/MainMenu/SoundOff", {-650, -620}, {220, 220});
    ctrl->soundToggle->SetIsOnWithoutNotify(true);
    ctrl->soundToggle->AddListener([ctrl](bool on) { ctrl->OnSoundToggleChanged(on); });

    // What the menu can open loads once it is on screen, so that no tap waits.
    engine::Resources& res = engine::Engine::Get().Res();
    res.Preload(ctrl->infoPopupPrefab);
    res.Preload(ctrl->moreGamesPopupPrefab);

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
