#pragma once

#include <optional>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "progression/bonfire/bonfire_bonus.h"
#include "progression/bonfire/bonfire_fuel_burner.h"

namespace game {

class PlayerDataStorageService;

/// The account's bonfire: it burns once a second, and its heat switches the bonuses on and off.
class BonfireService : public engine::Service, public engine::Published<BonfireService> {
public:
    BonfireService(PlayerDataStorageService& storage, const BonfireConfig& config);

    const BonfireConfig& Config() const { return _config; }
    bool Loaded() const { return _burner.has_value(); }
    /// Throws before the save is loaded.
    BonfireFuelBurner& Burner() { return _burner.value(); }
    const std::vector<BonfireBonus*>& Bonuses() const;
    /// From 1.
    int Tier() const { return _tier; }
    bool Lit() const;

    /// Lights it when the player can pay the required items, and answers whether it is lit now.
    bool Fire();
    /// Catches up on time away. A time skip leaves the bonfire alone.
    void CalculateCompletedProcess(engine::TimeSpan passed, bool isTimeskip);

    void Tick() override;

private:
    void Init();
    void CalculateTier();
    void UpdateBonuses(bool force);

    PlayerDataStorageService& _storage;
    const BonfireConfig& _config;
    std::optional<BonfireFuelBurner> _burner;
    int _tier = 1;
    float _burnTickTimer = 0;
    ActiveBonuses _activeBonuses;
};

}  // namespace game
