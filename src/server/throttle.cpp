/*
 * Keeps one record for each key, with its failures and its attempts under way, and works out from
 * them how long the next attempt must wait. `Admit` opens an attempt, and one of the three
 * outcomes must close it, through `Settle`. One mutex guards the table, which is tidied only from
 * within `Admit`.
 */
#include "server/throttle.h"

#include <algorithm>
#include <utility>

#include "server/forget_oldest.h"

namespace server {
namespace {

constexpr std::int64_t ForgetAfterSeconds = 3600;
constexpr std::int64_t SweepEverySeconds = 60;
constexpr int MaxDoublings = 30;

}  // namespace

Throttle::Throttle(Limits limits, Clock clock) : _limits(limits), _clock(std::move(clock)) {}

std::int64_t Throttle::Admit(const std::string& key) {
    const std::int64_t now = _clock();
    const std::scoped_lock lock(_mutex);
    Sweep(now);
    auto found = _records.find(key);
    if (found == _records.end()) {
        // Done before the new record is added, so that the new one cannot be among those
        // forgotten.
        MakeRoom();
        found = _records.emplace(key, Record{}).first;
    }
    Record& record = found->second;
    // An attempt under way is treated as a failure that has just happened.
    const int excess = record.failures + record.pending - _limits.freeFailures;
    if (excess >= 0) {
        // The start of an attempt counts only while one is under way, so a cancelled attempt
        // leaves no wait behind.
        const std::int64_t since =
            record.pending > 0 ? std::max(record.lastFailure, record.lastStart) : record.lastFailure;
        // With 3 free failures, a first wait of 10 and a cap of 60, the third failure brings a
        // wait of 10, the fourth 20, the fifth 40 and the sixth 60. The bound on doublings keeps
        // the shift within the width of the number.
        const std::int64_t wait = std::min(_limits.firstWait << std::min(excess, MaxDoublings), _limits.maxWait);
        // A refused attempt changes nothing in the record, so asking again does not lengthen the
        // wait, and it must not be settled.
        if (now < since + wait) return since + wait - now;
    }
    ++record.pending;
    record.lastStart = now;
    return 0;
}

void Throttle::Failed(const std::string& key) {
    Settle(key, true, false);
}

void Throttle::Cancelled(const std::string& key) {
    Settle(key, false, false);
}

void Throttle::Succeeded(const std::string& key) {
    Settle(key, false, true);
}

bool Throttle::HasFailed(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    const auto found = _records.find(key);
    return found != _records.end() && found->second.failures > 0;
}

std::size_t Throttle::Keys() {
    const std::scoped_lock lock(_mutex);
    return _records.size();
}

void Throttle::Settle(const std::string& key, bool failed, bool forgive) {
    const std::int64_t now = _clock();
    const std::scoped_lock lock(_mutex);
    const auto found = _records.find(key);
    if (found == _records.end()) return;
    Record& record = found->second;
    record.pending = std::max(record.pending - 1, 0);
    if (failed) {
        ++record.failures;
        record.lastFailure = now;
    } else if (forgive) {
        record.failures = 0;
    }
    // Without failures or attempts a record says no more than a missing one. After a success,
    // other attempts under way still keep it.
    if (record.failures == 0 && record.pending == 0) _records.erase(found);
}

void Throttle::MakeRoom() {
    if (_limits.maxKeys == 0 || _records.size() < _limits.maxKeys) return;
    ForgetOldest(_records, std::max<std::size_t>(_limits.maxKeys / 4, 1), [](const Record& record) {
        return record.pending > 0 ? std::nullopt : std::optional(std::max(record.lastFailure, record.lastStart));
    });
}

void Throttle::Sweep(std::int64_t now) {
    if (now < _nextSweep) return;
    std::erase_if(_records, [now](const auto& entry) {
        const Record& record = entry.second;
        // A key idle for exactly 3600 seconds stays; at 3601 the next sweep drops it.
        return record.pending == 0 && now - std::max(record.lastFailure, record.lastStart) > ForgetAfterSeconds;
    });
    _nextSweep = now + SweepEverySeconds;
}

}  // namespace server
