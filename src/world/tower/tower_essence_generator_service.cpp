/*
 * Turns frame time into fixed steps, each adding essence to the saved tower data up to a cap set
 * by the last completed floor. Nothing gathers until the storage has loaded. The amount last
 * announced is kept beside the saved amount, so that listeners hear only of changes worth telling.
 * Collecting empties the store into the currency service.
 */
#include "world/tower/tower_essence_generator_service.h"

#include <limits>

#include "economy/currencies/currency_service.h"
#include "engine/core/frame_time.h"
#include "foundation/enums.h"
#include "foundation/save/player_data_storage_service.h"
#include "world/tower/tower_assets.h"

namespace game {

TowerEssenceGeneratorService::TowerEssenceGeneratorService(PlayerDataStorageService& storage,
                                                           const TowerEssenceGeneratorConfig& config,
                                                           CurrencyService& currency)
    : _storage(storage), _config(config), _currencyService(currency) {}

// With the config's default values, 10 completed floors give a cap of 180 and a rate of 10 an
// hour.
float TowerEssenceGeneratorService::CurrentEssenceCap() const {
    return _config.capPerFloorMultiplier * static_cast<float>(_storage.Model().Tower.lastCompletedFloor);
}

void TowerEssenceGeneratorService::Tick() {
    if (!_storage.IsLoaded()) return;
    const float step = 1 / _config.updatesPerSecond;
    // Time left over waits for the next frame: with a step of 0.25 s, a total of 0.6 s produces
    // twice and leaves 0.1 s.
    for (_tickTimer += engine::Time::Delta(); _tickTimer >= step; _tickTimer -= step) Produce(step);
}

void TowerEssenceGeneratorService::Produce(float seconds) {
    TowerData& tower = _storage.Model().Tower;
    const float rate = _config.essencePerFloorPerHour * static_cast<float>(tower.lastCompletedFloor) / 3600;
    const float cap = CurrentEssenceCap();
    const float essence = tower.essence = std::min(tower.essence + rate * seconds, cap);

    // A change that is too small to announce is still kept, and the last step to the cap is always announced.
    const bool reachedCap = essence == cap && _lastEssence != cap;
    if (!reachedCap && engine::Approximately(essence, _lastEssence)) return;
    _lastEssence = essence;
    OnEssenceChanged.Raise(essence);
    // At 10 essence an hour, a store of 2.5 lacks 0.5 to the next whole one, which is 180 s or
    // 180000 ms.
    OnNextEssenceTimeCalculated.Raise(rate > 0 && essence < cap
                                          ? engine::CeilToInt((std::ceil(essence) - essence) / rate * 1000)
                                          : std::numeric_limits<int>::max());
}

float TowerEssenceGeneratorService::Collect() {
    // The store is emptied before the event is raised and the currency added, so neither finds the
    // old amount still there.
    const float collected = std::exchange(_storage.Model().Tower.essence, 0.f);
    _lastEssence = 0;
    OnEssenceChanged.Raise(0);
    _currencyService.Add(CurrencyType::TowerEssence, collected, true);
    return collected;
}

}  // namespace game
