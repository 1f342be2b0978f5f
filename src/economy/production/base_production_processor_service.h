#pragma once

#include <memory>
#include <string>

#include "economy/production/production_process.h"
#include "engine/core/service.h"

namespace game {

class ProductionService;
enum class AccountStat;

/// A station that works through production queues, at the capacity and speed that the account's stats give it.
class BaseProductionProcessorService : public engine::Service {
public:
    /// Its name in the save.
    const std::string& IdProcessor() const { return _id; }
    int MaxConcurrentProcesses() const;
    float SpeedModifier() const;

    virtual std::shared_ptr<ProductionProcess> CreateProductionProcess(const Recipe& recipe,
                                                                       IProductionNotifier* notifier,
                                                                       engine::DateTime startTime) = 0;
    /// Brings its queues in line with the stats.
    void LoadProductionProcess();

protected:
    BaseProductionProcessorService(ProductionService& production, std::string id);

    ProductionService& _production;

private:
    void StatChanged(AccountStat stat);
    void ApplyCapacityIncrease();
    void ApplySpeedIncrease();

    std::string _id;
};

}  // namespace game
