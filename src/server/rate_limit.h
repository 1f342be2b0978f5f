#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/clock.h"

namespace server {

/// Lets each key do something at most a number of times in any period, such as a minute.
class RateLimit {
public:
    /// Remembers at most `maxKeys` keys. Past that the least recently active are forgotten, so that however many keys
    /// an attacker brings, memory stays bounded.
    RateLimit(int timesPerPeriod, std::int64_t periodSeconds, Clock clock, std::size_t maxKeys);

    /// Seconds until the key may act again, or 0 when it may act now; acting now counts.
    std::int64_t Take(const std::string& key);

    /// How many keys it remembers.
    std::size_t Keys();

private:
    int _times;
    std::int64_t _period;
    std::size_t _maxKeys;
    Clock _clock;
    std::mutex _mutex;
    /// The moments each key acted within the latest period, oldest first.
    std::unordered_map<std::string, std::deque<std::int64_t>> _recent;
    std::int64_t _nextSweep = 0;
};

/// "3 seconds", "2 minutes": how long the caller must wait, rounded up, for a message.
std::string WaitText(std::int64_t seconds);

}  // namespace server
