/*
 * Builds the paint popup as a tree of elements and hands its controller pointers to the parts that
 * it drives. The popup frame comes first, because it creates both the controller and the panel
 * that the rest hangs from. The sliders, tool buttons and shape rows then report changes and taps
 * back to that controller through lambdas that hold its raw pointer. Creation order matters too,
 * since later siblings are drawn over earlier ones. The caller owns the whole tree through the
 * returned root.
 */
#include "scenes/PaintCupPopupPrefab.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PolygonMask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureImage.h"
#include "scenes/PopupFrame.h"
#include "scenes/UiKit.h"
#include "stations/PaintCupController.h"

namespace kivo {

namespace {
// Everything here is at least a finger wide: the sliders take touches over a band as tall as a
// button, and the shapes stand three to a line.
constexpr engine::Vec2 trackSize{900, 110};
constexpr float handleSize = 130;
constexpr float slotSize = 210;
// Measured centre to centre, so slots of 210 stand 20 apart.
constexpr float slotSpacing = 230;
constexpr int slotsPerLine = 3;

// The texture name serves twice: as the slot button's name and, after "Textures/Paint/", as the
// path of the picture.
struct Shape {
    const char* texture;
    float size;  // shown size, and so the brush's pixel size
};
// The first entry is the brush chosen at the start, so this list must not be empty.
const std::vector<Shape> brushShapes = {{"Brush0", 24}, {"Brush1", 44}, {"Brush2", 72}};
const std::vector<Shape> stampShapes = {{"StampStar", 96}, {"StampHeart", 96}, {"StampFlower", 96},
                                        {"StampFish", 96},  {"StampMoon", 96},  {"StampPaw", 96}};
const std::vector<Shape> eraserShapes = {{"Eraser0", 40}, {"Eraser1", 72}, {"Eraser2", 110}};

// The slider spans the handle's travel: the track's rounded ends reach past it by half its height,
// so the handle's centre stays on the track at both ends.
engine::Slider* MakeSlider(engine::Element* panel, const char* name, float y, engine::Element*& trackArea) {
    // 900 - 110 = 790 wide, so the 900 track centred on it sticks out 55 at each end.
    engine::Element* e = ui::Node(panel, name, {0, y}, {trackSize.x - trackSize.y, trackSize.y});
    // Made before the handle, so whatever the caller puts into the track is drawn beneath the
    // handle.
    trackArea = ui::Node(e, "Track", {0, 0}, trackSize);
    auto* hit = e->AddComponent<engine::Image>();  // takes the touches; draws nothing
    hit->SetColor(engine::Color::Clear());
    auto* slider = e->AddComponent<engine::Slider>();
    engine::Element* handle = e->CreateChild("Handle");
    handle->SetAnchors({0, 0.5f}, {0, 0.5f});
    handle->SetSizeDelta({handleSize, handleSize});
    ui::MakeImage(handle, "Knob", "Textures/Paint/Handle", {0, 0}, {handleSize, handleSize});
    slider->SetHandleRect(handle);
    // 790 + 130 = 920 wide: at either end the knob reaches half its width past the slider, and
    // that half must take touches too.
    ui::MakeSliderTouchArea(e, {trackSize.x - trackSize.y + handleSize, ui::smallestControl});
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// A capsule as a convex polygon, for the luminosity track's mask.
std::vector<engine::Vec2> Capsule(engine::Vec2 size) {
    std::vector<engine::Vec2> points;
    const float r = size.y / 2, cx = size.x / 2 - r;
    constexpr int steps = 12;
    constexpr float pi = 3.14159265f;
    for (int i = 0; i <= steps; ++i) {
        const float a = -pi / 2 + pi * i / steps;
        points.push_back({cx + r * std::cos(a), r * std::sin(a)});
    }
    for (int i = 0; i <= steps; ++i) {
        const float a = pi / 2 + pi * i / steps;
        points.push_back({-cx + r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

engine::Element* MakeRow(PaintCupController* popup, engine::Element* panel, const char* name,
                         const std::vector<Shape>& shapes, bool shown) {
    // Rounds up: 3 shapes give 5 / 3 = 1 line, 6 give 8 / 3 = 2.
    const int lines = static_cast<int>((shapes.size() + slotsPerLine - 1) / slotsPerLine);
    // Shifts the row's centre down by half a spacing per extra line, so the first line stays at
    // -440 however many follow. With two lines the centre is at -555 and the lines at -440 and
    // -670.
    engine::Element* row = ui::Node(panel, name, {0, -440 - (lines - 1) * slotSpacing / 2},
                                    {slotSpacing * slotsPerLine, slotSpacing * lines});
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        const int column = static_cast<int>(i) % slotsPerLine, line = static_cast<int>(i) / slotsPerLine;
        // Centres the grid on the row: columns fall at -230, 0 and 230, and two lines at 115 and
        // -115.
        const engine::Vec2 at{(column - (slotsPerLine - 1) / 2.0f) * slotSpacing, ((lines - 1) / 2.0f - line) * slotSpacing};
        // Made without a click handler, because the handler needs the shape, which can only be
        // created inside this slot.
        engine::Button* slot = ui::MakeButton(row, s.texture, "Textures/Paint/ShapeSlot", at, {slotSize, slotSize}, nullptr);
        engine::Element* e = ui::Node(&slot->Owner(), "Shape", {0, 0}, {s.size, s.size});
        auto* shape = e->AddComponent<engine::TextureImage>();
        shape->SetTexture(engine::Engine::Get().Res().LoadTexture(std::string("Textures/Paint/") + s.texture));
        shape->SetReceivesTouches(false);
        // The first shape is the row's default: black; the others dimmed.
        shape->SetColor(i == 0 ? engine::Color::Black() : PaintCupController::unselectedTextureColor);
        slot->AddListener([popup, shape] { popup->PaintTextureClick(shape); });
    }
    row->SetActive(shown);
    return row;
}
}  // namespace

std::unique_ptr<engine::Element> BuildPaintCupPopupPrefab() {
    auto root = std::make_unique<engine::Element>("PaintCupPopup");
    // The tall panel reaches 820 below its centre; the second line of stamps ends at -670 - 105 =
    // -775, past the 700 of the usual panel.
    auto* popup = ui::PopupFrame<PaintCupController>(root.get(), ui::tallPopupPanelSize);
    engine::Element* panel = popup->rootTrans;

    engine::Element* circle = ui::Node(panel, "Circle", {0, 470}, {240, 240});
    popup->circleImage = circle->AddComponent<engine::TextureImage>();
    popup->circleImage->SetTexture(engine::Engine::Get().Res().LoadTexture("Textures/Paint/Circle"));
    popup->circleImage->SetReceivesTouches(false);
    ui::MakeImage(circle, "Ring", "Textures/Paint/CircleRing", {0, 0}, {240, 240});

    engine::Element* hueTrack = nullptr;
    popup->hueSlider = MakeSlider(panel, "HueSlider", 230, hueTrack);
    ui::MakeImage(hueTrack, "Rainbow", "Textures/Paint/HueTrack", {0, 0}, trackSize);
    popup->hueSlider->AddListener([popup](float v) { popup->OnHueSliderChanged(v); });

    engine::Element* lumTrack = nullptr;
    popup->luminositySlider = MakeSlider(panel, "LuminositySlider", 10, lumTrack);
    // The mask is 12 smaller than the track on each side, so the shades end under the frame's
    // border.
    lumTrack->AddComponent<engine::PolygonMask>()->SetPoints(Capsule({trackSize.x - 24, trackSize.y - 24}));
    engine::Element* shades = ui::Node(lumTrack, "Shades", {0, 0}, {trackSize.x - 24, trackSize.y - 24});
    popup->luminosityTrackImage = shades->AddComponent<engine::TextureImage>();
    popup->luminosityTrackImage->SetReceivesTouches(false);
    // A child of the panel, not of the masked track, which would clip it; its position must
    // therefore be kept equal to the slider's.
    ui::MakeImage(panel, "LuminosityFrame", "Textures/Paint/TrackFrame", {0, 10}, trackSize);
    popup->luminositySlider->AddListener([popup](float v) { popup->OnLuminositySliderChanged(v); });
    // The frame is drawn over the shades, the handle over the frame.
    popup->luminositySlider->Owner().SetAsLastSibling();

    // The controller keeps the button's picture, not the button, so that it can tint the tool as
    // selected or unselected.
    popup->brushImage = ui::MakeButton(panel, "BrushTool", "Textures/Paint/BrushTool", {-300, -215}, {220, 220},
                                       [popup] { popup->BrushClick(); })
                            ->Owner()
                            .GetComponent<engine::Image>();
    popup->stampImage = ui::MakeButton(panel, "StampTool", "Textures/Paint/StampTool", {0, -215}, {220, 220},
                                       [popup] { popup->StampClick(); })
                            ->Owner()
                            .GetComponent<engine::Image>();
    popup->eraserImage = ui::MakeButton(panel, "EraserTool", "Textures/Paint/EraserTool", {300, -215}, {220, 220},
                                        [popup] { popup->EraserClick(); })
                             ->Owner()
                             .GetComponent<engine::Image>();
    // The brush is the tool when the popup opens.
    popup->stampImage->SetColor(PaintCupController::unselectedButtonColor);
    popup->eraserImage->SetColor(PaintCupController::unselectedButtonColor);

    popup->brushSelectRootTrans = MakeRow(popup, panel, "BrushRow", brushShapes, true);
    popup->stampSelectRootTrans = MakeRow(popup, panel, "StampRow", stampShapes, false);
    popup->eraserSelectRootTrans = MakeRow(popup, panel, "EraserRow", eraserShapes, false);
    // Must be the same shape that MakeRow coloured black, the one in the first slot, so the row
    // has to be built before this.
    popup->defaultBrush = popup->brushSelectRootTrans->Child(0)->GetComponentInChildren<engine::TextureImage>(true);
    return root;
}

}  // namespace kivo
