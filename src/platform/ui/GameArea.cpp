#include "platform/ui/GameArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameArea GameArea::Fit(int targetWidth, int targetHeight) {
    GameArea area{0, 0, std::max(targetWidth, 0), std::max(targetHeight, 0)};
    if (area.width <= 0 || area.height <= 0) return area;
    const double aspect = static_cast<double>(area.width) / area.height;
    // Rounding never narrows a window that already has a supported shape. A column cut from a
    // wider window rounds down, so that it is never wider than 3:4: a 3:4 backdrop then fills
    // its height exactly and meets the pictures beside it row for row.
    if (aspect > widest) {
        const int w = static_cast<int>(std::floor(area.height * static_cast<double>(widest) + 1e-6));
        if (w < area.width) {
            area.x = (area.width - w) / 2;
            area.width = std::max(w, 1);
        }
    } else if (aspect < narrowest) {
        const int h = static_cast<int>(std::lround(area.width / static_cast<double>(narrowest)));
        if (h < area.height) {
            area.y = (area.height - h) / 2;
            area.height = std::max(h, 1);
        }
    }
    return area;
}

}  // namespace engine
