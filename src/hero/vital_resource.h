#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/event.h"

namespace game {

/// A bounded value that regenerates in whole ticks, such as health. It is kept elsewhere and reached by accessors.
class VitalResource {
public:
    using Getter = std::function<float()>;

    VitalResource(Getter getValue, std::function<void(float)> setValue, Getter maxGetter, Getter regenGetter,
                  float regenInterval);

    float Current() const { return _getValue(); }
    float Max() const { return _maxGetter(); }

    void Set(float value);
    void Restore(float amount);
    /// With overkill it always succeeds, and stops at 0.
    bool TrySpend(float amount, bool allowOverkill);
    void Fill() { Set(Max()); }
    /// Announces the values without changing them. Just after a load the maximum still lacks most of its stats, so a
    /// value above it is kept for the next tick to cut, but is announced as the maximum.
    void ForceUpdate() { OnChanged.Raise(std::min(Current(), Max()), Max()); }
    void Tick(float seconds);

    /// The current value and the maximum, after every write.
    engine::Event<float, float> OnChanged;
    /// After every write that leaves nothing.
    engine::Event<> OnEmpty;

private:
    Getter _getValue;
    std::function<void(float)> _setValue;
    Getter _maxGetter, _regenGetter;
    float _regenInterval;
    float _regenTimer = 0;
};

}  // namespace game
