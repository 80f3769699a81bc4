#pragma once
#include <cmath>

#include "platform/math/Vec2.h"

namespace engine {

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine RotationDegrees(float deg) {
        const double r = deg * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(r));
        const float sn = static_cast<float>(std::sin(r));
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * rotation * scale, the order of an element's local transform.
    static Affine TRS(Vec2 t, float deg, Vec2 s) {
        Affine m = RotationDegrees(deg);
        m.a *= s.x; m.b *= s.x;
        m.c *= s.y; m.d *= s.y;
        m.tx = t.x; m.ty = t.y;
        return m;
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }

    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // A degenerate transform (scale 0) has no inverse; it maps everything to the origin.
    Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace engine
