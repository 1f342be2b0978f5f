#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace server {

/// Lets a few requests of one kind work at once and a few more wait for their turn, in the order they came, and turns
/// further ones away at once, so that however many arrive they hold no more of the workers than that.
class WorkerShare {
public:
    WorkerShare(std::size_t working, std::size_t waiting);

    /// False when the share is full; otherwise waits for a turn, which the caller must `Leave`.
    bool Enter();
    void Leave();

    /// How many have entered and not yet left.
    std::size_t Inside();

private:
    const std::size_t _working;
    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _turn;
    std::size_t _entered = 0;
    /// How many have left in all; with `_entered`, it numbers the turns in the order of arrival.
    std::size_t _left = 0;
};

}  // namespace server
