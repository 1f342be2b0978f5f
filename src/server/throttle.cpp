#include "server/throttle.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

constexpr std::int64_t FirstWaitSeconds = 4;
constexpr int MaxDoublings = 8;
constexpr std::int64_t ForgetAfterSeconds = 3600;
constexpr std::int64_t SweepEverySeconds = 60;

}  // namespace

Throttle::Throttle(int freeAttempts, Clock clock) : _freeAttempts(freeAttempts), _clock(std::move(clock)) {}

bool Throttle::TryAttempt(const std::string& key) {
    const std::int64_t now = _clock();
    const std::scoped_lock lock(_mutex);
    if (now >= _nextSweep) {
        std::erase_if(_records, [now](const auto& entry) { return now - entry.second.latest > ForgetAfterSeconds; });
        _nextSweep = now + SweepEverySeconds;
    }
    Record& record = _records[key];
    const int excess = record.attempts - _freeAttempts;
    if (excess >= 0 && now < record.latest + (FirstWaitSeconds << std::min(excess, MaxDoublings))) return false;
    ++record.attempts;
    record.latest = now;
    return true;
}

void Throttle::Forgive(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    const auto found = _records.find(key);
    if (found != _records.end() && --found->second.attempts <= 0) _records.erase(found);
}

}  // namespace server
