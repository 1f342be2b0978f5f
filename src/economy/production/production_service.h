#pragma once

#include <string>

#include "economy/production/production_queue.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class BaseProductionProcessorService;
class PlayerDataStorageService;
class ProductionConfig;
struct PlayerDataModel;
struct SavedQueueCollection;

/// Owns the queues of every processor, advances them, catches them up for time away and keeps them in the save.
class ProductionService : public engine::Service, public engine::Published<ProductionService> {
public:
    using Processor = BaseProductionProcessorService;

    ProductionService(ProductionConfig& config, PlayerDataStorageService& storage);
    void Tick() override;

    void RegisterProcessor(const std::string& id, Processor& processor);
    /// The caller has taken the inputs, and made sure that the recipe is running or there is room for another.
    void StartProduction(Processor& processor, const Recipe& recipe, int count,
                         IProductionNotifier* notifier = nullptr);
    void StopProduction(const Processor& processor, const Recipe& recipe);
    void CalculateCompletedProcesses(engine::TimeSpan span, bool isTimeskip);

    /// Null until the processor has produced anything.
    ProductionQueueCollectionNewModel* GetQueue(const Processor& processor);
    /// Null unless the recipe is in production there.
    ProductionQueueNewModel* GetQueue(const Processor& processor, const Recipe& recipe);
    /// In the smeltery.
    bool IsProcessing(const std::string& recipeGuid);
    /// Null for an unknown one.
    Recipe* FindRecipeById(const std::string& guid) const;

private:
    void Load();
    void LoadCollection(const SavedQueueCollection& saved);
    void SavePrepare();

    ProductionConfig& _productionConfig;
    PlayerDataStorageService& _storage;
    engine::OrderedMap<std::string, Processor*> _processorRepository;
    engine::OrderedMap<const Processor*, ProductionQueueCollectionNewModel> _productionQueueCollections;
    /// The save that the live queues belong to. Only ever compared.
    const PlayerDataModel* _loadedModel = nullptr;
};

}  // namespace game
