/*
 * Estimates the drawing cost of an SVG in one scan over its text, without building a tree. Measure
 * walks from one '<' to the next and keeps a stack of the scale and stroke settings that open
 * elements pass to their children. An opening tag's attributes are applied to the state on top of
 * the stack, and the shape's geometry becomes a rough area and outline length, which feed the
 * running totals. Problem then compares those totals with the limits.
 */
#include "platform/data/SvgWork.h"

#include "platform/data/SvgAttributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr double pi = 3.14159265358979323846;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The numbers of a list ("1e9 0", "1,2 3"); a text that is no number ends it.
std::vector<double> Numbers(std::string_view text) {
    std::vector<double> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        double v = 0;
        const char* begin = text.data() + i + (text[i] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), v);
        // An out-of-range result leaves v as it was; infinity takes its place, so that a huge
        // number raises the estimate instead of reading as 0.
        if (ec == std::errc::result_out_of_range) v = HUGE_VAL;
        else if (ec != std::errc()) break;
        out.push_back(v);
        i = static_cast<size_t>(end - text.data());
    }
    return out;
}

// Takes the first number and ignores what follows, so "2px" gives 2; a text that starts with no
// number gives nullopt.
std::optional<double> Number(std::string_view text) {
    const std::vector<double> v = Numbers(text);
    return v.empty() ? std::nullopt : std::optional<double>(v[0]);
}

