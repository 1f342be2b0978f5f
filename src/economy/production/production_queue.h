#pragma once

#include <memory>

#include "economy/production/production_process.h"
#include "engine/core/ordered_map.h"

namespace game {

/// The units of one recipe, made one after another by the same process.
class ProductionQueueNewModel {
public:
    bool IsActive() const { return ActiveProcess != nullptr; }
    void AddProcess(std::shared_ptr<ProductionProcess> process, int count);
    void CompleteCurrentProcess();
    /// Completes the units that fit into the span. A time skip also credits the rest to the running unit.
    void CatchUp(engine::TimeSpan span, bool isTimeskip);
    void Clear();

    /// Still to make, the running unit included.
    int Quantity = 0;
    std::shared_ptr<ProductionProcess> ActiveProcess;
};

/// The queues of one processor. A queue that runs dry is removed in the next frame, so keep no pointer to one.
class ProductionQueueCollectionNewModel {
public:
    using Queues = engine::OrderedMap<const Recipe*, ProductionQueueNewModel>;

    int ActiveQueues() const;
    Queues& GetQueues() { return _productionQueues; }
    /// Null when the recipe has none.
    ProductionQueueNewModel* GetQueue(const Recipe& recipe) { return _productionQueues.Find(&recipe); }

    /// Logs an error and drops the process when it would be one recipe too many.
    void AddProcess(std::shared_ptr<ProductionProcess> process, int count);
    void Tick();

    int MaxConcurrentQueues = 0;

private:
    Queues _productionQueues;
};

}  // namespace game
