#pragma once
#include <vector>

#include "platform/data/Texture.h"
#include "platform/data/Translations.h"
#include "platform/math/Color.h"
#include "support/PopupController.h"

namespace engine {
class OnScreenKeyboard;
class Slider;
class Text;
class TextureImage;
}  // namespace engine

namespace kivo {

class FlavorFillController;

// The custom flavour popup: a colour mixed from hue and luminosity, one of the snow pictures and
// a typed name. Its close button hands the flavour to the station; the back key hands nothing.
class MyFlavorController : public PopupController {
public:
    // TRANSLATORS: the name of a slush flavour the player mixes, until they type their own.
    static constexpr const char* kNamePlaceholder = engine::TrNoop("My Flavor");
    // Characters (code points) a flavour's name may have: a few words on the station's button.
    static constexpr int nameCharacterLimit = 32;

    // Set by the station that opens the popup.
    FlavorFillController* flavorFillCtrl = nullptr;
    // Scene-configured.
    engine::Slider* hueSlider = nullptr;
    engine::Slider* luminositySlider = nullptr;
    engine::TextureImage* snowImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Element* iconRootTrans = nullptr;
    std::vector<engine::TexturePtr> snowTexList;
    // The keyboard NameClick opened; none until then.
    engine::OnScreenKeyboard* keyboard = nullptr;

    // Both read the two sliders; the argument is the changed slider's value.
    void OnHueSliderChanged(float hue);
    void OnLuminositySliderChanged(float luminosity);
    void IconClick(int idx);
    void NameClick();
    void CloseClick();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Saturation is always full; luminosity runs from white (0) through the pure hue to black (1).
    engine::Color MixedColor() const;
};

}  // namespace kivo
