/*
 * Keeps subscriptions as shared slots and calls them in order, while letting handlers change the
 * event during a raise. Ending a subscription only empties its slot's owner; the dead slots are
 * swept out at the next `Add`. A raise walks the list it started with and checks each owner just
 * before the call.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

struct EventBase::Slot {
    /// Emptied on unsubscribing, which a raise in progress then sees.
    Lifetime owner;
    Key key;
    Call call;
};

void EventBase::Add(const Object* owner, Key key, Call call) {
    EditSlots().push_back(std::make_shared<Slot>(Slot{Lifetime(owner), key, std::move(call)}));
}

void EventBase::Unsubscribe(const Object* owner) {
    if (!_slots) return;
    const Lifetime lifetime(owner);
    for (const auto& slot : *_slots) {
        if (slot->owner == lifetime) slot->owner = {};
    }
}

void EventBase::Remove(const Object* owner, Key key) {
    if (!_slots) return;
    const Lifetime lifetime(owner);
    const auto last = std::find_if(_slots->rbegin(), _slots->rend(),
                                   [&](const auto& slot) { return slot->owner == lifetime && slot->key == key; });
    if (last != _slots->rend()) (*last)->owner = {};
}

void EventBase::Clear() {
    if (!_slots) return;
    // A raise in progress holds the list itself, so dropping the pointer alone would not stop its
    // remaining calls.
    for (const auto& slot : *_slots) slot->owner = {};
    _slots.reset();
}

bool EventBase::HasSubscribers() const {
    return _slots &&
           std::any_of(_slots->begin(), _slots->end(), [](const auto& slot) { return slot->owner.IsAlive(); });
}

EventBase::Slots& EventBase::EditSlots() {
    if (!_slots) _slots = std::make_shared<Slots>();
    // A raise holds the list, so it is copied rather than changed under the loop. Both lists name
    // the same slots, so unsubscribing reaches either.
    if (_slots.use_count() > 1) _slots = std::make_shared<Slots>(*_slots);
    std::erase_if(*_slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
    return *_slots;
}

void EventBase::Dispatch(void* arguments) const {
    if (!_slots) return;
    // Keeps the list alive even if a handler clears or destroys the event.
    const auto snapshot = _slots;
    for (const auto& slot : *snapshot) {
        if (slot->owner.IsAlive()) Guarded([&] { slot->call(arguments); });
    }
}

}  // namespace engine
