#pragma once

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class CurrencyService;
class PlayerDataStorageService;
class TowerEssenceGeneratorConfig;

/// The tower's passive income: while the game runs, essence gathers in a store that grows with the completed floors.
class TowerEssenceGeneratorService : public engine::Service, public engine::Published<TowerEssenceGeneratorService> {
public:
    TowerEssenceGeneratorService(PlayerDataStorageService& storage, const TowerEssenceGeneratorConfig& config,
                                 CurrencyService& currency);

    void Tick() override;
    float CurrentEssenceCap() const;
    /// Turns the store into currency, and answers how much that was.
    float Collect();

    /// With the stored amount.
    engine::Event<float> OnEssenceChanged;
    /// With the milliseconds until the next whole essence, or the largest int when none is coming.
    engine::Event<int> OnNextEssenceTimeCalculated;

private:
    void Produce(float seconds);

    PlayerDataStorageService& _storage;
    const TowerEssenceGeneratorConfig& _config;
    CurrencyService& _currencyService;
    float _tickTimer = 0;
    /// The amount last announced.
    float _lastEssence = -1;
};

}  // namespace game
