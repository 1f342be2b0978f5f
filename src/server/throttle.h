#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/clock.h"

namespace server {

/// Slows guessing: after some free attempts under one key, each further one must wait twice as long as the last.
class Throttle {
public:
    Throttle(int freeAttempts, Clock clock);

    /// Counts an attempt before its outcome is known, so that parallel guesses count too. False: too early.
    bool TryAttempt(const std::string& key);

    /// Takes back the latest attempt, which turned out to be an honest one.
    void Forgive(const std::string& key);

private:
    struct Record {
        int attempts = 0;
        std::int64_t latest = 0;
    };

    int _freeAttempts;
    Clock _clock;
    std::mutex _mutex;
    std::unordered_map<std::string, Record> _records;
    std::int64_t _nextSweep = 0;
};

}  // namespace server
