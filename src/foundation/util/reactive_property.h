#pragma once

#include <utility>

#include "engine/core/event.h"

namespace game {

/// A value that tells its listeners when it really changes.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initialValue = {}) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        const T old = std::exchange(_value, value);
        OnChanged.Raise();
        ValueChanged.Raise(value);
        ValuesChanged.Raise(old, value);
    }

    engine::Event<> OnChanged;
    engine::Event<const T&> ValueChanged;
    /// The old value and the new.
    engine::Event<const T&, const T&> ValuesChanged;

private:
    T _value;
};

}  // namespace game
