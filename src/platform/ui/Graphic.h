#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/data/Texture.h"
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

    // Where a window is wider than the game's column: whether this graphic is drawn whole into
    // the bars beside the column, rather than cut at its edges (a prop pinned to an edge).
    bool DrawsPastArea() const { return drawsPastArea; }
    void SetDrawsPastArea(bool on) { drawsPastArea = on; }
    // The picture that continues this one sideways into the bars, tile after tile, each as tall
    // as this one's quad, from each side that reaches the column's edge: a backdrop's designed
    // extension (the sky, a stripe, a counter running on). It joins this picture's right edge
    // with its left edge and its left edge with this picture's left edge, and repeats without a
    // seam. Setting one also draws this graphic past the column. Null: none.
    const TexturePtr& SideTexture() const { return sideTexture; }
    void SetSideTexture(TexturePtr texture) { sideTexture = std::move(texture); }

protected:
    Color color = Color::White();
    bool receivesTouches = true;
    bool drawsPastArea = false;
    TexturePtr sideTexture;
};

}  // namespace engine
