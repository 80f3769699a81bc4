// The colour conversions of GlobalObject. Single precision throughout, in the order written, so
// that slider positions map to exactly the colours the paint and flavour popups expect.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/GlobalObject.h"

namespace kivo {

// The two swaps bring the largest component into r, while k records the hue offset that the swaps
// imply. Pure blue (0, 0, 1) swaps twice: k goes to -1, then to 2/3, and the result is hue 2/3,
// saturation 1, value 1.
engine::Vec3 GlobalObject::RGB2HSV(float r, float g, float b) {
    float k = 0.0f;
    if (g < b) {
        std::swap(g, b);
        k = -1.0f;
    }
    if (r < g) {
        std::swap(r, g);
        k = -0.33333334f - k;
    }
    const float chroma = r - std::min(g, b);
    // The tiny addends keep the divisions defined for greys and black, which come out with hue and
    // saturation 0.
    const float h = std::fabs(k + (g - b) / (chroma * 6.0f + 1e-20f));
    const float s = chroma / (r + 1e-20f);
    return {h, s, r};
}

engine::Color GlobalObject::HSV2RGB(float h, float s, float v) {
    if (s == 0.0f) return {v, v, v, 1};
    const float h6 = h * 6.0f;
    const float fi = std::floor(h6);
    const int i = static_cast<int>(fi);
    const float f = h6 - fi;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    // The whole part of h * 6 picks the sixth of the colour circle, and f is the place within it.
    // For h = 0.5 and s = v = 1, i is 3, p is 0 and q is 1, giving cyan (0, 1, 1).
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

engine::Vec3 GlobalObject::RGB2HSL(float r, float g, float b) {
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float l = (max + min) * 0.5f;
    // Greys must leave here, because d would be 0 and the hue division below undefined.
    if (max == min) return {0, 0, l};
    const float d = max - min;
    const float s = l > 0.5f ? d / (2.0f - max - min) : d / (max + min);
    float h;
    // Adding 6 keeps hues just below red from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5,
    // and after the division by 6 about 0.917.
    if (max == r)
        h = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (max == g)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    h = h / 6.0f;
    return {h, s, l};
}

engine::Color GlobalObject::HSL2RGB(float h, float s, float l) {
    if (s == 0.0f) return {l, l, l, 1};
    // q is the highest channel level and p the lowest, with l midway: s = 1 and l = 0.5 give q = 1
    // and p = 0. The three channels read the same curve, a third of a turn apart.
    const float q = l < 0.5f ? (s + 1.0f) * l : (s + l) - s * l;
    const float p = (l + l) - q;
    return {HUE2RGB(p, q, h + 0.33333334f), HUE2RGB(p, q, h), HUE2RGB(p, q, h - 0.33333334f), 1};
}

// One wrap each way is enough for a hue within 0 to 1, as the caller shifts it by a third at most.
// Over one turn the channel climbs from p to q, holds, falls back and rests at p.
float GlobalObject::HUE2RGB(float p, float q, float t) {
    if (t < 0.0f) t = t + 1.0f;
    if (t > 1.0f) t = t - 1.0f;
    if (t < 0.16666667f) return (q - p) * 6.0f * t + p;
    if (t < 0.5f) return q;
    if (t < 0.6666667f) return (q - p) * (0.6666667f - t) * 6.0f + p;
    return p;
}

}  // namespace kivo
