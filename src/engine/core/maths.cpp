/*
 * Does the maths too long for inline code: saturating conversions, stepping, boxes, 2D
 * transformations and hex colours. Awkward input gets a defined result, not an error: not-a-number
 * converts to 0, a transformation without an inverse yields one that sends every point to (0, 0),
 * and unreadable colour text yields nothing.
 */
#include "engine/core/maths.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // As a double, the largest 64-bit integer rounds up to 2^63, which no longer fits. Testing
    // with >= keeps that value away from the cast, where it would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

bool Approximately(float a, float b) {
    constexpr float Smallest = 8 * std::numeric_limits<float>::denorm_min();
    // The floor keeps two zeros equal: their relative margin is 0, and the strict test would fail.
    return std::abs(a - b) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), Smallest);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // With a negative step the second test fails even at distance 0, so the first one prevents a
    // division by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
    // Boxes that lie apart give size 0, not a negative one: spans 0 to 2 and 5 to 6 start at 5,
    // and the end is raised from 2 to 5.
    return Between(
        min, {std::max(min.x, std::min(Max().x, other.Max().x)), std::max(min.y, std::min(Max().y, other.Max().y))});
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * DegreesToRadians), sine = std::sin(degrees * DegreesToRadians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoing the move comes after undoing the turn and scale, so the old origin goes through the
    // new axes, which must already be set.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& box) const {
    const Vec2 center = *this * box.Center();
    // Absolute values add up each axis's reach whatever its sign: a unit square turned by 45
    // degrees is 0.707 + 0.707 = 1.414 wide.
    const Vec2 half = Vec2{std::abs(xAxis.x * box.width) + std::abs(yAxis.x * box.height),
                           std::abs(xAxis.y * box.width) + std::abs(yAxis.y * box.height)} /
                      2;
    return Rect::Between(center - half, center + half);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Times 17 doubles a hex digit: 8 becomes 136, which is 88 in hex, and f becomes 255.
        case 3: return Rgb((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8).WithAlpha((bits & 255) / 255.f);
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
