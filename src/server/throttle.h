#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/clock.h"

namespace server {

/// Slows guessing: after some free failures under one key, each further attempt must wait twice as long as the last
/// one did, up to a cap. Only failures count, so honest attempts under a key never hold up others.
class Throttle {
public:
    /// Given by the server's table of limits.
    struct Limits {
        int freeFailures = 0;
        std::int64_t firstWait = 0;
        std::int64_t maxWait = 0;
        /// Keys remembered at most. Past that the least recently used are forgotten, but never one with an attempt
        /// under way, so that however many keys an attacker brings, memory stays bounded and a guess in flight counts.
        /// 0 forgets none but those idle for long, for keys that something else bounds, such as existing accounts.
        std::size_t maxKeys = 0;
    };

    Throttle(Limits limits, Clock clock);

    /// Seconds that the key must still wait, or 0 when the attempt may go ahead. An attempt that goes ahead counts as a
    /// failure until it is settled, so that parallel guesses count too.
    std::int64_t Admit(const std::string& key);

    /// The outcomes of an attempt that `Admit` let through. A cancelled one counts for nothing; a successful one also
    /// forgets the key's earlier failures.
    void Failed(const std::string& key);
    void Cancelled(const std::string& key);
    void Succeeded(const std::string& key);

    /// Whether the key has failures that it still remembers; attempts under way do not count.
    bool HasFailed(const std::string& key);

    /// How many keys it remembers.
    std::size_t Keys();

private:
    struct Record {
        int failures = 0;
        int pending = 0;
        std::int64_t lastFailure = 0;
        std::int64_t lastStart = 0;
    };

    void Sweep(std::int64_t now);
    /// Makes room for one more key.
    void MakeRoom();
    void Settle(const std::string& key, bool failed, bool forgive);

    Limits _limits;
    Clock _clock;
    std::mutex _mutex;
    std::unordered_map<std::string, Record> _records;
    std::int64_t _nextSweep = 0;
};

}  // namespace server
