#pragma once

#include <string>
#include <vector>

namespace support {

/// Mounts of a test's own: a user and a mount namespace, in which the test is root and may mount a small disk or make a
/// folder read-only without any other process seeing it. Root and an ordinary user enter them alike, where the machine
/// allows user namespaces at all, so the tests that need them run the same for both.

/// The one line that says why this machine gives no mounts of their own, or nothing when it does.
std::string OwnMountsProblem();

/// Moves this process into mounts of its own, as root there; the programs it starts come along. The kernel allows that
/// only to a process of one thread. The one line that says why it could not, or nothing.
std::string EnterOwnMounts();

/// The words that start the command in mounts of its own, as root there.
std::vector<std::string> InOwnMounts(std::vector<std::string> command);

}  // namespace support
