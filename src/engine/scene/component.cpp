/*
 * Keeps a component's callbacks in step with its flags: RefreshRunning combines them and calls
 * OnEnable or OnDisable only when the result changes, and WakeIfActive lets Awake run once.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    World::Instance->_doomedComponents.emplace_back(this);
}

void Component::RefreshAll(const std::vector<Handle<Component>>& components) {
    for (const auto& component : components) component->WakeIfActive();
    for (const auto& component : components) component->RefreshRunning();
}

void Component::WakeIfActive() {
    if (_awake || _destroyed || !_object->IsActive()) return;
    _awake = true;
    if (auto* listener = dynamic_cast<IContactListener*>(this)) Physics::Instance->AddListener(*this, *listener);
    Guarded([this] { Awake(); });
}

void Component::RefreshRunning() {
    const bool running = _awake && _enabled && !_destroyed && _object->IsActive();
    // The new state is stored before the callback, so a nested call that finds the same state does
    // nothing.
    if (std::exchange(_running, running) == running) return;
    if (running && !_started) World::Instance->_toStart.emplace_back(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
