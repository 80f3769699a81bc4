/*
 * Builds the typing field once and then mirrors the on-screen keyboard's state into it every
 * frame. Create makes the element tree and fills in the panel, label and done pointers, which the
 * other methods use without a null check, so the component must come from there. Update polls the
 * keyboard service, shows or hides the panel and rewrites the label; the done button only closes
 * the keyboard, and the next Update hides the panel.
 */
#include "platform/ui/KeyboardField.h"

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/services/Device.h"
#include "platform/services/OnScreenKeyboard.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
constexpr Color textColor{0.23f, 0.16f, 0.36f, 1};
constexpr Color placeholderColor{0.23f, 0.16f, 0.36f, 0.45f};
}  // namespace

Element* KeyboardField::Create(Engine& engine) {
    Element* root = engine.World().CreateChild("KeyboardField");
    root->SetKeepAlive(true);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* field = root->AddComponent<KeyboardField>();

    constexpr Vec2 size{1200, 190};
    constexpr float doneSide = 170;
    field->panel = root->CreateChild("Panel");
    field->panel->SetAnchors({0.5f, 0}, {0.5f, 0});
    field->panel->SetPivot({0.5f, 0});
    field->panel->SetAnchoredPosition({0, bottomMargin});
    field->panel->SetSize(size);
    auto* frame = field->panel->AddComponent<Image>();
    frame->SetColor(textColor);
    Element* inside = field->panel->CreateChild("Inside");
    inside->Stretch();
    // Ten units less on each side, so the frame image behind shows as a border.
    inside->SetSizeDelta({-20, -20});
    inside->AddComponent<Image>()->SetColor(Color::White());
    Element* text = inside->CreateChild("Text");
    text->Stretch();
    // The text keeps clear of the done button at the right end.
    text->SetSizeDelta({-60 - doneSide, 0});
    // The shift by half the button's width puts the whole gap for it on the right: of the 230
    // units taken off, 30 stay on the left and 200 on the right, 170 of them under the button.
    text->SetAnchoredPosition({-doneSide / 2, 0});
    field->label = text->AddComponent<Text>();
    field->label->SetFontSize(80);
    field->label->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);

    Element* doneNode = field->panel->CreateChild("Done");
    doneNode->SetAnchors({1, 0.5f}, {1, 0.5f});
    doneNode->SetPivot({1, 0.5f});
    doneNode->SetAnchoredPosition({-10, 0});
    doneNode->SetSize({doneSide, doneSide});
    field->done = doneNode->AddComponent<Image>();
    field->done->SetColor(textColor);
    auto* button = doneNode->AddComponent<Button>();
    button->SetTargetGraphic(field->done);
    button->SetPressedScale(0.92f);
    // Looks the service up at each click and captures nothing, so it holds no pointer that could
    // go stale.
    button->AddListener([] {
        if (auto* keyboard = Engine::Get().FindService<OnScreenKeyboard>(); keyboard && keyboard->IsVisible())
            keyboard->Close(KeyboardStatus::Done);
    });
    // Only the panel is switched off; the root stays active so that Update can notice the keyboard
    // opening.
    field->panel->SetActive(false);
    return root;
}

KeyboardField* KeyboardField::Find(Engine& engine) {
    // Must be the same name that Create gives the root.
    Element* root = engine.World().Find("KeyboardField");
    return root ? root->GetComponent<KeyboardField>() : nullptr;
}

void KeyboardField::SetDonePicture(TexturePtr picture) {
    done->SetTexture(std::move(picture));
    // White leaves the picture's own colours untinted; a null picture brings the plain square
    // back.
    done->SetColor(done->GetTexture() ? Color::White() : textColor);
}

void KeyboardField::PlaceInSafeArea() {
    auto* device = Engine::Get().FindService<Device>();
    auto* canvas = Owner().GetComponent<Canvas>();
    if (!device || !canvas || canvas->ScaleFactor() <= 0) return;
    // Converted to canvas units: an inset of 60 at scale factor 2 becomes 30, and the panel sits
    // at 42.
    const float inset = device->SafeArea().y / canvas->ScaleFactor();
    panel->SetAnchoredPosition({0, inset + bottomMargin});
}

void KeyboardField::Update() {
    auto* keyboard = Engine::Get().FindService<OnScreenKeyboard>();
    const bool visible = keyboard && keyboard->IsVisible();
    if (panel->ActiveSelf() != visible) {
        panel->SetActive(visible);
        // Restarts the blink, so the caret is lit when the field appears.
        caretTime = 0;
    }
    if (!visible) return;
    PlaceInSafeArea();
    caretTime += Engine::Get().Clock().unscaledDeltaTime;
    const bool caretOn = std::fmod(caretTime, 1.0f) < 0.5f;
    const std::string& typed = keyboard->Text();
    if (typed.empty()) {
        label->SetText((caretOn ? "|" : " ") + keyboard->Placeholder());
        label->SetColor(placeholderColor);
    } else {
        // A space takes the caret's place while it is off, so the text keeps its number of
        // characters.
        label->SetText(typed + (caretOn ? "|" : " "));
        label->SetColor(textColor);
    }
}

}  // namespace engine
