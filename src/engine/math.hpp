/*
 * Arithmetic on points, colours and rectangles, done by value with no shared state. Angles are in
 * degrees and turn counter-clockwise with y up; rectangles grow right and up from their corner.
 * The point and colour blends are built from the operators and the scalar lerp.
 */
#pragma once
// Small value types shared by every engine module.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// t is not clamped: from 0 to 10, t = 1.5 gives 15, so a caller that must stop at b limits t
// itself.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// (1, 0) turned by 90 becomes (0, 1), up to rounding.
inline Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;  // most objects stand upright: no trigonometry for them
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // 0xRRGGBB or 0xRRGGBBAA written as hex text, as in inline colour marks.
    static Color hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1},
    blue{0, 0, 1, 1}, yellow{1, 0.92f, 0.016f, 1}, cyan{0, 1, 1, 1}, magenta{1, 0, 1, 1}, clear{0, 0, 0, 0};
}

inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y is the lower-left corner
    // The left and bottom edges are inside, the right and top are not, so two rectangles side by
    // side do not both claim a point on their common edge. One of zero width or height contains
    // nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    // {0, 0, 10, 10} with {6, 4, 10, 10} gives {6, 4, 4, 6}. Without the clamp to 0, rectangles
    // that miss each other would yield a negative size.
    Rect intersect(const Rect& o) const {
        const float l = std::max(x, o.x), b = std::max(y, o.y);
        const float r = std::min(x + w, o.x + o.w), t = std::min(y + h, o.y + o.h);
        return {l, b, std::max(0.f, r - l), std::max(0.f, t - b)};
    }
};

}  // namespace eng
