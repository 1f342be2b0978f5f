#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A version of two to four numbers, compared part by part. A missing part is lower than 0.
struct Version {
    std::array<int, 4> parts{0, 0, -1, -1};

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

}  // namespace engine
