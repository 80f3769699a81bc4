#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/math/Vec2.h"

namespace engine {

// The root of a user-interface tree. Canvases draw in ascending sorting order (ties in tree
// order), so a kept-alive canvas can stand above or below every scene's canvases.
// With a reference resolution the canvas scales itself each frame so that the whole reference
// area is visible on any screen shape; its size is then the screen size over the scale factor.
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 r) { referenceResolution = r; }
    float ScaleFactor() const { return scaleFactor; }
    // Fits the canvas element to a screen of the given size (called every frame by the renderer
    // and the pointer-event system, and once at creation).
    void FitToScreen(int screenWidth, int screenHeight);
    // The scale factor a canvas with this reference resolution takes on such a screen.
    static float ScaleFor(Vec2 reference, int screenWidth, int screenHeight);
    static constexpr Vec2 defaultReferenceResolution{1536, 2048};

    // The top-level elements of the world in draw order: ascending sorting order of their canvas,
    // ties in tree order; those without a canvas come before canvases of order 0 and up, after
    // negative ones. Inactive elements and those whose canvas is disabled are left out (they are
    // neither drawn nor hit).
    static std::vector<Element*> TopLevelsInDrawOrder(const Element& world);
    // The same into `out`, reusing its storage.
    static void TopLevelsInDrawOrder(const Element& world, std::vector<Element*>& out);
    // Fits the canvas of every top-level element to the screen, then settles the aspect-ratio
    // fitters under it, so that the layout drawn or hit is never a frame behind the screen.
    static void FitAll(const Element& world, int screenWidth, int screenHeight);

protected:
    void Awake() override;

private:
    int sortingOrder = 0;
    Vec2 referenceResolution = defaultReferenceResolution;
    float scaleFactor = 1;
};

}  // namespace engine
