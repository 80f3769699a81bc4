#include "platform/ui/KeyboardField.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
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

    field->panel = root->CreateChild("Panel");
    field->panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    field->panel->SetPivot({0.5f, 1});
    field->panel->SetAnchoredPosition({0, -120});
    field->panel->SetSize({1200, 190});
    auto* frame = field->panel->AddComponent<Image>();
    frame->SetColor(textColor);
    Element* inside = field->panel->CreateChild("Inside");
    inside->Stretch();
    inside->SetSizeDelta({-20, -20});
    inside->AddComponent<Image>()->SetColor(Color::White());
    Element* text = inside->CreateChild("Text");
    text->Stretch();
    text->SetSizeDelta({-60, 0});
    field->label = text->AddComponent<Text>();
    field->label->SetFontSize(80);
    field->label->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    field->panel->SetActive(false);
    return root;
}

void KeyboardField::Update() {
    auto* keyboard = Engine::Get().FindService<OnScreenKeyboard>();
    const bool visible = keyboard && keyboard->IsVisible();
    if (panel->ActiveSelf() != visible) {
        panel->SetActive(visible);
        caretTime = 0;
    }
    if (!visible) return;
    caretTime += Engine::Get().Clock().unscaledDeltaTime;
    const bool caretOn = std::fmod(caretTime, 1.0f) < 0.5f;
    const std::string& typed = keyboard->Text();
    if (typed.empty()) {
        label->SetText((caretOn ? "|" : " ") + keyboard->Placeholder());
        label->SetColor(placeholderColor);
    } else {
        label->SetText(typed + (caretOn ? "|" : " "));
        label->SetColor(textColor);
    }
}

}  // namespace engine
