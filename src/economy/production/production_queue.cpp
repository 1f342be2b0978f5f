/*
 * Works through queued units of each recipe, one at a time per recipe. A queue holds a single
 * process object and a quantity; finishing a unit restarts the same object until the quantity runs
 * out. Tick drives this in normal play, and CatchUp runs through several units in one call.
 */
#include "economy/production/production_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace game {

void ProductionQueueNewModel::AddProcess(std::shared_ptr<ProductionProcess> process, int count) {
    if (IsActive()) {
        // The process passed in is not kept here; the one already running will serve the added
        // units too.
        Quantity = engine::ToInt(static_cast<double>(Quantity) + count);
    } else {
        ActiveProcess = std::move(process);
        Quantity = count;
    }
}

void ProductionQueueNewModel::CompleteCurrentProcess() {
    // Held, since whoever hears of the finished unit may stop the queue.
    const auto process = ActiveProcess;
    process->Finish();
    // If a listener cleared the queue during Finish, the quantity goes from 0 to -1 and the branch
    // below clears it again.
    if (--Quantity > 0) {
        process->StartProcessing();
    } else {
        Clear();
    }
}

void ProductionQueueNewModel::CatchUp(engine::TimeSpan span, bool isTimeskip) {
    double seconds = span.TotalSeconds();
    while (seconds > 0 && Quantity > 0 && IsActive()) {
        const float remaining = ActiveProcess->RemainingSeconds();
        if (seconds < remaining) {
            // In a timeskip of 100 seconds with 20 left on a 60-second unit and 3 queued, the
            // first unit leaves 80, the second 20, and the third is credited with those 20.
            if (isTimeskip) ActiveProcess->AddProgress(engine::TimeSpan::FromSeconds(seconds));
            return;
        }
        CompleteCurrentProcess();
        seconds -= remaining;
    }
}

void ProductionQueueNewModel::Clear() {
    ActiveProcess = nullptr;
    Quantity = 0;
}

int ProductionQueueCollectionNewModel::ActiveQueues() const {
    return static_cast<int>(
        std::ranges::count_if(_productionQueues, [](auto& entry) { return entry.second.IsActive(); }));
}

void ProductionQueueCollectionNewModel::AddProcess(std::shared_ptr<ProductionProcess> process, int count) {
    const Recipe* recipe = &process->GetRecipe();
    // A recipe that already has a queue may grow it at the limit; only a new recipe is refused,
    // with nothing but the log to tell the caller.
    if (!_productionQueues.Contains(recipe) && ActiveQueues() >= MaxConcurrentQueues) {
        return engine::Log::Error("Cannot add new process. Maximum concurrent queues limit reached.");
    }
    _productionQueues[recipe].AddProcess(std::move(process), count);
}

void ProductionQueueCollectionNewModel::Tick() {
    for (auto next = _productionQueues.begin(); next != _productionQueues.end();) {
        // Moves on before the body runs, because the current entry may be removed. A queue that
        // finishes in this tick is only cleared, and leaves the map on the next.
        auto& [recipe, queue] = *next++;
        if (!queue.IsActive()) {
            _productionQueues.Remove(recipe);
            continue;
        }
        queue.ActiveProcess->UpdateProcess();
        if (queue.ActiveProcess->IsCompleted()) queue.CompleteCurrentProcess();
    }
}

}  // namespace game
