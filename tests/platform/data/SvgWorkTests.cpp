/*
 * Checks the limits on how much work a drawing may ask of the rasteriser, counted in dashes,
 * elements and area to fill. The first test passes drawings on both sides of the limits through
 * InspectPicture and reads the reason from its error text. The second measures the shipped
 * drawings directly with SvgWork::Measure and wants them below half of each limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/Decoders.h"
#include "platform/data/SvgWork.h"

namespace engine {
namespace {

std::string Svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" + body +
           "</svg>";
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Work that would stall the game is refused before any rasteriser sees it, however it is asked
// for: dashes (in an attribute, a style or a group), elements, or area to fill.
TEST(SvgWork, PicturesThatAskForTooMuchAreRefusedBeforeRasterising) {
    // Each entry pairs a drawing with words its error must contain. Dash patterns also count when
    // inherited through nested groups: the circle is about 251,000 units round, some 500,000
    // pieces at 0.5 each. A length of 1e400 does not fit a double and must still be refused.
    const std::pair<const char*, std::string> refused[] = {
        {"dashes", Svg(R"(<path d="M0 0 L1e9 0" stroke="red" stroke-width="2" stroke-dasharray="1"/>)")},
        {"dashes", Svg(R"(<path d="M0 0 L100 0" style="stroke:red;stroke-dasharray:0.001 0.001"/>)")},
        {"dashes", Svg(R"(<g stroke="red" stroke-dasharray="0.5"><g><circle r="40000"/></g></g>)")},
        {"dashes", Svg(R"(<path d="M0 0 L1e400 0" stroke="red" stroke-dasharray="5"/>)")},
        {"elements", Svg(Repeat("<g/>", 30000))},
        {"whole pictures of area", Svg(Repeat(R"(<rect width="100" height="100" fill="red"/>)", 1000))},
        {"whole pictures of area", Svg(Repeat(R"(<path d="M0 0 h100 v100 h-100 z" fill="red"/>)", 100))},
        {"whole pictures of area", Svg(Repeat(R"x(<circle r="1" transform="scale(500)"/>)x", 100))},
    };
    for (const auto& [what, svg] : refused) {
        SCOPED_TRACE(svg.substr(0, 160));
        std::string error;
        EXPECT_FALSE(InspectPicture("x.svg", svg, error));
        EXPECT_NE(error.find(what), std::string::npos) << error;
    }
    // Near relatives of the refused ones: 100 dashes instead of a billion, tiny dashes on a stroke
    // that is not drawn, 30 full areas instead of 1000, and many small circles that together cover
    // about six pictures.
    const std::string fine[] = {
        Svg(R"(<path d="M0 0 L100 0" stroke="red" stroke-dasharray="1"/>)"),
        Svg(R"(<path d="M0 0 L100 0" stroke="none" stroke-dasharray="0.0001"/>)"),
        Svg(Repeat(R"(<rect width="100" height="100" fill="red"/>)", 30)),
        Svg(Repeat(R"(<circle cx="50" cy="50" r="2"/>)", 5000)),
    };
    for (const std::string& svg : fine) {
        SCOPED_TRACE(svg.substr(0, 160));
        std::string error;
        EXPECT_TRUE(InspectPicture("x.svg", svg, error)) << error;
    }
}

// The game's own pictures keep well inside the limits.
TEST(SvgWork, EveryShippedPictureIsWithinTheLimits) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KIVO_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const SvgWork work = SvgWork::Measure(text.str());
        EXPECT_LT(work.coverage, SvgWork::maxCoverage / 2) << entry.path();
        EXPECT_LT(work.dashes, SvgWork::maxDashes / 2) << entry.path();
        EXPECT_LT(work.elements, SvgWork::maxElements / 2) << entry.path();
        ++pictures;
    }
    // Without this the test would pass on a folder that holds no drawings at all.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace engine
