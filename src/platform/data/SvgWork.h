#pragma once
#include <string>
#include <string_view>

namespace engine {

// What rasterising an SVG will cost, read from its text before any rasteriser sees it: the
// elements it holds, the dashes its dashed strokes break into, and the area its shapes cover, in
// whole pictures. A picture that asks for more than the limits is refused: a 145-byte path can
// ask for a billion dashes, and a thousand full-size rectangles take seconds to fill.
struct SvgWork {
    double elements = 0;
    double dashes = 0;
    double coverage = 0;  // the shapes' areas added up, each at most the whole picture, in pictures

    static SvgWork Measure(std::string_view svg);
    // Why the picture is refused, or empty when its work is within the limits.
    std::string Problem() const;

    static constexpr double maxElements = 20000;
    static constexpr double maxDashes = 10000;
    static constexpr double maxCoverage = 32;
};

}  // namespace engine
