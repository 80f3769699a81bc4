/*
 * Mixes a paint colour and picks the tool and brush shape for the cup station. Both sliders lead
 * to ShowMixedColor, which tints the circle and redraws the luminosity track. Tool buttons go
 * through SelectTool, which shows one row of shapes and picks its first through PaintTextureClick.
 * Mode and brush are written to the station immediately, while the colour waits in the circle
 * until CloseClick.
 */
#include "stations/PaintCupController.h"

#include "app/GlobalObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureImage.h"
#include "stations/CupLidSelectController.h"
#include "support/RoundHalfEven.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
using PaintMode = CupLidSelectController::PaintMode;

// Columns of the luminosity track's picture, white at the left, black at the right.
constexpr int luminosityTrackColumns = 128;
}  // namespace

engine::Color PaintCupController::MixedColor() const {
    return GlobalObject::HSL2RGB(hueSlider->Value(), 1, 1 - luminositySlider->Value());
}

void PaintCupController::ShowMixedColor() {
    circleImage->SetColor(MixedColor());
    if (!luminosityTrackImage) return;
    engine::TexturePtr track = luminosityTrackImage->GetTexture();
    // A track of the right width is reused and only its pixels are rewritten; otherwise a new one
    // is made and assigned once.
    if (!track || track->Width() != luminosityTrackColumns) {
        track = std::make_shared<engine::Texture>(luminosityTrackColumns, 1);
        luminosityTrackImage->SetTexture(track);
    }
    std::vector<uint8_t> row(luminosityTrackColumns * 4);
    for (int i = 0; i < luminosityTrackColumns; ++i) {
        // Samples the middle of each column: column 0 gives about 0.004 and column 127 about
        // 0.996, so the ends are almost, but not exactly, white and black.
        const float t = (i + 0.5f) / luminosityTrackColumns;
        const engine::Color c = GlobalObject::HSL2RGB(hueSlider->Value(), 1, 1 - t);
        row[i * 4 + 0] = engine::Texture::ToByte(c.r);
        row[i * 4 + 1] = engine::Texture::ToByte(c.g);
        row[i * 4 + 2] = engine::Texture::ToByte(c.b);
        row[i * 4 + 3] = 255;
    }
    track->SetPixels32(0, 0, luminosityTrackColumns, 1, row);
}

void PaintCupController::Start() {
    const engine::Color current = cupLidSelectCtrl->currentPaintColor;
    const engine::Vec3 hsl = GlobalObject::RGB2HSL(current.r, current.g, current.b);
    // Without notifying: the slider handlers have nothing to add before the circle is set below.
    hueSlider->SetValueWithoutNotify(hsl.x);
    // The reverse of MixedColor: a lightness of 0.25 sets the slider to 0.75, which mixes back to
    // 0.25. Saturation is not carried over, so a dull colour opens as its fully saturated hue.
    luminositySlider->SetValueWithoutNotify(1 - hsl.z);
    ShowMixedColor();
    // Opening the popup selects the brush with its default shape, whichever tool was in use
    // before.
    cupLidSelectCtrl->currentPaintMode = PaintMode::Brush;
    cupLidSelectCtrl->currentPaintBrush = BrushFrom(defaultBrush);
}

void PaintCupController::Update() {
    PopupController::Update();
    auto& eng = engine::Engine::Get();
    auto* device = eng.FindService<engine::Device>();
    auto* input = eng.FindService<engine::Input>();
    // The mode is ended here because CloseClick leaves it as chosen, so that painting can go on
    // after a normal close.
    if (device && input && device->IsAndroid() && input->BackKeyDown() && cupLidSelectCtrl)
        cupLidSelectCtrl->currentPaintMode = PaintMode::None;
}

void PaintCupController::OnHueSliderChanged(float) { ShowMixedColor(); }
void PaintCupController::OnLuminositySliderChanged(float) { ShowMixedColor(); }

void PaintCupController::SelectTool(engine::Image* picture, engine::Element* row) {
    PlayButtonSound();
    for (engine::Image* p : {brushImage, stampImage, eraserImage}) p->SetColor(p == picture ? engine::Color::White() : unselectedButtonColor);
    // Comes before the shape is picked, because PaintTextureClick dims only shapes in active rows.
    for (engine::Element* r : {brushSelectRootTrans, stampSelectRootTrans, eraserSelectRootTrans}) r->SetActive(r == row);
    // A row without children leaves the station's current brush unchanged.
    if (row->ChildCount() > 0) {
        if (auto* first = row->Child(0)->GetComponentInChildren<engine::TextureImage>(true)) PaintTextureClick(first);
    }
}

void PaintCupController::BrushClick() {
    SelectTool(brushImage, brushSelectRootTrans);
    cupLidSelectCtrl->currentPaintMode = PaintMode::Brush;
}

void PaintCupController::StampClick() {
    SelectTool(stampImage, stampSelectRootTrans);
    cupLidSelectCtrl->currentPaintMode = PaintMode::Stamp;
}

void PaintCupController::EraserClick() {
    SelectTool(eraserImage, eraserSelectRootTrans);
    cupLidSelectCtrl->currentPaintMode = PaintMode::Eraser;
}

void PaintCupController::PaintTextureClick(engine::TextureImage* selectedImage) {
    PlayButtonSound();
    // Hidden rows keep their tints: only active shapes are dimmed.
    for (engine::Element* row : {brushSelectRootTrans, stampSelectRootTrans, eraserSelectRootTrans})
        for (engine::TextureImage* shape : row->GetComponentsInChildren<engine::TextureImage>(false))
            if (shape != selectedImage) shape->SetColor(unselectedTextureColor);
    selectedImage->SetColor(engine::Color::Black());
    cupLidSelectCtrl->currentPaintBrush = BrushFrom(selectedImage);
}

engine::TexturePtr PaintCupController::BrushFrom(const engine::TextureImage* shape) {
    const engine::TexturePtr& source = shape ? shape->GetTexture() : nullptr;
    // A missing shape or texture gives a null brush, which the callers store in the station as it
    // is.
    if (!source) return nullptr;
    // The brush's pixels are painted one to one, so it is made at the size the popup shows it.
    const engine::Vec2 size = shape->Owner().Size();
    // Halves go to the even neighbour: 24.5 becomes 24 and 25.5 becomes 26.
    return source->Resized(RoundHalfEven(size.x), RoundHalfEven(size.y));
}

void PaintCupController::CloseClick() {
    const engine::Color c = circleImage->GetColor();
    // Alpha is fixed at one half whatever the circle shows, so the station receives a
    // half-transparent colour.
    cupLidSelectCtrl->currentPaintColor = {c.r, c.g, c.b, 0.5f};
    Close();
}

}  // namespace kivo
