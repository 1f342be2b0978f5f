#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file could not be read or written. The message names it and gives the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::string path = {}, int code = 0)
        : std::runtime_error(message), _path(std::move(path)), _code(code) {}

    /// The file that failed, when known.
    const std::string& Path() const { return _path; }
    /// The system's error number, or 0 when there is none.
    int Code() const { return _code; }

private:
    std::string _path;
    int _code;
};

bool FileExists(const std::string& path);
/// None when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file so that a kill, a power cut or a full disk leaves either the old or the new contents, whole.
/// Only its owner may read it.
void WriteFileSafely(const std::string& path, std::string_view contents);
/// Renames the file to the first free name of "PATH.SUFFIX", "PATH.SUFFIX.2"... and answers that name.
std::string MoveAside(const std::string& path, std::string_view suffix);
void CreateFolders(const std::string& path);
/// The path of something that lies beside the folder of the running program, such as "content".
std::string BesidePrograms(std::string_view name);

/// Keeps every other program, and every other lock, out of a folder. The system lets go of it if the program dies.
class FolderLock {
public:
    /// Creates the folder. Throws `FileError` when it is taken, with the code `EWOULDBLOCK`.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace engine
