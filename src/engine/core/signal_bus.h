#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/published.h"

namespace engine {

/// Carries value-type signals between parts of the game that do not know each other. One `Event` for each signal type.
class SignalBus : public Published<SignalBus> {
public:
    template <class Signal, class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Channel<Signal>().Subscribe(owner, std::move(handler));
    }
    template <class Signal>
    void Unsubscribe(const Object* owner) {
        Channel<Signal>().Unsubscribe(owner);
    }
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Channel<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& Channel() {
        auto& channel = _channels[typeid(Signal)];
        if (!channel) channel = std::make_shared<Event<const Signal&>>();
        return static_cast<Event<const Signal&>&>(*channel);
    }

    std::map<std::type_index, std::shared_ptr<EventBase>> _channels;
};

}  // namespace engine
