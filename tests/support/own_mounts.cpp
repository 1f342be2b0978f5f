#include "support/own_mounts.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/core.h>

#include "support/process.h"

namespace support {
namespace {

/// Writes one of the files in which the kernel takes what a process asks of it.
bool WriteProc(const char* file, const char* text) {
    const int out = open(file, O_WRONLY | O_CLOEXEC);
    const bool written = out >= 0 && write(out, text, std::strlen(text)) == static_cast<ssize_t>(std::strlen(text));
    if (out >= 0) close(out);
    return written;
}

/// What `unshare --user --map-root-user --mount` does. The number of the error, or 0.
int Enter() {
    char user[32], group[32];
    std::snprintf(user, sizeof user, "0 %u 1", static_cast<unsigned>(geteuid()));
    std::snprintf(group, sizeof group, "0 %u 1", static_cast<unsigned>(getegid()));
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return errno;
    // Without giving up supplementary groups an ordinary user may not map one.
    if (!WriteProc("/proc/self/setgroups", "deny") || !WriteProc("/proc/self/gid_map", group) ||
        !WriteProc("/proc/self/uid_map", user)) {
        return errno ? errno : EPERM;
    }
    // What is mounted here must not reach the machine's own mounts by way of shared ones.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
    return 0;
}

std::string Refused(const std::string& why) {
    return "This machine refuses the test a user and mount namespace of its own, to mount what it needs in: " + why;
}

std::string Problem(int error) {
    // The kernel says the count of user namespaces is used up where it allows none at all.
    return Refused(error == ENOSPC ? "none are allowed (user.max_user_namespaces)" : std::strerror(error));
}

}  // namespace

std::string OwnMountsProblem() {
    // Tried by the program that the tests start, in a process of its own: a sanitizer may keep a thread of its own in
    // this one and in any child forked from it, and a process of more than one thread is refused.
    Process probe(InOwnMounts({"true"}));
    const std::string said = probe.ReadLine();
    if (probe.End() == 0) return {};
    return said.find(std::strerror(ENOSPC)) != std::string::npos ? Problem(ENOSPC) : Refused(said);
}

std::string EnterOwnMounts() {
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    if (threads > 1) {
        return fmt::format("Mounts of its own are given only to a process of one thread, and this test has {}",
                           threads);
    }
    const int error = Enter();
    return error == 0 ? std::string() : Problem(error);
}

std::vector<std::string> InOwnMounts(std::vector<std::string> command) {
    command.insert(command.begin(), {"unshare", "--user", "--map-root-user", "--mount"});
    return command;
}

}  // namespace support
