#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;

/// Conversions that saturate, and turn not-a-number into 0. The first two cut towards zero.
int ToInt(double value);
std::int64_t ToInt64(double value);
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
/// Ties go to the even number.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Unlike `std::clamp`, defined when `high` is below `low`: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
/// `t` is clamped.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Equal to within a millionth of the larger.
bool Approximately(float a, float b);
/// Never overshoots, and lands exactly on the target.
float MoveTowards(float from, float to, float maxStep);

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// A tile's place: the cell (x, y) covers the world from (x, y) to (x + 1, y + 1).
struct Cell {
    int x = 0, y = 0;

    static Cell At(Vec2 position) { return {FloorToInt(position.x), FloorToInt(position.y)}; }
    constexpr Vec2 Corner() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr Cell operator+(Cell c) const { return {x + c.x, y + c.y}; }
    constexpr auto operator<=>(const Cell&) const = default;
};

/// An axis-aligned box from (x, y), its corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// Half-open.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Strict: boxes that only touch do not overlap.
    constexpr bool Overlaps(const Rect& r) const {
        return x < r.x + r.width && r.x < x + width && y < r.y + r.height && r.y < y + height;
    }
    Rect Intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transformation: the images of the two axes, and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    /// Scales, then turns from the x axis towards the y axis, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Affine Inverse() const;
    /// The box around the transformed box.
    Rect Bounds(const Rect& box) const;
};

/// Channels from 0 to 1, not premultiplied. Opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color Hex(std::uint32_t rgb) { return Rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine

template <>
struct std::hash<engine::Cell> {
    std::size_t operator()(engine::Cell cell) const noexcept {
        return static_cast<std::size_t>(cell.x) * 73856093u ^ static_cast<std::size_t>(cell.y) * 19349663u;
    }
};