struct Box {
    // The box starts inside out, so the first point added sets all four sides, and a box without
    // points has area 0.
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    void Add(double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    double Area() const { return maxX >= minX && maxY >= minY ? (maxX - minX) * (maxY - minY) : 0; }
};

// The length of a path's control polygon (no less than the path's own) and its box.
double PathLength(std::string_view d, Box& box) {
    static constexpr std::string_view commands = "MmLlHhVvCcSsQqTtAaZz";
    double length = 0, x = 0, y = 0, startX = 0, startY = 0;
    char command = 0;
    size_t i = 0;
    // Goes to a point in a straight line. Curves call this for their control points as well as
    // their end, which makes the length that of the control polygon.
    auto to = [&](double nx, double ny) {
        length += std::hypot(nx - x, ny - y);
        x = nx;
        y = ny;
        box.Add(x, y);
    };
    while (i < d.size()) {
        while (i < d.size() && (IsSpace(d[i]) || d[i] == ',')) ++i;
        if (i >= d.size()) break;
        if (commands.find(d[i]) != std::string_view::npos) {
            command = d[i++];
            // Closing draws back to where the sub-path began. Z takes no numbers, so any that
            // follow it end the reading in the switch below.
            if (command == 'Z' || command == 'z') to(startX, startY);
            continue;
        }
        // How many numbers one segment takes. The command stays set, so further numbers repeat it:
        // "L1 1 2 2" is two lines.
        int count = 0;
        switch (command) {
            case 'H': case 'h': case 'V': case 'v': count = 1; break;
            case 'M': case 'm': case 'L': case 'l': case 'T': case 't': count = 2; break;
            case 'S': case 's': case 'Q': case 'q': count = 4; break;
            case 'C': case 'c': count = 6; break;
            case 'A': case 'a': count = 7; break;
            default: return length;  // numbers before any command: the rasteriser stops too
        }
        double a[7] = {};
        for (int k = 0; k < count; ++k) {
            while (i < d.size() && (IsSpace(d[i]) || d[i] == ',')) ++i;
            const char* begin = d.data() + i + (i < d.size() && d[i] == '+' ? 1 : 0);
            const auto [end, ec] = std::from_chars(begin, d.data() + d.size(), a[k]);
            if (ec == std::errc::result_out_of_range) a[k] = HUGE_VAL;
            else if (ec != std::errc()) return length;
            i = static_cast<size_t>(end - d.data());
        }
        const bool relative = command >= 'a';
        // Fixed before the segment's points are added, since to() moves x and y while a curve's
        // points all count from its start: after "M10 10", "c1 0 2 1 3 1" visits (11,10), (12,11)
        // and (13,11).
        const double ox = relative ? x : 0, oy = relative ? y : 0;
        switch (command) {
            case 'M': case 'm':
                x = ox + a[0];
                y = oy + a[1];
                box.Add(x, y);
                startX = x;
                startY = y;
                // More pairs after a move are lines: "M0 0 3 4" moves to (0,0), then draws to
                // (3,4) and gives length 5.
                command = relative ? 'l' : 'L';
                break;
            case 'L': case 'l': case 'T': case 't': to(ox + a[0], oy + a[1]); break;
            case 'H': case 'h': to(ox + a[0], y); break;
            case 'V': case 'v': to(x, (relative ? y : 0) + a[0]); break;
            case 'S': case 's': case 'Q': case 'q':
                to(ox + a[0], oy + a[1]);
                to(ox + a[2], oy + a[3]);
                break;
            case 'C': case 'c':
                to(ox + a[0], oy + a[1]);
                to(ox + a[2], oy + a[3]);
                to(ox + a[4], oy + a[5]);
                break;
            case 'A': case 'a': {
                const double r = std::max(std::fabs(a[0]), std::fabs(a[1]));
                box.Add(x - r, y - r);
                box.Add(x + r, y + r);
                to(ox + a[5], oy + a[6]);
                length += pi * r;
                break;
            }
            default: break;
        }
    }
    return length;
}

// How much a transform can stretch lengths: scales and matrices count, turns and moves do not.
double TransformScale(std::string_view transform) {
    double scale = 1;
    for (size_t i = 0; i < transform.size();) {
        const size_t open = transform.find('(', i);
        const size_t close = transform.find(')', open == std::string_view::npos ? i : open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        std::string_view name = transform.substr(i, open - i);
        while (!name.empty() && (IsSpace(name.front()) || name.front() == ',')) name.remove_prefix(1);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        const std::vector<double> v = Numbers(transform.substr(open + 1, close - open - 1));
        // The larger axis counts, without its sign: "translate(5) scale(2,-3)" gives 3.
        if (name == "scale" && !v.empty()) scale *= std::max(std::fabs(v[0]), v.size() > 1 ? std::fabs(v[1]) : 0.0);
        // The first four numbers say where the two unit axes go, and the longer image counts:
        // "matrix(0 2 -3 0 5 5)" gives max(4, 9) = 9, whose root is 3.
        if (name == "matrix" && v.size() >= 4) scale *= std::sqrt(std::max(v[0] * v[0] + v[1] * v[1], v[2] * v[2] + v[3] * v[3]));
        i = close + 1;
    }
    return scale;
}

// What a group hands down to what it holds.
struct Inherited {
    double scale = 1;
    double dashPeriod = 0;  // 0: not dashed
    double strokeWidth = 1;
    bool stroked = false;
};

using Attributes = SvgAttributes;

Attributes ReadAttributes(std::string_view tag) {
    Attributes a = SvgAttributes::Read(tag);
    // Declarations in a style attribute count as attributes of their own.
    if (const auto style = a.Get("style")) {
        for (size_t i = 0; i < style->size();) {
            // The last declaration may lack its semicolon; min turns npos into the end of the
            // text, so it is still read.
            const size_t semi = std::min(style->find(';', i), style->size());
            const std::string_view declaration = style->substr(i, semi - i);
            const size_t colon = declaration.find(':');
            if (colon != std::string_view::npos) {
                std::string_view name = declaration.substr(0, colon), value = declaration.substr(colon + 1);
                while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
                while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
                a.list.emplace_back(name, value);
            }
            i = semi + 1;
        }
    }
    return a;
}

// Works on a copy of the parent's state, so settings a tag doesn't give are inherited, and its
// siblings see nothing of those it gives.
Inherited Apply(Inherited state, const Attributes& a) {
    if (const auto t = a.Get("transform")) state.scale *= TransformScale(*t);
    if (const auto stroke = a.Get("stroke")) state.stroked = stroke->find("none") == std::string_view::npos;
    if (const auto width = a.Get("stroke-width"); width && Number(*width)) state.strokeWidth = std::fabs(*Number(*width));
    if (const auto dashes = a.Get("stroke-dasharray")) {
        const std::vector<double> v = Numbers(*dashes);
        double period = 0;
        for (double d : v) period += std::fabs(d);
        // An odd list is repeated to pair dashes with gaps: "5" means 5 on and 5 off, a period of
        // 10. A list without numbers, such as "none", gives 0 and so turns dashing off.
        if (v.size() % 2 == 1) period *= 2;
        state.dashPeriod = period;
    }
    return state;
}

double Attribute(const Attributes& a, std::string_view name) {
    const auto v = a.Get(name);
    const std::optional<double> n = v ? Number(*v) : std::nullopt;
    return n ? *n : 0;
}

}  // namespace

SvgWork SvgWork::Measure(std::string_view svg) {
    SvgWork work;
    std::vector<Inherited> stack{Inherited{}};
    double canvas = 0;
    for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        if (svg.substr(at, 4) == "<!--") {
            // Tags inside a comment draw nothing, so the scan jumps to its end; a comment left
            // open ends the scan.
            at = svg.find("-->", at);
            if (at == std::string_view::npos) break;
            continue;
        }
        if (svg.substr(at, 2) == "<?" || svg.substr(at, 2) == "<!") continue;
        const size_t end = svg.find('>', at);
        if (end == std::string_view::npos) break;
        if (svg[at + 1] == '/') {
            // The bottom entry stays even when closing tags outnumber opening ones, since
            // stack.back() below needs one.
            if (stack.size() > 1) stack.pop_back();
            at = end;
            continue;
        }
        // The name also ends at a '/', so "<g/>" gives the name "g" and the inside "/", which
        // marks it as closed.
        size_t nameEnd = at + 1;
        while (nameEnd < end && !IsSpace(svg[nameEnd]) && svg[nameEnd] != '/') ++nameEnd;
        const std::string_view name = svg.substr(at + 1, nameEnd - at - 1);
        const std::string_view inside = svg.substr(nameEnd, end - nameEnd);
        const bool closed = !inside.empty() && inside.back() == '/';
        const Attributes a = ReadAttributes(inside);
        const Inherited state = Apply(stack.back(), a);
        ++work.elements;
        // The first svg tag with a size sets the canvas, the unit for coverage; nested ones don't
        // change it. A viewBox goes before width and height because shapes are measured in its
        // units.
        if (name == "svg" && canvas == 0) {
            const std::vector<double> box = a.Get("viewBox") ? Numbers(*a.Get("viewBox")) : std::vector<double>{};
            canvas = box.size() == 4 ? std::fabs(box[2] * box[3]) : std::fabs(Attribute(a, "width") * Attribute(a, "height"));
        }
        double area = 0, length = 0;
        Box box;
        if (name == "rect") {
            const double w = std::fabs(Attribute(a, "width")), h = std::fabs(Attribute(a, "height"));
            area = w * h;
            length = 2 * (w + h);
        } else if (name == "circle" || name == "ellipse") {
            const double r = std::fabs(Attribute(a, "r"));
            const double rx = name == "circle" ? r : std::fabs(Attribute(a, "rx")), ry = name == "circle" ? r : std::fabs(Attribute(a, "ry"));
            // The area is that of the bounding box and the outline that of a circle with the
            // larger radius, both no less than the real ones: r = 10 gives 400 and about 62.8.
            area = 4 * rx * ry;
            length = 2 * pi * std::max(rx, ry);
        } else if (name == "line") {
            length = std::hypot(Attribute(a, "x2") - Attribute(a, "x1"), Attribute(a, "y2") - Attribute(a, "y1"));
        } else if (name == "polyline" || name == "polygon") {
            const std::vector<double> p = a.Get("points") ? Numbers(*a.Get("points")) : std::vector<double>{};
            for (size_t k = 0; k + 1 < p.size(); k += 2) {
                box.Add(p[k], p[k + 1]);
                if (k >= 2) length += std::hypot(p[k] - p[k - 2], p[k + 1] - p[k - 1]);
            }
            area = box.Area();
        } else if (name == "path") {
            length = a.Get("d") ? PathLength(*a.Get("d"), box) : 0;
            area = box.Area();
        }
        if (state.stroked) area += length * state.strokeWidth;
        if (area > 0 || length > 0) {
            // Area grows with the square of the scale: a 10 x 10 rect at scale 3 covers 900, which
            // is 0.09 of a 100 x 100 canvas.
            const double scaled = area * state.scale * state.scale;
            // A shape covers at most the whole picture; a size that is no number covers it all.
            const double share = canvas > 0 && std::isfinite(scaled) ? std::min(scaled / canvas, 1.0) : 1.0;
            work.coverage += share;
        }
        // Dash lengths scale with the shape: their number is the same in any units.
        if (state.stroked && state.dashPeriod > 0 && length > 0)
            work.dashes += state.dashPeriod > 1e-6 ? length / state.dashPeriod : HUGE_VAL;
        // Children up to the matching closing tag start from this state. A self-closed tag has no
        // closing tag to pop an entry, so it pushes none.
        if (!closed) stack.push_back(state);
        at = end;
    }
    return work;
}

std::string SvgWork::Problem() const {
    auto over = [](const char* what, double value, double limit) {
        // Infinity and NaN have no long long value, so they are put in words, as are amounts from
        // 1e15 up.
        const std::string amount = std::isfinite(value) && value < 1e15 ? std::to_string(static_cast<long long>(value)) : "no end of";
        return "it asks for too much work to draw: " + amount + " " + what + " (at most " +
               std::to_string(static_cast<long long>(limit)) + ")";
    };
    // Written as !(a <= b) so that NaN, for which <= is false, counts as over the limit. The first
    // limit passed is the one reported.
    if (!(elements <= maxElements)) return over("elements", elements, maxElements);
    if (!(dashes <= maxDashes)) return over("dashes", dashes, maxDashes);
    if (!(coverage <= maxCoverage)) return over("whole pictures of area to fill", coverage, maxCoverage);
    return {};
}

}  // namespace engine
