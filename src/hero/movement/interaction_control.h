#pragma once

#include "hero/movement/interactable.h"

namespace game {

/// Keeps the one object that the hero is using.
class InteractionControl : public engine::Object {
public:
    /// Starts using the target, or repeats. Does nothing while another object is in use.
    void Interact(IInteractable& target);
    /// Turns away from the object in use, unless it is `target`.
    void Stop(const IInteractable* target);

    engine::Event<> TargetRemoved;

private:
    void OnInteractionComplete();
    /// Answers the object that was in use, or null.
    IInteractable* Drop();

    engine::Handle<IInteractable> _current;
};

}  // namespace game
