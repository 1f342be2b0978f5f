#pragma once

namespace game {

/// Whether nothing larger fits, whatever the limit. `WriteProblemOf` words it, with the save's other problems.
bool IsDiskFull(int errorNumber);

}  // namespace game
