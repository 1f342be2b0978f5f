#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscriptions stay with the original.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Object* owner);
    /// Ends the owner's latest subscription of this method, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Object* owner, Method method) { Remove(owner, KeyOf(method)); }
    void Clear();
    bool HasSubscribers() const;

protected:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static Key KeyOf(Method method) {
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    void Add(const Object* owner, Key key, Call call);
    void Dispatch(void* arguments) const;

private:
    struct Slot;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Remove(const Object* owner, Key key);
    Slots& EditSlots();

    // Shared with the raises in progress and copied on write, so that raising allocates nothing.
    std::shared_ptr<Slots> _slots;
};

/// Calls its handlers in subscription order. A handler may subscribe, unsubscribe, raise again or destroy the event;
/// one that throws is logged and the rest still run. A handler may leave out all of the arguments.
template <class... Args>
class Event : public EventBase {
public:
    template <class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void Subscribe(const Object* owner, Handler handler) {
        Add(owner, {}, [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                std::apply(handler, *static_cast<Arguments*>(arguments));
            } else {
                handler();
            }
        });
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Add(owner, KeyOf(method), [owner, method]([[maybe_unused]] void* arguments) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                std::apply([&](auto&... values) { (owner->*method)(values...); }, *static_cast<Arguments*>(arguments));
            } else {
                (owner->*method)();
            }
        });
    }

    void Raise(Args... values) const {
        Arguments arguments{values...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;
};

}  // namespace engine
