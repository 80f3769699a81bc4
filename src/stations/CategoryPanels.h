#pragma once
#include <vector>

#include "platform/math/Vec3.h"

namespace engine {
class Element;
class Toggle;
}  // namespace engine

namespace kivo {

// The list panels that slide down into view while their category toggle is on. A station owns
// one CategoryPanels, adds its panels in field order, and forwards to it:
//
//     categoryPanels.Add(cupCategoryToggle, cupScrollViewTrans, origCupScrollViewPos);
//     categoryPanels.Add(lidCategoryToggle, lidScrollViewTrans, origLidScrollViewPos);
//     categoryPanels.RaiseAll();                 // at start, before the lists are loaded
//     void OnCupToggleChanged(bool b) { CategoryPanels::Slide(cupScrollViewTrans, origCupScrollViewPos, b); }
//     OnItemClicked: categoryPanels.CloseAll();  // each toggle off, in order; open ones slide away
//     back key:      if (categoryPanels.CloseOnBack()) return;  // the same, when any is on
//
// In the scene a panel stands where it is seen when open; RaiseAll lifts it twice the screen
// height out of view and records that hidden place in the station's orig...ScrollViewPos. The
// toggles are bound to the station's handlers in the scene, so switching a toggle is all the
// helper does. The flavour station has one panel and a button, not a toggle: FlipFlavorPanel.
class CategoryPanels {
public:
    // Scene-configured toggle and panel; origPos is the station's field that records the hidden
    // place.
    void Add(engine::Toggle* toggle, engine::Element* panel, engine::Vec3& origPos);
    // Moves every panel up by twice the screen height and records where it now stands.
    void RaiseAll();
    // Sets each toggle off in the order added; a toggle that was on fires its handler.
    void CloseAll();
    // The back key's turn while lists are open: each toggle that is on goes off, in order, so its
    // panel slides away and the toggle shows the list closed (one tap opens it again). True when
    // any was on: the back key then does nothing further this frame.
    bool CloseOnBack();
    bool AnyOpen() const;

    // A category toggle's handler: "ButtonPress", then a 0.5 s linear slide to the open place
    // (origPos minus twice the screen height) or back to origPos.
    static void Slide(engine::Element* panel, engine::Vec3 origPos, bool isOn);
    // The flavour panel's button: "ButtonPress", flips isVisible, then a 0.5 s linear slide to
    // origPos plus (0, -1300, 0) when now visible, or back to origPos.
    static void FlipFlavorPanel(engine::Element* panel, engine::Vec3 origPos, bool& isVisible);

    static constexpr float slideDuration = 0.5f;
    static constexpr float flavorPanelDrop = 1300;

private:
    struct Panel {
        engine::Toggle* toggle;
        engine::Element* panel;
        engine::Vec3* origPos;
    };
    std::vector<Panel> panels;
};

}  // namespace kivo
