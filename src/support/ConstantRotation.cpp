#include "support/ConstantRotation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/Engine.h"

namespace kivo {

namespace {
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr double degToRad = 3.14159265358979323846 / 180.0;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
    return m;
}

// Rotation by `radians` about the unit axis (x, y, z), counter-clockwise seen from its tip.
Matrix AxisAngle(double x, double y, double z, double radians) {
    const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    return {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
             {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
             {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
}

// Euler angles turn about z first, then x, then y.
Matrix FromEuler(engine::Vec3 e) {
    return Multiply(AxisAngle(0, 1, 0, e.y * degToRad),
                    Multiply(AxisAngle(1, 0, 0, e.x * degToRad), AxisAngle(0, 0, 1, e.z * degToRad)));
}

engine::Vec3 ToEuler(const Matrix& m) {
    const double sx = std::clamp(-m[1][2], -1.0, 1.0);
    const double x = std::asin(sx);
    double y, z;
    if (std::abs(sx) < 0.9999999) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Straight up or down, y and z turn about the same line: give it all to y.
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0;
    }
    return {static_cast<float>(x / degToRad), static_cast<float>(y / degToRad),
            static_cast<float>(z / degToRad)};
}
}  // namespace

engine::Vec3 ConstantRotation::Turned(engine::Vec3 localEuler, float parentWorldZ, engine::Vec3 worldAxis,
                                      float degrees) {
    const double length = std::sqrt(double(worldAxis.x) * worldAxis.x + double(worldAxis.y) * worldAxis.y +
                                    double(worldAxis.z) * worldAxis.z);
    if (length == 0 || degrees == 0) return localEuler;
    // The world axis seen from the parent: turned back by the parents' own turn.
    const double p = -parentWorldZ * degToRad;
    const double ax = (worldAxis.x * std::cos(p) - worldAxis.y * std::sin(p)) / length;
    const double ay = (worldAxis.x * std::sin(p) + worldAxis.y * std::cos(p)) / length;
    const double az = worldAxis.z / length;
    // In the screen's plane the turn is exact: no round trip through a matrix.
    if (ax == 0 && ay == 0 && localEuler.x == 0 && localEuler.y == 0)
        return {0, 0, localEuler.z + static_cast<float>(az > 0 ? degrees : -degrees)};
    return ToEuler(Multiply(AxisAngle(ax, ay, az, degrees * degToRad), FromEuler(localEuler)));
}

void ConstantRotation::Update() {
    const float degrees = rate * engine::Engine::Get().Clock().deltaTime;
    if (degrees == 0) return;
    engine::Element& e = Owner();
    const float parentZ = e.Parent() ? e.Parent()->WorldRotationZ() : 0;
    e.SetLocalEulerAngles(Turned(e.LocalEulerAngles(), parentZ, axis, degrees));
}

}  // namespace kivo
