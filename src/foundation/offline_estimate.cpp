/*
 * Estimates kills per hour from two durations in seconds: how long the hero survives and how long
 * the enemy lasts. `Calculate` turns them into an efficiency, then works out a kill rate limited
 * by walking, fighting and spawning.
 */
#include "foundation/offline_estimate.h"

namespace game::offline_estimate {
namespace {

constexpr float Hour = 3600;
/// What a death costs, in seconds.
constexpr float Downtime = 300;
constexpr float TwoHandedBonus = 1.2f;

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

float Efficiency(float survivalTime, float timeToKillEnemy) {
    // The -1 of `TimeToKill` lands here as never dying. Otherwise the last line comes down to
    // survival / (survival + 300), so surviving 300 seconds gives 0.5.
    if (survivalTime <= 0) return 1;
    if (survivalTime < timeToKillEnemy) return 0;
    return (Hour - Hour / (survivalTime + Downtime) * Downtime) / Hour;
}

float CalculateKillsPerHour(const Hero& hero, float maxEnemies, float spawnCooldown, float efficiency,
                            float timeToKillEnemy) {
    const float period = std::max(timeToKillEnemy, spawnCooldown * hero.spawnSpeedMultiplier);
    // A kill time of 2, a period of 10 and 5 enemies give floor(360 / 5) / 5 = 14.4. That is
    // capped at 1, so the distance shrinks from 15 to 5.
    const float crowding = std::floor(Hour / period / (period / timeToKillEnemy)) / maxEnemies;
    const float distance = crowding < 0 ? 15 : 15 - 10 * std::min(crowding, 1.f);
    const float walkingTime = std::max((distance - hero.attackRange) / hero.moveSpeed, 0.f);
    const float kills = efficiency * Hour / (walkingTime + timeToKillEnemy);
    // Kills cannot exceed the hour's spawns plus one full set of enemies: 360 + 5 = 365 in that
    // example.
    return std::max(std::min(kills, Hour / period + maxEnemies), 0.f);
}

}  // namespace

float TimeToKill(const Hero& hero, const Fighter& enemy) {
    const float hit = std::max(enemy.attack - hero.defence, 0.f) * (1 - enemy.critChance) +
                      enemy.critChance * std::max(enemy.attack * enemy.critDamage - hero.defence, 0.f);
    // Regeneration works against the average hit. A hit of 35 and `hpRegen` 5 give 11.67 - 1 =
    // 10.67 a second, so 320 health lasts 30 seconds.
    const float net = hit * 0.33333334f + hero.hpRegen / -5;
    return net < 0.01f ? -1 : hero.maxHp / net;
}

float TimeToDie(const Hero& hero, const Fighter& enemy) {
    return enemy.maxHp / (hero.attackSpeed * (hero.attack * (hero.critChance * hero.critDamage + 1)));
}

Result Calculate(const Hero& hero, const Fighter& enemy, int maxEnemies, float spawnCooldown) {
    const float timeToKillEnemy = TimeToDie(hero, enemy);
    // The two-handed bonus is applied after the share of time, so the efficiency can reach 1.2.
    const float efficiency =
        Efficiency(TimeToKill(hero, enemy), timeToKillEnemy) * (hero.twoHanded ? TwoHandedBonus : 1);
    const float kills =
        CalculateKillsPerHour(hero, static_cast<float>(maxEnemies), spawnCooldown, efficiency, timeToKillEnemy);
    // A zero attack speed or attack makes the divisions infinite or undefined, and this keeps such
    // values out of the result.
    return {FiniteOrZero(efficiency), FiniteOrZero(kills)};
}

}  // namespace game::offline_estimate
