#pragma once
// Plane vector of the table simulation: metres, seconds, radians.
// Every operation keeps the written order of its floating-point operations.
#include <cmath>
#include <numbers>

struct V2 {
    double x = 0;
    double y = 0;

    static constexpr V2 zero() { return {0, 0}; }
    /// Unit vector (cos a, sin a) of an angle in radians.
    static V2 dir(double a) { return {std::cos(a), std::sin(a)}; }

    constexpr V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
    constexpr V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
    constexpr V2 operator-() const { return {-x, -y}; }
    constexpr V2 operator*(double k) const { return {x * k, y * k}; }
    constexpr V2 operator/(double k) const { return {x / k, y / k}; }
    constexpr V2& operator+=(V2 o) { x += o.x; y += o.y; return *this; }
    constexpr V2& operator-=(V2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const V2&) const = default;

    constexpr double dot(V2 o) const { return x * o.x + y * o.y; }
    /// z component of the 3D cross product.
    constexpr double cross(V2 o) const { return x * o.y - y * o.x; }
    double len() const { return std::sqrt(x * x + y * y); }
    constexpr double len2() const { return x * x + y * y; }
    /// Unit vector, or (0, 0) for a vector of length up to 1e-12.
    V2 norm() const {
        double l = len();
        return l > 1e-12 ? *this / l : V2{0, 0};
    }
    /// A quarter turn counter-clockwise.
    constexpr V2 perp() const { return {-y, x}; }
    double angolo() const { return std::atan2(y, x); }
};

constexpr V2 operator*(double k, V2 v) { return {k * v.x, k * v.y}; }

/// An angle wrapped into −π … π (truncated remainder, then one correction).
inline double avvolgi(double a) {
    constexpr double pi = std::numbers::pi;
    double r = std::fmod(a, 2 * pi);
    if (r > pi) r -= 2 * pi;
    if (r < -pi) r += 2 * pi;
    return r;
}
