#pragma once

/// The formulas for what a hero achieves in an hour at a spawner, without anyone watching.
namespace game::offline_estimate {

struct Fighter {
    float attack = 0, critChance = 0, critDamage = 0, maxHp = 0;
};

struct Hero : Fighter {
    float defence = 0, hpRegen = 0, attackSpeed = 0, moveSpeed = 0, attackRange = 0;
    float spawnSpeedMultiplier = 1;
    bool twoHanded = false;
};

struct Result {
    /// The share of the time that the hero is alive and fighting.
    float efficiency = 0;
    float killsPerHour = 0;
};

/// How many seconds the enemy needs to kill the hero; -1 when it never does.
float TimeToKill(const Hero& hero, const Fighter& enemy);
/// How many seconds the enemy lasts.
float TimeToDie(const Hero& hero, const Fighter& enemy);
/// Whatever has no finite answer counts as 0.
Result Calculate(const Hero& hero, const Fighter& enemy, int maxEnemies, float spawnCooldown);

}  // namespace game::offline_estimate
