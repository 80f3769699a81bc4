#pragma once
#include "platform/data/Texture.h"
#include "platform/math/Color.h"
#include "support/PopupController.h"

namespace engine {
class Element;
class Image;
class Slider;
class TextureImage;
}  // namespace engine

namespace kivo {

class CupLidSelectController;

// The paint popup: mixes a fully saturated colour between white and black with a hue and a
// luminosity slider, and picks the tool and its shape for the station. Its choices reach the
// station at once, except the colour, which only the close button hands over; the back key
// closes without the colour and ends painting.
class PaintCupController : public PopupController {
public:
    static constexpr engine::Color unselectedButtonColor{1, 1, 1, 0.5f};
    static constexpr engine::Color unselectedTextureColor{0, 0, 0, 0.5f};

    void OnHueSliderChanged(float hue);
    void OnLuminositySliderChanged(float luminosity);
    void BrushClick();
    void StampClick();
    void EraserClick();
    void PaintTextureClick(engine::TextureImage* selectedImage);
    void CloseClick();

    // Set by the station before the popup starts.
    CupLidSelectController* cupLidSelectCtrl = nullptr;

    // Template-configured.
    engine::Slider* hueSlider = nullptr;
    engine::Slider* luminositySlider = nullptr;
    engine::TextureImage* circleImage = nullptr;
    engine::Image* brushImage = nullptr;
    engine::Image* stampImage = nullptr;
    engine::Image* eraserImage = nullptr;
    engine::Element* brushSelectRootTrans = nullptr;
    engine::Element* stampSelectRootTrans = nullptr;
    engine::Element* eraserSelectRootTrans = nullptr;
    engine::TextureImage* defaultBrush = nullptr;
    // Not read by the popup's rules: the luminosity track follows the hue, so the child sees
    // which colour the slider runs through.
    engine::TextureImage* luminosityTrackImage = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Color MixedColor() const;
    void ShowMixedColor();
    void SelectTool(engine::Image* picture, engine::Element* row);
    // The shape's texture resized to the size at which the popup shows it.
    static engine::TexturePtr BrushFrom(const engine::TextureImage* shape);
};

}  // namespace kivo
