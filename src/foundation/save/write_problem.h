#pragma once

#include <string>

namespace engine {
class FileError;
}

namespace game {

/// Why a save did not reach the device, in a few words for the player, such as "the disk is full".
std::string WriteProblemOf(const engine::FileError& error);
/// Whether nothing larger fits, whatever the limit.
bool IsDiskFull(int errorNumber);

}  // namespace game
