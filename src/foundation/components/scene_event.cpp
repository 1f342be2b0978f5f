/*
 * Runs the calls that content lists, in their order, either as a switch of the object or by name
 * on its components.
 */
#include "foundation/components/scene_event.h"

#include "engine/core/log.h"

namespace game {

void SceneEvent::Call::Describe(engine::Fields& fields) {
    fields.Required("target", target);
    fields.Required("call", name);
}

void SceneEvent::Describe(engine::Fields& fields) {
    fields("calls", _calls);
}

void SceneEvent::Raise() const {
    for (const auto& [target, name] : _calls) {
        // An empty target skips its own call, and the rest still run.
        if (!target) continue;
        if (name == "Activate" || name == "Deactivate") {
            target->SetActive(name == "Activate");
            continue;
        }
        bool answered = false;
        // Every component gets the call, even after one has answered, so several can react to the
        // same name.
        for (ICallable* component : target->GetComponents<ICallable>()) answered |= component->Call(name);
        if (!answered) engine::Log::Error(fmt::format("Nothing on {} answers to {}", target->Name(), name));
    }
}

}  // namespace game
