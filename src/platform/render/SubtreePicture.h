#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace engine {

class DrawList;
struct DrawItem;
class Element;

// The service that keeps a picture of part of the world: it draws one element and its subtree,
// alone, scaled to fit a picture of the given size with a margin round it, over a plain
// background, and writes it as a PNG file. Nothing else of the world shows, and nothing of the
// world changes.
class SubtreePicture {
public:
    struct Request {
        int width = 1080;
        int height = 1440;
        // Free space round the subtree on each side, as a share of the picture's smaller side.
        float margin = 0.06f;
        Color background = Color::White();
        // When set, the world x that stands in the middle of the picture (the subtree's main
        // part, with what sticks out on one side fitted in as if it stuck out on both).
        std::optional<float> centreX;
    };

    virtual ~SubtreePicture() = default;
    // False when nothing could be drawn or the file could not be written (with verbose on, the
    // reason is explained on standard error). An existing file is never replaced: a path that
    // is taken gives false.
    virtual bool SavePng(const Element& root, const Request& request, const std::string& path) = 0;
    // The same picture as PNG file bytes, for the game to keep where it likes; offered to nobody.
    // Empty when nothing could be drawn (and from a service that draws only files).
    virtual std::string DrawPng(const Element& root, const Request& request) {
        (void)root;
        (void)request;
        return {};
    }

    // Collects the subtree's geometry as the renderer would draw it in the world, then moves and
    // scales it so that the bounds of what shows (the visible part of each picture, cut to any
    // mask's clip) sit centred in the picture, or centred on the request's centreX. Returns the
    // part of the world that the picture frames, in world units; empty, with an empty list, when
    // nothing of the subtree shows.
    static Rect CollectFitted(const Element& root, const Request& request, DrawList& list);
    // Its two steps. The bounds, in the list's units, of what its items show (each by `shownOf`,
    // cut to its clip); empty when nothing shows.
    static Rect ShownWithin(const DrawList& list, const std::function<Rect(const DrawItem&)>& shownOf);
    // Moves and scales the list so that `shown` sits in the picture as CollectFitted places it;
    // returns the part of the list's space that the picture frames (an empty list when `shown` is).
    static Rect Fit(Rect shown, const Request& request, DrawList& list);
};

}  // namespace engine
