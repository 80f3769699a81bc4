#include "scenes/CleaningMinigameScene.h"

#include <string>

#include "minigames/CleaningMinigameController.h"
#include "minigames/SprayHoseControl.h"
#include "platform/scene/Engine.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextureImage.h"
#include "scenes/UiKit.h"
#include "support/ConstantTranslation.h"
#include "support/SafeAreaPanel.h"

namespace kivo {

namespace {
constexpr const char* folder = "Textures/Cleaning/";
constexpr int splashCount = 5;
constexpr int sprayFrameCount = 4;
constexpr int spiralFrameCount = 4;
// Hose geometry, in the hose picture's local units (centre origin, y up): the hand holds the
// handle, the tube leaves at the bottom.
constexpr engine::Vec2 handleGrip{0, -170};
constexpr engine::Vec2 sprayFrameSize{260, 460};
constexpr engine::Vec2 spiralSize{150, 150};
// Long enough to run off the bottom of the tallest screen from the hose's highest place.
constexpr engine::Vec2 tubeSize{160, 3400};
constexpr float counterHeight = 560;
// How far off the top and bottom of the screen splashes wrap, so that they come and go unseen.
constexpr float wrapMargin = 250;

std::string Path(const std::string& name) {
    return folder + name;
}

engine::TexturePtr Load(const std::string& name) {
    return engine::Engine::Get().Res().LoadTexture(Path(name));
}

engine::Element* Frame(engine::Element* parent, const std::string& name, const std::string& texture,
                       engine::Vec2 position, engine::Vec2 size, bool shown, bool mirrored = false) {
    engine::Image* image = ui::MakeImage(parent, name, Path(texture), position, size);
    if (mirrored) image->Owner().SetLocalScale({-1, 1, 1});
    image->Owner().SetActive(shown);
    return &image->Owner();
}

// A picture tied to the canvas's edges by its anchors (a stretch when they differ).
engine::Image* EdgeImage(engine::Element* parent, const char* name, const char* texture, engine::Vec2 anchorMin,
                         engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 sizeDelta) {
    engine::Image* image = ui::MakeImage(parent, name, Path(texture));
    engine::Element& e = image->Owner();
    e.SetAnchors(anchorMin, anchorMax);
    e.SetPivot(pivot);
    e.SetSizeDelta(sizeDelta);
    e.SetAnchoredPosition(position);
    return image;
}

// One of the two sprays: its frames, of which only the first shows at the start.
engine::Element* Spray(engine::Element* hose, const char* name, bool mirrored,
                       std::vector<engine::Element*>& frames) {
    engine::Element* root = ui::Node(hose, name);
    // The burst at the top of each frame sits on the spray point.
    const float y = CleaningMinigameController::sprayPoint.y + 60 - sprayFrameSize.y / 2;
    for (int i = 0; i < sprayFrameCount; ++i)
        frames.push_back(Frame(root, "Frame" + std::to_string(i), "Spray" + std::to_string(i), {0, y},
                               sprayFrameSize, i == 0, mirrored));
    root->SetActive(false);
    return root;
}
}  // namespace

std::unique_ptr<engine::Element> BuildDirtPrefab() {
    auto dirt = std::make_unique<engine::Element>("Dirt");
    auto* image = dirt->AddComponent<engine::TextureImage>();
    image->SetReceivesTouches(false);
    dirt->AddComponent<ConstantTranslation>();
    return dirt;
}

std::vector<std::unique_ptr<engine::Element>> BuildCleaningMinigameScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("CleaningMinigame");
    auto* ctrl = scene->AddComponent<CleaningMinigameController>();

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();

