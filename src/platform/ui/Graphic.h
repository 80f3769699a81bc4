#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/render/DrawList.h"

namespace engine {

// A component that draws something tinted with a colour and may take pointer hits.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    virtual void SetColor(Color c) { color = c; }
    // Whether the pointer system hit-tests this graphic.
    bool ReceivesTouches() const { return receivesTouches; }
    void SetReceivesTouches(bool value) { receivesTouches = value; }
    // Appends this graphic's geometry in world coordinates. Called by the renderer in draw order;
    // must not change game state.
    virtual void Draw(DrawList& list) const { (void)list; }
    // Whether a screen/world point counts as a hit (default: inside the element's rectangle).
    virtual bool HitTest(Vec2 worldPoint) const;

protected:
    Color color = Color::White();
    bool receivesTouches = true;
};

}  // namespace engine
