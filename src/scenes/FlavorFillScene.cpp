#include "scenes/FlavorFillScene.h"

#include "app/GlobalObject.h"
#include "platform/data/Translations.h"
#include "platform/input/DragListener.h"
#include "platform/input/PointerListener.h"
#include "platform/scene/Engine.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "scenes/CatalogKit.h"
#include "scenes/Palette.h"
#include "scenes/PopupFrame.h"
#include "scenes/UiKit.h"
#include "stations/CategoryItem.h"
#include "stations/FlavorFillController.h"
#include "stations/MyFlavorController.h"
#include "support/Pulse.h"

namespace kivo {

namespace {
constexpr const char* art = "Textures/FlavorFill/";
std::string Art(const char* name) { return std::string(art) + name; }

// The machine's parts, in the body picture's units from its centre (y up).
constexpr engine::Vec2 machinePos{0, 350};
constexpr engine::Vec2 bodySize{820, 760};
constexpr engine::Vec2 windowPos{0, 16};
constexpr engine::Vec2 windowSize{520, 400};
// The hub sits 40 units inside the body's right edge (820 / 2 = 410). With 60 of the handle's 360
// units left of the hub, a level handle reaches 370 + 300 = 670 from the machine's centre.
constexpr engine::Vec2 hubPos{370, -113.2f};
constexpr engine::Vec2 handleSize{360, 120};
// The handle picture's hub is 60 units in from its left end.
constexpr engine::Vec2 handlePivot{60.0f / 360, 0.5f};
// The stream shows between the spout and the cup's lid, and runs on behind the lid. Its window
// is one stream period tall, so the scrolling picture and the copy above it always cover it.
constexpr engine::Vec2 streamWindowPos{0, -350};
// On the canvas the window is centred at 350 - 350 = 0 and spans y from -187 to 187. The body's
// lower edge lies at 350 - 380 = -30 and covers what is above it, so the stream seems to leave the
// spout.
constexpr engine::Vec2 streamWindowSize{140, 374};
constexpr engine::Vec2 streamSize{110, 375};

// The lid's crest is 330 + 64 = 394 above the drink's origin, so it comes to -560 + 394 = -166,
// which is 21 units above the stream window's lower edge. Lowering the drink by more than that
// opens a gap under the stream.
constexpr engine::Vec2 drinkPos{0, -560};
constexpr float drinkScale = 1.0f;

// The flavour list hangs above the screen and drops by its fixed distance to show below the
// category button.
constexpr engine::Vec2 flavorPanelHiddenPos{0, 620};
// Half the height is 410, so the hidden panel's lower edge is 620 - 410 = 210 above the bar's top.
// A taller panel needs a higher hidden place, or it hangs into view.
constexpr engine::Vec2 flavorPanelSize{1400, 820};

void BuildMachine(engine::Element* canvas, FlavorFillController* ctrl) {
    engine::Element* machine = ui::Node(canvas, "Machine", machinePos, bodySize);

    engine::Element* streamWindow = ui::Node(machine, "StreamWindow", streamWindowPos, streamWindowSize);
    streamWindow->AddComponent<engine::RectMask>();
    // Out of view until the first pour; the copy rides one period above the scrolling picture.
    ctrl->machineStreamBaseImage = ui::MakeImage(streamWindow, "Stream", Art("Stream"),
                                                 {0, FlavorFillController::streamAwayPos.y}, streamSize);
    ctrl->machineStreamDupeImage =
        ui::MakeImage(&ctrl->machineStreamBaseImage->Owner(), "StreamDupe", Art("Stream"),
                      {0, FlavorFillController::streamPeriod}, streamSize);

    ui::MakeImage(machine, "Body", Art("MachineBody"), {0, 0}, bodySize);
    ctrl->machineFlavorImage = ui::MakeImage(machine, "FlavorWindow", Art("MachineWindow"), windowPos, windowSize);

    engine::Image* handle = ui::MakeImage(machine, "Handle", Art("MachineHandle"), hubPos, handleSize);
    handle->Owner().SetPivot(handlePivot);
    handle->SetReceivesTouches(true);
    // The bar is thin; a finger takes it anywhere over a band as tall as any button.
    ui::MakeImage(&handle->Owner(), "TouchArea", "", {0, 0}, {handleSize.x, ui::smallestControl}, engine::Color::Clear())
        ->SetReceivesTouches(true);
    ctrl->machineHandleImage = handle;
    auto* drag = handle->Owner().AddComponent<engine::DragListener>();
    drag->onBeginDrag = [ctrl](engine::PointerEventData&) { ctrl->MachineHandleBeginDrag(); };
    drag->onDrag = [ctrl](engine::PointerEventData&) { ctrl->MachineHandleDrag(); };
    drag->onEndDrag = [ctrl](engine::PointerEventData&) { ctrl->MachineHandleEndDrag(); };
    handle->Owner().AddComponent<engine::PointerListener>()->onDown = [ctrl](engine::PointerEventData&) {
        ctrl->MachineHandleDown();
    };
}

void BuildFlavorPanel(engine::Element* topBar, FlavorFillController* ctrl) {
    ui::CategoryPanelElements panel =
        ui::MakeCategoryPanel(topBar, "FlavorPanel", flavorPanelHiddenPos, flavorPanelSize);
    ctrl->flavorScrollViewTrans = panel.panel;
    ctrl->flavorScrollContentTrans = panel.content;

    // The custom flavour control leads the list; the stock flavours follow it.
    std::unique_ptr<engine::Element> entry = ui::BuildCategoryItemPrefab();
    entry->SetName("MyFlavor");
    // The item is set up through a raw pointer before its element is handed over; the move passes
    // on ownership only, so the pointer captured by the listener's controller call and the item
    // itself stay where they are.
    auto* item = entry->GetComponent<CategoryItem>();
    item->baseImage->SetTexture(engine::Engine::Get().Res().LoadTexture(Art("MyFlavor")));
    item->baseAspectRatioFitter->SetAspectRatio(1);
    item->mainButton->AddListener([ctrl] { ctrl->OnMyFlavorItemClicked(); });
    panel.content->AddChild(std::move(entry));
}

void BuildTopBar(engine::Element* top, FlavorFillController* ctrl) {
    // The list is the bar's first addition here, so the category button and the flavour's name are
    // drawn over it as it drops.
    BuildFlavorPanel(top, ctrl);

    // The category button: the chosen flavour's picture on a round plate.
    engine::Button* category =
        ui::MakeButton(top, "FlavorButton", Art("CategoryFrame"), {-560, -170}, {280, 280}, [ctrl] { ctrl->FlavorClick(); });
    engine::Element* pictureNode = ui::Node(&category->Owner(), "Flavor", {0, 6}, {220, 220});
    ctrl->flavorCategoryButton = pictureNode->AddComponent<engine::TextureImage>();
    ctrl->flavorCategoryButton->SetTexture(engine::Engine::Get().Res().LoadTexture(Art("ChooseFlavor")));
    // The picture covers most of the button, so it lets touches through to the plate that carries
    // the click.
    ctrl->flavorCategoryButton->SetReceivesTouches(false);
    auto* invite = category->Owner().AddComponent<Pulse>();
    invite->amount = 0.14f;
    invite->period = 1.2f;
    ctrl->flavorInvite = invite;

    ctrl->flavorNameText = ui::MakeText(top, "FlavorName", "", 60, {-572, -350}, {360, 84}, palette::outline);
    // A long name shrinks from 60 down to 32 at the smallest, and what still does not fit in 360
    // units ends in an ellipsis.
    ctrl->flavorNameText->SetBestFit(true, 32);
    ctrl->flavorNameText->SetEllipsis(true);
}

void BuildBottomBar(engine::Element* bottom, FlavorFillController* ctrl) {
    ui::MakeSettlingButton(bottom, "PreviousButton", "Textures/UI/ButtonPrevious", {-560, 160}, {220, 220},
                   [ctrl] { ctrl->PreviousClick(); });
    ctrl->instructionImage = ui::MakeImage(bottom, "Instruction", Art("Instruction"), {540, 200}, {380, 380});
    ctrl->nextBtn = ui::MakeSettlingButton(bottom, "NextButton", "Textures/UI/ButtonNext", {560, 160}, {220, 220},
                                   [ctrl] { ctrl->NextClick(); });
    ctrl->nextBtn->Owner().SetActive(false);
}
}  // namespace

std::vector<std::unique_ptr<engine::Element>> BuildFlavorFillScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("FlavorFill");
    auto* ctrl = scene->AddComponent<FlavorFillController>();
    ctrl->requiresKivoRoot = true;
    auto& templates = engine::Engine::Get().Templates();
    ctrl->categoryItemPrefab = templates.Find(ui::categoryItemPrefabPath);
    ctrl->myFlavorPopupPrefab = templates.Find(myFlavorPopupPrefabPath);

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();

