#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "server/room_limits.h"

namespace server {

/// What the server grants: to one origin, a client's network address, to one request, and while its disk runs low.
/// Each field's default is its row's in `LimitTable`, except where the game's own server differs, as said there.
struct Limits {
    /// New accounts, and new players of the sign-in service, each.
    int signUpsPerMinute = 5;
    /// While the disk holds less free space than this, the server takes no new players and no write that grows what
    /// an owner holds, so that logins, sessions and saves that take no more room still find some. The game's own
    /// server keeps none; the program keeps its row's default.
    std::uintmax_t diskReserveBytes = 0;
    /// A request's head and body, and then its answer, each take no longer than this in all, however they trickle.
    std::int64_t requestSeconds = 30;
    /// After this, a request or its answer that moves less than the least rate on average is dropped.
    std::int64_t graceSeconds = 5;
    std::int64_t leastBytesPerSecond = 64 * 1024;
    std::int64_t headBytes = 32 * 1024;
    /// A save carries a value of at most a megabyte, which its JSON text may spell in up to six bytes a byte.
    std::int64_t saveBodyBytes = 6 * 1024 * 1024 + 64 * 1024;
    /// Any other request, such as a login, is small.
    std::int64_t bodyBytes = 64 * 1024;
    /// The requests served at once by the standalone server; the game's own serves two.
    std::int64_t httpThreads = 32;
    /// What the rooms grant; the operator sets its players and the connections of an address and of a network.
    RoomLimits rooms;

    /// The password policy's figures: failures that are free, for one origin at one address, for one account from all
    /// origins, and for one network at every route that hashes a password; and recovery requests, for one origin at
    /// one address and for one network at any.
    int loginFailuresPerAddress = 5;
    int loginFailuresPerAccount = 20;
    int passwordFailuresPerNetwork = 30;
    int recoveriesPerAddress = 3;
    int recoveriesPerNetwork = 10;
    /// Past the free ones, each attempt waits twice as long as the last, from this up to the longest of its kind.
    std::int64_t firstWaitSeconds = 4;
    std::int64_t longestLoginWaitSeconds = 300;
    std::int64_t longestAccountWaitSeconds = 900;
    std::int64_t longestRecoveryWaitSeconds = 1024;
    int knownNetworksPerAccount = 8;
    int ownersLoginsPerMinute = 30;
    int ownersPlacesPerNetwork = 1;
    int recoveryMailsPerHour = 3;
    /// Hashes at once, besides the owners' lane, and never on more than half the processors; and those that wait.
    std::int64_t hashingAtOnce = 4;
    std::int64_t hashesWaiting = 8;
    std::int64_t ownersHashingAtOnce = 2;
    std::int64_t ownersHashesWaiting = 4;
    int authCodesPerMinute = 10;
    /// Origins, or pairs of origin and address, that each limit remembers, forgetting the least recent first: of the
    /// password policy, and of sign-ups and sign-in codes. Only the count of each existing account has no cap.
    std::int64_t originsRemembered = 20'000;
    std::int64_t signUpOriginsRemembered = 10'000;

    /// The program's defaults, where they are not the game's own server's.
    static Limits Program();
};

/// One row of the table of limits: what it bounds, its default and the range in which the operator sets it with
/// `--OPTION`, in its unit, or none for a figure of the password policy that is fixed. The help text and the figures
/// of docs/server.md come from here.
struct LimitRow {
    /// The option's name without its dashes, or the fixed figure's name.
    const char* option;
    const char* unit;
    /// Of the program.
    std::int64_t defaultValue;
    /// Both the default for a fixed figure.
    std::int64_t least;
    std::int64_t most;
    const char* meaning;
    /// The row's value in the unit, and setting it from one.
    std::int64_t (*get)(const Limits& limits);
    void (*set)(Limits& limits, std::int64_t value);

    bool IsOption() const { return least != most; }
};

std::span<const LimitRow> LimitTable();

/// The table in Markdown, as docs/server.md quotes it.
std::string LimitTableText();

}  // namespace server
