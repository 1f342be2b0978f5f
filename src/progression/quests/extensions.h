#pragma once

#include <string>
#include <string_view>

namespace game::Extensions {

/// Keeps only ASCII letters, digits and spaces, then joins the words, each with an upper-case first character.
std::string ToPascal(std::string_view text);

}  // namespace game::Extensions