    ui::RunOnSideways(ui::MakeBackground(canvas, Art("Background")), Art("BackgroundSide"));

    // The machine comes before the drink's parent, so that the lid is drawn over the stream's
    // lower end; the bars come last and stay on top of both.
    BuildMachine(canvas, ctrl);
    ctrl->kivoParentTrans = ui::Node(canvas, "KivoParent", drinkPos);
    ctrl->kivoParentTrans->SetLocalScale({drinkScale, drinkScale, 1});

    ui::SafeBars bars = ui::MakeSafeBars(canvas, 300, 360);
    BuildBottomBar(bars.bottom, ctrl);
    BuildTopBar(bars.top, ctrl);

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

namespace {
constexpr engine::Vec2 sliderSize{900, 90};

engine::Slider* ColourSlider(engine::Element* panel, const char* name, const char* track, float y, float value,
                             engine::Color trackColor = engine::Color::White()) {
    // The slider spans the knob's travel only, so that the knob's centre stays over the track's
    // rounded ends at 0 and 1; the track picture reaches past it on both sides.
    engine::Element* e = ui::Node(panel, name, {0, y}, {sliderSize.x - sliderSize.y, sliderSize.y});
    auto* hit = e->AddComponent<engine::Image>();  // takes the touches; draws nothing
    hit->SetColor(engine::Color::Clear());
    ui::MakeImage(e, "Track", Art(track), {0, 0}, sliderSize, trackColor);
    auto* slider = e->AddComponent<engine::Slider>();
    engine::Element* knobNode = e->CreateChild("Knob");
    knobNode->SetAnchors({0, 0.5f}, {0, 0.5f});
    knobNode->SetSizeDelta({120, 120});
    ui::MakeImage(knobNode, "Picture", Art("SliderKnob"), {0, 0}, {120, 120});
    slider->SetHandleRect(knobNode);
    ui::MakeSliderTouchArea(e, {sliderSize.x - sliderSize.y + 120, ui::smallestControl});
    slider->SetValueWithoutNotify(value);
    return slider;
}
}  // namespace

std::unique_ptr<engine::Element> BuildMyFlavorPopupPrefab() {
    auto root = std::make_unique<engine::Element>("MyFlavorPopup");
    // Finger-sized throughout: the panel is the tall one.
    auto* popup = ui::PopupFrame<MyFlavorController>(root.get(), ui::tallPopupPanelSize);
    engine::Element* panel = popup->rootTrans;
    auto& res = engine::Engine::Get().Res();

    // The name field: tapping it opens the keyboard; the label follows the typing.
    engine::Button* field =
        ui::MakeButton(panel, "NameField", Art("NameField"), {-20, 500}, {900, 170}, [popup] { popup->NameClick(); });
    field->SetPressedScale(0.97f);
    ui::MakeImage(&field->Owner(), "TouchArea", "", {0, 0}, {900, ui::smallestControl}, engine::Color::Clear())
        ->SetReceivesTouches(true);
    popup->nameText = ui::MakeText(&field->Owner(), "Name", engine::Tr(MyFlavorController::kNamePlaceholder), 84, {-40, 0},
                                   {700, 120}, palette::outline);
    popup->nameText->SetBestFit(true, 44);
    popup->nameText->SetEllipsis(true);

    for (int i = 0; i < 5; ++i) popup->snowTexList.push_back(res.LoadTexture(Art(("Snow" + std::to_string(i)).c_str())));

    popup->snowImage = ui::Node(panel, "Preview", {0, 170}, {400, 400})->AddComponent<engine::TextureImage>();
    popup->snowImage->SetReceivesTouches(false);
    popup->snowImage->SetTexture(popup->snowTexList[0]);

    popup->iconRootTrans = ui::Node(panel, "Icons", {0, -170}, {1125, 210});
    for (int i = 0; i < static_cast<int>(popup->snowTexList.size()); ++i) {
        engine::Element* icon = ui::Node(popup->iconRootTrans, "Icon" + std::to_string(i), {-450.0f + i * 225, 0}, {210, 210});
        auto* picture = icon->AddComponent<engine::TextureImage>();
        picture->SetTexture(popup->snowTexList[i]);
        picture->SetColor(engine::Color::Hex(0xB5E9FB));
        auto* button = icon->AddComponent<engine::Button>();
        button->SetTargetGraphic(picture);
        button->SetPressedScale(0.9f);
        button->AddListener([popup, i] { popup->IconClick(i); });
        auto* outline = icon->AddComponent<engine::Outline>();
        outline->SetColor(engine::Color::Hex(0xFFD23F));
        outline->SetDistance({9, -9});
        outline->SetEnabled(i == 0);
    }

    constexpr float startHue = 0.9f;
    popup->hueSlider = ColourSlider(panel, "HueSlider", "HueTrack", -400, startHue);
    // The luminosity track is the pure hue under a white-to-black shade, so it shows the colours
    // it mixes; the hue slider keeps its tint up to date.
    popup->luminositySlider = ColourSlider(panel, "LuminositySlider", "LuminosityBand", -625, 0.5f,
                                           GlobalObject::HSL2RGB(startHue, 1, 0.5f));
    engine::Element* lumTrack = popup->luminositySlider->Owner().Find("Track");
    engine::Image* hueBand = lumTrack->GetComponent<engine::Image>();
    ui::MakeImage(lumTrack, "Shade", Art("LuminosityShade"), {0, 0}, sliderSize);
    popup->hueSlider->AddListener([popup](float h) { popup->OnHueSliderChanged(h); });
    popup->hueSlider->AddListener([hueBand](float h) { hueBand->SetColor(GlobalObject::HSL2RGB(h, 1, 0.5f)); });
    popup->luminositySlider->AddListener([popup](float l) { popup->OnLuminositySliderChanged(l); });
    popup->snowImage->SetColor(GlobalObject::HSL2RGB(startHue, 1, 0.5f));
    return root;
}

}  // namespace kivo
