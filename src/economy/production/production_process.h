#pragma once

#include "engine/core/date_time.h"

namespace game {

class ProductionProcess;
class Recipe;

/// Hears of each finished unit.
class IProductionNotifier {
public:
    virtual ~IProductionNotifier() = default;
    virtual void NotifyProductionCompleted(ProductionProcess& process) = 0;
};

/// The unit of a recipe that is being made, timed on the device's clock.
class ProductionProcess {
public:
    ProductionProcess(const Recipe& recipe, IProductionNotifier* notifier, engine::DateTime startTime, float speed);
    virtual ~ProductionProcess() = default;

    const Recipe& GetRecipe() const { return _recipe; }
    float TotalSeconds() const;
    /// Negative once its end has passed.
    float RemainingSeconds() const;
    bool IsCompleted() const;

    void StartProcessing();
    void AddProgress(engine::TimeSpan span) { StartTime = StartTime - span; }
    virtual void UpdateProcess() {}
    virtual void Finish() = 0;

    float SpeedModifier;
    engine::DateTime StartTime;

protected:
    void NotifyCompletion();

private:
    engine::DateTime EndTime() const { return StartTime.AddSeconds(TotalSeconds()); }

    const Recipe& _recipe;
    IProductionNotifier* _notifier;
};

}  // namespace game
