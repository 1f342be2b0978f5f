#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace server {

/// Places for slow work that kinds of request share, so that however many arrive they hold no more of the workers
/// than the places and those waiting for one. An owner may take any free place; the other kinds only their share of
/// them. Those who wait are served by kind, then in the order they came; one who finds no room to wait turns away the
/// latest of a kind served after its own, or is turned away itself.
class WorkerShare {
public:
    /// In the order in which those waiting are served.
    enum class Kind { Owner, Newcomer, Other };
    struct Places {
        std::size_t working;
        std::size_t waiting;
    };

    /// `owners` are kept for owners, who may also take any of `others` that is free; the other kinds share `others`.
    WorkerShare(Places owners, Places others);

    /// False when there is no room, or when one of a kind served first took its place in the wait; otherwise waits
    /// for a place, which the caller must `Leave` with the same kind.
    bool Enter(Kind kind);
    void Leave(Kind kind);

    /// How many have entered and not yet left, and how many of them wait for a place.
    std::size_t Inside();
    std::size_t Waiting();

private:
    enum class State { Waiting, Working, TurnedAway };
    struct Waiter {
        Kind kind;
        std::uint64_t arrival;
        State state = State::Waiting;
    };

    bool MayWork(Kind kind) const;
    /// Gives the free places to those waiting, best first.
    void Dispatch();

    const std::size_t _places;
    const std::size_t _othersPlaces;
    const std::size_t _waitingRoom;
    const std::size_t _othersWaiting;
    std::mutex _mutex;
    std::condition_variable _turn;
    std::size_t _working = 0;
    std::size_t _othersWorking = 0;
    std::uint64_t _arrivals = 0;
    /// Those waiting, in no order; each lives on its own thread's stack.
    std::vector<Waiter*> _waiting;
};

}  // namespace server
