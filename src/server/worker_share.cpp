/*
 * Shares a fixed number of working places between owners and other kinds, with a bounded queue for
 * those who find none free. `Enter` takes a place, waits for one or is refused, and `Leave` hands
 * freed places to waiters through `Dispatch`. Counts, queue and waiters' states change under one
 * mutex.
 */
#include "server/worker_share.h"

#include <algorithm>

namespace server {
namespace {

/// Whether `a` is served before `b`.
template <class Waiter>
bool ServedBefore(const Waiter* a, const Waiter* b) {
    return a->kind != b->kind ? a->kind < b->kind : a->arrival < b->arrival;
}

}  // namespace

WorkerShare::WorkerShare(Places owners, Places others)
    : _places(owners.working + others.working),
      _othersPlaces(others.working),
      _waitingRoom(owners.waiting + others.waiting),
      _othersWaiting(others.waiting) {}

// With 2 working places for owners and 6 for others, owners may fill all 8, but others stop at 6,
// which keeps 2 for owners.
bool WorkerShare::MayWork(Kind kind) const {
    return _working < _places && (kind == Kind::Owner || _othersWorking < _othersPlaces);
}

bool WorkerShare::Enter(Kind kind) {
    std::unique_lock lock(_mutex);
    // Whoever waits for a place that is free now cannot take it, so taking it passes nobody.
    if (MayWork(kind)) {
        ++_working;
        if (kind != Kind::Owner) ++_othersWorking;
        return true;
    }
    const auto others = static_cast<std::size_t>(
        std::ranges::count_if(_waiting, [](const Waiter* waiter) { return waiter->kind != Kind::Owner; }));
    if (_waiting.size() >= _waitingRoom || (kind != Kind::Owner && others >= _othersWaiting)) {
        // Whoever is turned away is of a later kind, so never an owner, and its going makes room of either sort.
        const auto latest = std::ranges::max_element(_waiting, ServedBefore<Waiter>);
        // A newcomer displaces only a waiter of a later kind; among equals the one already waiting
        // stays.
        if (latest == _waiting.end() || (*latest)->kind <= kind) return false;
        (*latest)->state = State::TurnedAway;
        _waiting.erase(latest);
        _turn.notify_all();
    }
    // The queue points into this thread's stack. Whoever changes the state also removes the
    // pointer before releasing the mutex, so none is left when this call returns.
    Waiter me{kind, _arrivals++};
    _waiting.push_back(&me);
    _turn.wait(lock, [&] { return me.state != State::Waiting; });
    return me.state == State::Working;
}

// Must be called once for each `Enter` that returned true, with the same kind, or the counts
// drift.
void WorkerShare::Leave(Kind kind) {
    const std::scoped_lock lock(_mutex);
    --_working;
    if (kind != Kind::Owner) --_othersWorking;
    Dispatch();
}

void WorkerShare::Dispatch() {
    bool served = false;
    while (true) {
        Waiter* best = nullptr;
        for (Waiter* waiter : _waiting) {
            if (MayWork(waiter->kind) && (!best || ServedBefore(waiter, best))) best = waiter;
        }
        if (!best) break;
        best->state = State::Working;
        // The place is counted here rather than by the woken thread, so no newcomer can take it in
        // between.
        ++_working;
        if (best->kind != Kind::Owner) ++_othersWorking;
        std::erase(_waiting, best);
        served = true;
    }
    // All waiters share one condition variable, so each wakes and looks at its own state.
    if (served) _turn.notify_all();
}

std::size_t WorkerShare::Inside() {
    const std::scoped_lock lock(_mutex);
    return _working + _waiting.size();
}

std::size_t WorkerShare::Waiting() {
    const std::scoped_lock lock(_mutex);
    return _waiting.size();
}

}  // namespace server
