#include "foundation/save/write_problem.h"

#include <cerrno>

namespace game {

bool IsDiskFull(int errorNumber) {
    // A size limit on the file is the same news to the player: nothing larger fits.
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

}  // namespace game
