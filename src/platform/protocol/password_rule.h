#pragma once

#include <cstddef>
#include <string_view>

/// The one rule on passwords that the game checks before it sends one and the server checks again.
namespace platform::password {

/// A password's length, counted in UTF-16 units, as the game's forms count it.
inline constexpr std::size_t LeastLength = 6;
inline constexpr std::size_t MostLength = 100;

bool HasAllowedLength(std::string_view password);

}  // namespace platform::password
