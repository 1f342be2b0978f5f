#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>

#include "server/clock.h"
#include "server/limits.h"

struct ssl_ctx_st;
namespace httplib {
class Stream;
}

namespace server {

/// What an accepted socket's one request may take, counted from when it was accepted rather than from when a thread
/// took it up, so that time spent waiting for a thread counts too.
struct ConnectionLimits {
    std::chrono::steady_clock::time_point accepted;
    const Limits& limits;
    /// The most that any route takes, as a last bound on the bytes read; each route bounds its own body.
    std::size_t largestBody;
    /// Connections accepted that wait for a worker: a connection that has sent nothing for `Limits::idleSeconds`
    /// gives its worker up to them. Null for none.
    const std::atomic<std::size_t>* waiting = nullptr;
    /// What the times are read from.
    const SteadyClock* clock = nullptr;
};

/// Takes over an accepted socket, as a stream that gives out once its one request is too long or too slow: the head
/// and body together within `Limits::requestSeconds` and at `Limits::leastBytesPerSecond` after the grace, and again
/// the answer. Bytes that arrive never extend the fixed limit. One that has sent nothing at all gives way to others
/// who wait, after a while. The HTTP library alone would keep a line without end in
/// memory, and wait for ever on a caller that sends a byte now and then. `tls` is null for plain HTTP.
std::unique_ptr<httplib::Stream> MakeBoundedConnection(int socket, ssl_ctx_st* tls, const ConnectionLimits& limits);

/// Whether the head of the request that this thread's connection carries was cut at `Limits::headBytes`, which the
/// HTTP library then refuses with no word of why.
bool TheHeadPassedItsLimit();

}  // namespace server