    // The back of the stand: tiles cover any screen shape, the rest keeps to the screen's edges.
    engine::Element* background = canvas->CreateChild("Background");
    background->Stretch();
    engine::Image* wall = ui::MakeImage(background, "Wall", Path("Wall"), {0, 0}, ui::referenceSize);
    auto* fitter = wall->Owner().AddComponent<engine::AspectRatioFitter>();
    fitter->SetAspectRatio(ui::referenceSize.x / ui::referenceSize.y);
    fitter->SetMode(engine::AspectRatioFitter::Mode::EnvelopeParent);
    // The counter and the awning repeat without a seam: in a wide window they run on as themselves.
    ui::RunOnSideways(EdgeImage(background, "Counter", "Counter", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, counterHeight}));
    ui::RunOnSideways(EdgeImage(background, "Awning", "Awning", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 180}));
    // Pinned under the top corner's Previous, inside the safe area like it.
    engine::Element* safeBackdrop = background->CreateChild("SafeBackdrop");
    safeBackdrop->Stretch();
    safeBackdrop->AddComponent<SafeAreaPanel>();
    EdgeImage(safeBackdrop, "Porthole", "Porthole", {0, 1}, {0, 1}, {0, 1}, {40, -320}, {380, 380});
    EdgeImage(background, "Shelf", "Shelf", {1, 1}, {1, 1}, {1, 1}, {-30, -300}, {480, 300});

    engine::Image* glass = ui::MakeImage(canvas, "DirtArea", Path("DirtArea"), {0, 0}, ui::referenceSize);
    glass->Owner().Stretch();
    // Splashes run through twice the root's height; this one reaches just past the screen's top
    // and bottom, and keeps splashes off the screen's sides.
    engine::Element* dirtRoot = canvas->CreateChild("DirtRoot");
    dirtRoot->SetAnchors({0, 0.25f}, {1, 0.75f});
    dirtRoot->SetSizeDelta({-200, wrapMargin});
    ctrl->dirtRootTrans = dirtRoot;
    ctrl->dirtPrefab = engine::ObjectTemplate("Prefabs/Dirt", BuildDirtPrefab);
    ctrl->totalDirtCount = 10;
    for (int i = 0; i < splashCount; ++i) ctrl->dirtTexList.push_back(Load("Splash" + std::to_string(i)));

    // The play area: a press anywhere takes the hose, which starts at the bottom of the screen.
    engine::Image* area = ui::MakeImage(canvas, "SprayArea", "", {0, 0}, {0, 0}, engine::Color::Clear());
    area->Owner().Stretch();
    area->SetReceivesTouches(true);
    engine::Element* hose = area->Owner().CreateChild("Hose");
    hose->SetAnchors({0.5f, 0}, {0.5f, 0});
    hose->SetAnchoredPosition({0, 250});
    ui::MakeImage(hose, "Tube", Path("HoseTube"), {0, -tubeSize.y / 2 - 300}, tubeSize);
    ctrl->sprayRootTrans = Spray(hose, "SprayRoot", false, ctrl->sprayList);
    ctrl->superSprayRootTrans = Spray(hose, "SuperSprayRoot", true, ctrl->superSprayList);
    auto* gun = hose->CreateChild("WaterHose");
    ctrl->waterHoseImage = gun->AddComponent<engine::TextureImage>();
    ctrl->superSprayerHoseTex = Load("SuperSprayerHose");
    engine::Element* spiral = ui::Node(gun, "Spiral", {0, 60});
    for (int i = 0; i < spiralFrameCount; ++i)
        ctrl->spiralList.push_back(Frame(spiral, "Frame" + std::to_string(i), "Spiral" + std::to_string(i),
                                         {0, 0}, spiralSize, i == 0));

    auto* control = area->Owner().AddComponent<SprayHoseControl>();
    control->hoseTrans = hose;
    control->hoseGraphic = ctrl->waterHoseImage;
    control->grip = handleGrip;
    control->reachAbove = CleaningMinigameController::sprayPoint.y - 50;
    // Half the hose's width: every splash still reaches under the water, as each is wider than the
    // strip that leaves out.
    if (ctrl->superSprayerHoseTex) control->sideMargin = ctrl->superSprayerHoseTex->Width() / 2.0f;
    control->onPress = [ctrl] { ctrl->StartSpraying(); };
    control->onRelease = [ctrl] { ctrl->StopSpraying(); };

    ctrl->instructionImage = ui::MakeImage(canvas, "Instruction", Path("Instruction"), {0, 330}, {900, 760});

    // Previous empties the cup, so it keeps to the top corner, which the hose never reaches (the
    // water lands far above the hand). Next comes in at the other top corner: the bottom corner is
    // where the flavour station's Next was, and the decorate station has its delete button there.
    const ui::SafeBars bars = ui::MakeSafeBars(canvas, 300, 360);
    control->keepBelow = bars.top;
    ui::MakeSettlingButton(bars.top, "PreviousButton", "Textures/UI/ButtonPrevious", {-590, -160}, {220, 220},
                           [ctrl] { ctrl->PreviousClick(); });
    ctrl->nextBtn = ui::MakeSettlingButton(bars.top, "NextButton", "Textures/UI/ButtonNext", {590, -160}, {220, 220},
                                           [ctrl] { ctrl->NextClick(); });
    ctrl->nextBtn->Owner().SetActive(false);

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
