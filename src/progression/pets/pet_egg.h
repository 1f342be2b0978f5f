#pragma once

#include "engine/core/date_time.h"

namespace game {

class PetConfig;
class PetUnlockItem;
class PlayerDataStorageService;

/// The free egg: one random pet item each time that its cooldown has run out.
class PetEgg {
public:
    PetEgg(const PetConfig& config, PlayerDataStorageService& storage) : _config(config), _storage(storage) {}

    float EggCooldownHours() const;
    /// What is left of the cooldown; zero or less when the egg is ready.
    engine::TimeSpan GetEggTime() const;
    /// Does nothing before the egg is ready, or while the inventory is full.
    void Collect();
    PetUnlockItem& Roll() const;

private:
    const PetConfig& _config;
    PlayerDataStorageService& _storage;
};

}  // namespace game
