#include "stations/MyFlavorController.h"

#include "app/GlobalObject.h"
#include "platform/data/Translations.h"
#include "platform/data/Utf8Text.h"
#include "platform/scene/Engine.h"
#include "platform/services/OnScreenKeyboard.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "stations/FlavorFillController.h"

namespace kivo {

engine::Color MyFlavorController::MixedColor() const {
    engine::Color c = GlobalObject::HSL2RGB(hueSlider->Value(), 1, 1 - luminositySlider->Value());
    c.a = 1;
    return c;
}

void MyFlavorController::OnHueSliderChanged(float) { snowImage->SetColor(MixedColor()); }

void MyFlavorController::OnLuminositySliderChanged(float) { snowImage->SetColor(MixedColor()); }

void MyFlavorController::IconClick(int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= iconRootTrans->ChildCount()) return;
    for (size_t i = 0; i < iconRootTrans->ChildCount(); ++i) {
        engine::Element* icon = iconRootTrans->Child(i);
        const bool chosen = i == static_cast<size_t>(idx);
        // An icon with no texture at its index still gets the outline, but the picture stays as it
        // was.
        if (chosen && static_cast<size_t>(idx) < snowTexList.size()) snowImage->SetTexture(snowTexList[idx]);
        if (auto* outline = icon->GetComponent<engine::Outline>()) outline->SetEnabled(chosen);
    }
}

void MyFlavorController::NameClick() {
    auto* service = engine::Engine::Get().FindService<engine::OnScreenKeyboard>();
    if (!service || service->IsVisible()) return;
    // The keyboard is shared: the limit is the flavour name's own, not one another scene left.
    service->SetCharacterLimit(nameCharacterLimit);
    service->Open("", engine::KeyboardKind::AsciiCapable, engine::Tr(kNamePlaceholder));
    keyboard = service;
}

void MyFlavorController::Update() {
    PopupController::Update();
    // Cut here too: a keyboard of the system may not keep to the limit.
    if (keyboard && keyboard->IsVisible())
        nameText->SetText(engine::Utf8Text::CutToCharacters(keyboard->Text(), nameCharacterLimit));
}

void MyFlavorController::OnDestroy() {
    // A keyboard still up when the popup has gone would type into nothing.
    if (keyboard && keyboard->IsVisible()) keyboard->Close();
}

void MyFlavorController::CloseClick() {
    // Handed over before Close, while the popup's sliders and texts are still there to read.
    if (flavorFillCtrl) flavorFillCtrl->ChangeFlavor(snowImage->GetTexture(), MixedColor(), nameText->GetText());
    Close();
}

}  // namespace kivo
