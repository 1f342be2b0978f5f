/*
 * Carries two account stats, capacity and speed, over to a station's production queues. The
 * constructor registers the station and subscribes to stat changes; after that each change is
 * pushed to the queues, and LoadProductionProcess pushes both at once. Without a queue collection
 * for the station, both pushes do nothing.
 */
#include "economy/production/base_production_processor_service.h"

#include "economy/production/production_service.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/stats/stats_manager.h"

namespace game {

BaseProductionProcessorService::BaseProductionProcessorService(ProductionService& production, std::string id)
    : _production(production), _id(std::move(id)) {
    // Uses the member, since the parameter has been moved from. The derived part is not built yet,
    // so registration must not call CreateProductionProcess.
    production.RegisterProcessor(_id, *this);
    AccountStatsCollectionService::Changed.Subscribe(this, &BaseProductionProcessorService::StatChanged);
}

int BaseProductionProcessorService::MaxConcurrentProcesses() const {
    return engine::FloorToInt(StatsManager::GetValue(AccountStat::SmelteryCapacity));
}

float BaseProductionProcessorService::SpeedModifier() const {
    return StatsManager::GetValue(AccountStat::SmelterySpeed);
}

void BaseProductionProcessorService::LoadProductionProcess() {
    ApplyCapacityIncrease();
    ApplySpeedIncrease();
}

void BaseProductionProcessorService::StatChanged(AccountStat stat) {
    if (stat == AccountStat::SmelteryCapacity) ApplyCapacityIncrease();
    if (stat == AccountStat::SmelterySpeed) ApplySpeedIncrease();
}

void BaseProductionProcessorService::ApplyCapacityIncrease() {
    // Lowering the limit does not stop queues already running; it is compared only when a process
    // is added.
    if (auto* collection = _production.GetQueue(*this)) collection->MaxConcurrentQueues = MaxConcurrentProcesses();
}

void BaseProductionProcessorService::ApplySpeedIncrease() {
    auto* collection = _production.GetQueue(*this);
    if (!collection) return;
    for (auto& [recipe, queue] : collection->GetQueues()) {
        // The new speed rescales the whole unit, including the time already spent. A 60-second
        // unit 30 seconds in, raised from speed 1 to 2, now takes 30 in all and is done.
        if (queue.IsActive()) queue.ActiveProcess->SpeedModifier = SpeedModifier();
    }
}

}  // namespace game
