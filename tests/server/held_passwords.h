#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/password_guard.h"
#include "support/wait.h"

namespace server_tests {

/// Holds the requests of chosen origins at one step of a password's route until the test lets them go, and notes the
/// order in which requests reach it, so that a race runs through the moment that matters. Let go of everything, and
/// the requests joined, before it ends.
class HeldPasswords {
public:
    explicit HeldPasswords(server::PasswordStep step) : _step(step) {}
    HeldPasswords(const HeldPasswords&) = delete;
    ~HeldPasswords() { LetGoAll(); }

    /// What the guard calls.
    server::PasswordSeam Seam() {
        return [this](server::PasswordStep step, const std::string& origin) {
            if (step != _step) return;
            std::unique_lock lock(_mutex);
            _reached.push_back(origin);
            _changed.wait(lock, [&] { return !_held.contains(origin); });
        };
    }

    void Hold(const std::string& origin) {
        const std::scoped_lock lock(_mutex);
        _held.insert(origin);
    }
    void LetGo(const std::string& origin) {
        const std::scoped_lock lock(_mutex);
        _held.erase(origin);
        _changed.notify_all();
    }
    void LetGoAll() {
        const std::scoped_lock lock(_mutex);
        _held.clear();
        _changed.notify_all();
    }

    /// Waits until a request of the origin has reached the step.
    bool Reached(const std::string& origin) {
        return support::WaitUntil([&] {
            const std::scoped_lock lock(_mutex);
            return std::ranges::count(_reached, origin) > 0;
        });
    }
    /// The origins in the order they reached the step, and forgets them.
    std::vector<std::string> TakeOrder() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_reached, {});
    }

private:
    const server::PasswordStep _step;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::set<std::string> _held;
    std::vector<std::string> _reached;
};

}  // namespace server_tests
