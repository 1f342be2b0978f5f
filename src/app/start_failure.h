#pragma once

#include <exception>
#include <string>

namespace game {

/// What the player is told when the game cannot start, in the words of the cause where the error's own are a library's.
std::string StartFailureText(const std::string& dataFolder, const std::exception& error);

}  // namespace game
