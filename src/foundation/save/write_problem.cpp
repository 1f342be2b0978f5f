#include "foundation/save/write_problem.h"

#include <cerrno>
#include <filesystem>

#include "engine/core/files.h"

namespace game {

bool IsDiskFull(int errorNumber) {
    // A size limit on the file is the same news to the player: nothing larger fits.
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

std::string WriteProblemOf(const engine::FileError& error) {
    if (IsDiskFull(error.Code())) return "the disk is full";
    switch (error.Code()) {
        case EROFS:
        case EACCES:
        case EPERM: return "the data folder is read-only";
        case EISDIR: return std::filesystem::path(error.Path()).filename().string() + " is a folder";
        default: return "the save file cannot be written";
    }
}

}  // namespace game
