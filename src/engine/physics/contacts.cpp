/*
 * Works out which colliders touch each listener and turns the difference from the step before into
 * enter, stay and exit calls. Report picks the candidates by tag, tests them against the
 * listener's own colliders, queues the calls and makes them once all listeners are done. Two
 * counters keep the cached lists fresh: _version moves when colliders or tags change, _step on
 * each report.
 */
#include "engine/physics/contacts.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool Holds(const std::vector<Handle<Collider>>& colliders, const Collider* collider) {
    return std::ranges::any_of(colliders, [collider](const auto& held) { return held == collider; });
}

}  // namespace

void Contacts::AddListener(Component& component, IContactListener& listener) {
    _listeners.push_back({&component, &listener});
}

void Contacts::Forget(const Collider& collider) {
    for (Listener& listener : _listeners) {
        std::erase_if(listener.touching, [&](const auto& other) { return other == &collider; });
        // With its only collider gone, a listener touches nothing, so its contacts end without
        // exit calls. With several, the others may still hold a contact, and the next report
        // decides.
        if (listener.own.size() == 1 && listener.own.front() == &collider) listener.touching.clear();
    }
}

const Contacts::Candidates& Contacts::CandidatesFor(std::string_view tag, const std::vector<Collider*>& colliders) {
    auto found = _candidates.find(tag);
    Candidates& candidates = found != _candidates.end() ? found->second : _candidates[std::string(tag)];
    // The list holds plain pointers, so it must be rebuilt after any collider comes or goes. A new
    // entry has version 0 and _version starts at 1, so its first use fills it.
    if (std::exchange(candidates.version, _version) != _version) {
        candidates.colliders.clear();
        for (Collider* collider : colliders) {
            if (tag.empty() || collider->Tag() == tag) candidates.colliders.emplace_back(collider, Rect{});
        }
    }
    // Listeners with the same tag share these bounds, which are computed once a step.
    if (std::exchange(candidates.step, _step) != _step) {
        for (auto& [collider, bounds] : candidates.colliders) bounds = collider->Bounds();
    }
    return candidates;
}

void Contacts::FindContacts(Listener& listener, const Candidates& candidates) {
    if (std::exchange(listener.version, _version) != _version) {
        const GameObject& object = listener.component->GetObject();
        const auto own = object.GetComponent<Rigidbody>() ? object.GetComponentsInChildren<Collider>()
                                                          : object.GetComponents<Collider>();
        listener.own.assign(own.begin(), own.end());
    }
    const Vec2 gap{Physics::RestingGap, Physics::RestingGap};
    for (const auto& own : listener.own) {
        if (!own || !own->IsActiveAndEnabled()) continue;
        const Rect bounds = own->Bounds();
        // Widened by the resting gap, so that this cheap test does not drop a pair that IsTouching
        // would accept at that distance.
        const Rect reach = Rect::Between(bounds.Min() - gap, bounds.Max() + gap);
        for (const auto& [other, otherBounds] : candidates.colliders) {
            if (!reach.Overlaps(otherBounds) || Holds(listener.own, other)) continue;
            if (!Holds(_found, other) && own->IsTouching(*other)) _found.emplace_back(other);
        }
    }
}

void Contacts::Report(const std::vector<Collider*>& colliders) {
    ++_step;
    _listeners.remove_if([](const Listener& listener) { return !listener.component; });

    // All contacts are found before any is reported, since a callback may change the colliders.
    for (Listener& listener : _listeners) {
        _found.clear();
        const Candidates& candidates = CandidatesFor(listener.callbacks->ContactTag(), colliders);
        // An inactive object finds nothing, so its old contacts are dropped here. The exits queued
        // for them are skipped below while it stays inactive.
        if (!candidates.colliders.empty() && listener.component->GetObject().IsActive()) {
            FindContacts(listener, candidates);
        }
        for (const auto& other : listener.touching) {
            if (!Holds(_found, other.Get())) _calls.push_back({&listener, other, &IContactListener::OnTriggerExit});
        }
        for (const auto& other : _found) {
            const bool stays = Holds(listener.touching, other.Get());
            // The call keeps a pointer into _listeners. That is a std::list, so a callback may add
            // listeners without making the pointer invalid.
            _calls.push_back(
                {&listener, other, stays ? &IContactListener::OnTriggerStay : &IContactListener::OnTriggerEnter});
        }
        listener.touching.swap(_found);
    }

    for (const auto& call : _calls) {
        // An earlier callback may have disabled the other collider or made the listener's object
        // inactive, so this is checked right before each call, exits included.
        if (!call.other || !call.other->IsActiveAndEnabled() || !call.listener->component->GetObject().IsActive())
            continue;
        Guarded([&] { (call.listener->callbacks->*call.callback)(*call.other); });
    }
    _calls.clear();
}

}  // namespace engine
