/*
 * Flies a projectile in a straight line and hands out its attacks until its lifetime, range or
 * targets are used up. `Fire` sets the start, from which `Update` measures the range.
 */
#include "hero/combat/projectile.h"

#include "economy/stats/stats_collection_services.h"
#include "engine/core/frame_time.h"
#include "hero/combat/weapons.h"

namespace game {

using engine::Vec2;

void Projectile::Describe(engine::Fields& fields) {
    fields("speed", speed);
    fields("maxRange", maxRange);
    fields("maxTargets", maxTargets);
    fields("maxLifetime", maxLifetime);
    fields("flatDamage", flatDamage);
    fields("additionalDamage", additionalDamage);
    fields("damageMultiplier", damageMultiplier);
}

void Projectile::Fire(const engine::GameObject& reference, float xOffset, float yOffset, float directionOverride) {
    _startPosition = reference.Position() + Vec2{xOffset, yOffset};
    SetPosition(_startPosition);
    _lifetime = 0;
    // An override of 0 means none, and the reference's horizontal scale decides.
    _direction = directionOverride != 0 ? directionOverride : reference.Scale().x;

    const Vec2 scale = GetObject().Scale();
    const float facing = scale.x >= 0 ? 1.f : -1.f;
    // Expects a direction of about 1 or -1: a sprite facing 1 and sent towards -1 differs by 2 and
    // is mirrored.
    if (std::abs(facing - _direction) > 0.1f) GetObject().SetScale({-scale.x, scale.y});
}

void Projectile::Update() {
    const float heading = GetObject().Rotation() * engine::DegreesToRadians;
    GetObject().Translate(Vec2{std::cos(heading), std::sin(heading)} * (speed * engine::Time::Delta() * _direction));
    _lifetime += engine::Time::Delta();
    // A `maxRange` of 0 means no limit.
    const bool outOfRange = maxRange != 0 && engine::Distance(Position(), _startPosition) > maxRange;
    if (_lifetime > maxLifetime || IsSpent() || outOfRange) GetObject().Destroy();
}

std::shared_ptr<Attack> Projectile::CreateAttack() {
    // A spent projectile still returns an attack, but one of zero percent, so callers need no null
    // check.
    if (IsSpent()) return std::make_shared<PercentAttack>(PlayerStatsCollectionService::Instance->GetAllStats(), 0.f);
    ++TargetsHit;
    return MakeHeroAttack(flatDamage + additionalDamage, damageMultiplier);
}

void ProjectileDestructionHandler::OnDestroy() {
    // Reports the last position only for a doomed object; any other teardown stays silent.
    if (_onDestroyedCallback && GetObject().IsDoomed()) _onDestroyedCallback(Position());
}

}  // namespace game
