#include "app/start_failure.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/files.h"
#include "foundation/save/write_problem.h"
#include "online/login/disk_full.h"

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

int ErrorNumberOf(const std::exception& error) {
    if (const auto* file = dynamic_cast<const engine::FileError*>(&error)) return file->Code();
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        const std::error_condition condition = system->code().default_error_condition();
        if (condition.category() == std::generic_category()) return condition.value();
    }
    return 0;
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
    // Each in the words that the game uses for it in play.
    const auto* file = dynamic_cast<const engine::FileError*>(&error);
    const int code = ErrorNumberOf(error);
    if (file && code == EWOULDBLOCK) {
        return fmt::format(
            "The game is already open with the data folder {}. Go on playing in the window that is open, or quit it "
            "first and start the game again.",
            file->Path());
    }
    if (IsDiskFull(code)) return fmt::format("{}. {}", DiskFull::Title, DiskFull::Advice(dataFolder));
    return error.what();
}

}  // namespace game
