#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Finds what touches each contact listener and tells it. A listener is tested only against the colliders of its tag,
/// so a crowd of listeners does not cost its square.
class Contacts {
public:
    void AddListener(Component& component, IContactListener& listener);
    /// The set of colliders, or one of their tags, is no longer what it was.
    void CollidersChanged() { ++_version; }
    /// Ends its contacts without a callback, so that enabling it again counts as entering.
    void Forget(const Collider& collider);
    void Report(const std::vector<Collider*>& colliders);

private:
    struct Listener {
        Handle<Component> component;
        IContactListener* callbacks;
        std::vector<Handle<Collider>> own;
        unsigned version = 0;
        std::vector<Handle<Collider>> touching;
    };
    struct Candidates {
        std::vector<std::pair<Collider*, Rect>> colliders;
        unsigned version = 0, step = 0;
    };
    struct Call {
        Listener* listener;
        Handle<Collider> other;
        void (IContactListener::*callback)(Collider&);
    };

    const Candidates& CandidatesFor(std::string_view tag, const std::vector<Collider*>& colliders);
    void FindContacts(Listener& listener, const Candidates& candidates);

    std::list<Listener> _listeners;
    std::map<std::string, Candidates, std::less<>> _candidates;
    std::vector<Handle<Collider>> _found;
    std::vector<Call> _calls;
    unsigned _version = 1, _step = 0;
};

}  // namespace engine
