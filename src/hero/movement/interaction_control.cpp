/*
 * Holds one object in use at a time: `Interact` takes it, and `Stop` or the object's own
 * completion event releases it through `Drop`, which also ends the subscription.
 */
#include "hero/movement/interaction_control.h"

#include "world/enemies/enemy_npc_controller.h"

namespace game {

void InteractionControl::Interact(IInteractable& target) {
    if (_current) {
        if (_current == &target && target.AllowMultipleIntreaction()) target.Interact();
        return;
    }
    _current = &target;
    const auto* enemy = _current.As<EnemyNpcController>();
    if (enemy && !enemy->alive) TargetRemoved.Raise();
    target.InteractionComplete.Subscribe(this, &InteractionControl::OnInteractionComplete);
    target.Interact();
}

void InteractionControl::Stop(const IInteractable* target) {
    if (_current == target) return;
    // Dropped first, since stopping it may come back here.
    if (IInteractable* dropped = Drop()) dropped->StopInteraction();
}

void InteractionControl::OnInteractionComplete() {
    // `Drop` empties the handle before `TargetRemoved` goes out, so a listener can start on
    // another object at once. Only an enemy is also told to stop here.
    if (auto* enemy = dynamic_cast<EnemyNpcController*>(Drop())) enemy->StopInteraction();
    TargetRemoved.Raise();
}

IInteractable* InteractionControl::Drop() {
    IInteractable* dropped = std::exchange(_current, nullptr).Get();
    if (dropped) dropped->InteractionComplete.Unsubscribe(this);
    return dropped;
}

}  // namespace game
