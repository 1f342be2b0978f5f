/*
 * Derives a unit's progress from its start time, its recipe's duration and its speed, with no
 * running counter. Changing StartTime or SpeedModifier therefore moves the end at once.
 */
#include "economy/production/production_process.h"

#include "economy/production/recipe.h"
#include "engine/core/clock.h"

namespace game {

ProductionProcess::ProductionProcess(const Recipe& recipe, IProductionNotifier* notifier, engine::DateTime startTime,
                                     float speed)
    : SpeedModifier(speed), StartTime(startTime), _recipe(recipe), _notifier(notifier) {}

float ProductionProcess::TotalSeconds() const {
    // A 60-second recipe at speed 1.5 takes 40 seconds. The speed must not be zero.
    return _recipe.processingSeconds / SpeedModifier;
}

float ProductionProcess::RemainingSeconds() const {
    return static_cast<float>((EndTime() - engine::Clock::UtcNow()).TotalSeconds());
}

bool ProductionProcess::IsCompleted() const {
    return engine::Clock::UtcNow() >= EndTime();
}

void ProductionProcess::StartProcessing() {
    StartTime = engine::Clock::UtcNow();
}

void ProductionProcess::NotifyCompletion() {
    if (_notifier) _notifier->NotifyProductionCompleted(*this);
}

}  // namespace game
