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

    /// The program's defaults, where they are not the game's own server's.
    static Limits Program();
};

/// One row of the table of limits: what it bounds, its default and the range in which the operator sets it with
/// `--OPTION`, in its unit. The help text and the figures of docs/server.md come from here.
struct LimitRow {
    const char* option;
    const char* unit;
    /// Of the program.
    std::int64_t defaultValue;
    std::int64_t least;
    std::int64_t most;
    const char* meaning;
    /// The row's value in the unit, and setting it from one.
    std::int64_t (*get)(const Limits& limits);
    void (*set)(Limits& limits, std::int64_t value);
};

std::span<const LimitRow> LimitTable();

/// The table in Markdown, as docs/server.md quotes it.
std::string LimitTableText();

}  // namespace server
