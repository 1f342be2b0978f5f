/*
 * Keeps the value within its bounds and announces changes. Restoring, spending and the
 * regeneration tick all write through `Set`, which stores first, then raises `OnChanged`, and
 * `OnEmpty` last.
 */
#include "hero/vital_resource.h"

#include <algorithm>

namespace game {

VitalResource::VitalResource(Getter getValue, std::function<void(float)> setValue, Getter maxGetter, Getter regenGetter,
                             float regenInterval)
    : _getValue(std::move(getValue)),
      _setValue(std::move(setValue)),
      _maxGetter(std::move(maxGetter)),
      _regenGetter(std::move(regenGetter)),
      _regenInterval(regenInterval) {}

void VitalResource::Set(float value) {
    _setValue(value);
    ForceUpdate();
    if (Current() <= 0) OnEmpty.Raise();
}

void VitalResource::Restore(float amount) {
    Set(std::min(Current() + amount, Max()));
}

bool VitalResource::TrySpend(float amount, bool allowOverkill) {
    // With 30 left and 50 asked, this refuses and writes nothing; with overkill the value becomes
    // 0.
    if (!allowOverkill && Current() < amount) return false;
    Set(std::max(0.f, Current() - amount));
    return true;
}

void VitalResource::Tick(float seconds) {
    const float current = Current(), max = Max();
    if (current > max) return Set(max);
    if (current == max) return;
    _regenTimer += seconds;
    // The timer restarts from 0, not from the remainder: at an interval of 1, steps of 0.4 restore
    // on the third.
    if (_regenTimer < _regenInterval) return;
    Restore(_regenGetter());
    _regenTimer = 0;
}

}  // namespace game
