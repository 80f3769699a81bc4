#pragma once
#include <cstdint>

#include "platform/render/DrawList.h"
#include "platform/ui/GameArea.h"

namespace engine {

class Element;
class Engine;

// Draws the live world onto a target (a window or an offscreen picture). The walk over the world
// is shared by every backend, so that all of them draw the same thing in the same order.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws one frame of the world and shows it. Call after Engine::RunFrame. It changes no game
    // state, except that canvases are fitted to the target's size.
    virtual void Render(Engine& engine) = 0;
    virtual int TargetWidth() const = 0;
    virtual int TargetHeight() const = 0;
    // Texture bytes sent to the target during the last Render (0 when no texture changed).
    virtual uint64_t UploadedBytesLastFrame() const = 0;

    // Fits every canvas to the target, then collects the geometry of every active, enabled
    // graphic in draw order: top levels as Canvas::TopLevelsInDrawOrder gives them, parents before
    // children, siblings in order. An enabled mask narrows the clip for its element and subtree
    // (hiding the element's own graphic when it does not show it); a subtree whose clip has no
    // area is skipped.
    // Nothing drawn reaches past the target: items wholly outside it are dropped and those that
    // cross its edge are clipped to it, so that no backend is handed geometry far larger than
    // the screen (a software renderer allocates by the size of what it draws).
    static void CollectDrawList(Element& world, int targetWidth, int targetHeight, DrawList& list);
    // The same for a game area inside a larger target: laid out in the area, in the area's
    // coordinates, and clipped to it, except for what is drawn on into the bars beside it, in
    // draw order: a graphic that draws past the area (Graphic::DrawsPastArea) whole, one with a
    // side texture (Graphic::SideTexture) whole and then tile after tile of that texture from its
    // sides that reach the area's, and every other axis-aligned quad that covers the whole area
    // (a background without one, a popup's dimming) as in mirrors at the area's edges.
    static void CollectDrawList(Element& world, const GameArea& area, int targetWidth, int targetHeight,
                                DrawList& list);
    // The same walk over one element and its subtree only, in world coordinates, as it stands
    // (canvases are not fitted again; masks above the element do not clip it).
    static void CollectSubtree(const Element& root, DrawList& list);
};

}  // namespace engine
