#include "app/start_failure.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>

namespace game {
namespace {

/// Tries to make a file there, as the save and the database would.
bool IsReadOnly(const std::string& folder) {
    const std::string probe = folder + "/.write-test";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0) {
        close(file);
        unlink(probe.c_str());
        return false;
    }
    return errno == EROFS || errno == EACCES || errno == EPERM;
}

}  // namespace

std::string StartFailureText(const std::string& dataFolder, const std::exception& error) {
    // The database, the lock and the save each say so in their own words, if at all.
    if (!dataFolder.empty() && IsReadOnly(dataFolder)) {
        return fmt::format(
            "The data folder {} is read-only. Let the game write there, or start it with --data-dir "
            "and another folder.",
            dataFolder);
    }
    return error.what();
}

}  // namespace game
