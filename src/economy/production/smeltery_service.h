#pragma once

#include "economy/production/base_production_processor_service.h"
#include "engine/core/ordered_map.h"
#include "engine/core/published.h"

namespace game {

class PlayerDataStorageService;

/// Smelts bars over time. Finished units are counted in the save until the player collects them.
class SmelteryService : public BaseProductionProcessorService, public engine::Published<SmelteryService> {
public:
    SmelteryService(ProductionService& production, PlayerDataStorageService& storage);

    std::shared_ptr<ProductionProcess> CreateProductionProcess(const Recipe& recipe, IProductionNotifier* notifier,
                                                               engine::DateTime startTime) override;
    void ProduceOutput(const Recipe& recipe);
    int GetProcessedRecipeCount(const Recipe& recipe) const;
    int GetNumberOfSmeltedItems(const std::string& recipeGuid) const;

    /// Whether the recipe is running already, or there is room for another.
    bool HasRoomFor(const Recipe& recipe) const;
    /// Takes the inputs of the whole batch from the inventory and queues it. False when it changed nothing.
    bool TryStart(const Recipe& recipe, int count);
    /// Moves the finished units to the inventory, if they fit.
    bool TryClaim(const Recipe& recipe);
    /// Returns the finished units and the inputs of the rest, if they fit.
    bool TryCancel(const Recipe& recipe);

private:
    engine::OrderedMap<std::string, int>& OutputCount() const;

    PlayerDataStorageService& _storage;
};

}  // namespace game
