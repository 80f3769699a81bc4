#pragma once
#include "platform/scene/Element.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"

namespace kivo::ui {

inline constexpr float popupDimAlpha = 0.6f;
inline constexpr engine::Vec2 popupPanelSize{1200, 1400};
// The panel of a popup with more to tap than fits the usual one at finger size.
inline constexpr engine::Vec2 tallPopupPanelSize{1200, 1640};

// The shared frame of a popup: a dimming layer over the whole canvas that also keeps touches
// from reaching the scene behind, and the panel that grows in, with its close button.
template <class Controller>
Controller* PopupFrame(engine::Element* root, engine::Vec2 panelSize = popupPanelSize) {
    root->Stretch();
    auto* controller = root->AddComponent<Controller>();
    engine::Image* dim = MakeImage(root, "Dim", "", {0, 0}, {0, 0}, engine::Color(0.08f, 0.05f, 0.2f, popupDimAlpha));
    dim->Owner().Stretch();
    dim->SetReceivesTouches(true);
    controller->fadeImage = dim;
    const bool tall = panelSize.y > popupPanelSize.y;
    engine::Image* panel =
        MakeImage(root, "Panel", tall ? "Textures/Popups/PanelTall" : "Textures/Popups/Panel", {0, 0}, panelSize);
    panel->SetReceivesTouches(true);
    controller->rootTrans = &panel->Owner();
    MakeButton(&panel->Owner(), "CloseButton", "Textures/Popups/CloseButton",
               {panelSize.x / 2 - 90, panelSize.y / 2 - 90}, {220, 220},
               [controller] { controller->CloseClick(); });
    return controller;
}

}  // namespace kivo::ui
