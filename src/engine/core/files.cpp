/*
 * Wraps the system's file calls, turning their failures into `FileError` with the path and error
 * number. Descriptors close themselves when their scope ends, also when an error is thrown. A file
 * is replaced by way of a synced temporary beside it, and a folder is locked for as long as its
 * lock object lives.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    // Read first, since formatting the message may itself change `errno`.
    const int code = errno;
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::strerror(code)), path, code);
}

class OpenFile {
public:
    // The mode counts only when the call creates the file. Close-on-exec keeps the descriptor out
    // of programs started later.
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

void WriteAndSync(const std::string& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) Fail("write", path);
    // A write may take only part of the text or be interrupted by a signal, so the loop goes on
    // with what is left.
    while (!contents.empty()) {
        const ssize_t written = write(file.descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) contents.remove_prefix(written);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    if (fsync(file.descriptor) != 0) Fail("write", path);
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (file.descriptor < 0) Fail("read", path);
    std::string contents;
    char buffer[16384];
    // A count of 0 is the end of the file; an interrupted read is tried again.
    while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) contents.append(buffer, count);
    }
    return contents;
}

void WriteFileSafely(const std::string& path, std::string_view contents) {
    // In the same folder, hence on the same file system, where a rename replaces its target in one
    // step.
    const std::string temporary = path + ".tmp";
    try {
        WriteAndSync(temporary, contents);
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename itself is durable only once the folder is synced.
    const OpenFile folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.descriptor < 0 || fsync(folder.descriptor) != 0) Fail("sync the folder of", path);
}

std::string MoveAside(const std::string& path, std::string_view suffix) {
    std::string target = fmt::format("{}.{}", path, suffix);
    // With the suffix "bad", a second copy of "a" becomes "a.bad.2", as "a.bad" is taken.
    for (int copy = 2; FileExists(target); ++copy) target = fmt::format("{}.{}.{}", path, suffix, copy);
    if (rename(path.c_str(), target.c_str()) != 0) Fail("move", path);
    return target;
}

void CreateFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw FileError(fmt::format("Cannot create {}: {}", path, error.message()), path, error.value());
}

std::string BesidePrograms(std::string_view name) {
    // For a program at "/opt/game/bin/run" and the name "content", this gives "/opt/game/content".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

FolderLock::FolderLock(const std::string& folder) {
    CreateFolders(folder);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) Fail("open", folder);
    // The lock belongs to the open descriptor, which therefore stays open until the destructor.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // The destructor does not run for an object whose constructor throws.
    close(_descriptor);
    throw FileError(fmt::format("The data folder {} is in use by another running game", folder), folder, EWOULDBLOCK);
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace engine
