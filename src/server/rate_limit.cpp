/*
 * Keeps the times of each key's granted acts and grants another while fewer than the allowed
 * number lie within the period. A refused attempt is not recorded, so asking again does not
 * lengthen the wait. Keys with nothing recent go in a sweep at most once a period, and a full
 * table makes room before it takes a new key.
 */
#include "server/rate_limit.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "server/forget_oldest.h"

namespace server {

RateLimit::RateLimit(int timesPerPeriod, std::int64_t periodSeconds, Clock clock, std::size_t maxKeys)
    : _times(timesPerPeriod), _period(periodSeconds), _maxKeys(maxKeys), _clock(std::move(clock)) {
    if (_times < 1 || _period < 1 || _maxKeys < 1)
        throw std::invalid_argument("A rate limit must allow something in some time");
}

std::int64_t RateLimit::Take(const std::string& key) {
    const std::int64_t now = _clock();
    const std::scoped_lock lock(_mutex);
    if (now >= _nextSweep) {
        std::erase_if(_recent,
                      [&](const auto& entry) { return entry.second.empty() || entry.second.back() + _period <= now; });
        _nextSweep = now + _period;
    }
    auto found = _recent.find(key);
    if (found == _recent.end()) {
        if (_recent.size() >= _maxKeys) {
            ForgetOldest(_recent, std::max<std::size_t>(_maxKeys / 4, 1), [](const std::deque<std::int64_t>& times) {
                return times.empty() ? std::int64_t{0} : times.back();
            });
        }
        found = _recent.emplace(key, std::deque<std::int64_t>{}).first;
    }
    std::deque<std::int64_t>& recent = found->second;
    while (!recent.empty() && recent.front() + _period <= now) recent.pop_front();
    // With 3 times in 60 seconds, acts at 0, 10 and 20 and a call at 45, the wait is 0 + 60 - 45 =
    // 15.
    if (std::ssize(recent) >= _times) return recent.front() + _period - now;
    recent.push_back(now);
    return 0;
}

std::size_t RateLimit::Keys() {
    const std::scoped_lock lock(_mutex);
    return _recent.size();
}

std::string WaitText(std::int64_t seconds) {
    constexpr std::int64_t Minute = 60;
    const bool inMinutes = seconds > Minute;
    // 61 seconds give (61 + 59) / 60 = 2 minutes.
    const std::int64_t count = inMinutes ? (seconds + Minute - 1) / Minute : seconds;
    return fmt::format("{} {}{}", count, inMinutes ? "minute" : "second", count == 1 ? "" : "s");
}

}  // namespace server
