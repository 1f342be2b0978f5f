#pragma once

namespace game {

enum class HitResult { Hit, Crit, Miss };

/// What came of a hit, for the number that floats over its target.
struct AttackResult {
    HitResult Result = HitResult::Hit;
    float Damage = 0;
};

}  // namespace game
