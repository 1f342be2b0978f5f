/*
 * Keeps a collection of recipe queues for each processor that has been given work, and moves it
 * between live state and the save. StartProduction has the processor build a process and queues it
 * with a count; Tick then advances each collection, while CalculateCompletedProcesses credits a
 * whole span at once. Load rebuilds the queues from the saved model and SavePrepare writes them
 * back, with _loadedModel telling both whether the live queues belong to the current model.
 * Processors have to be registered before Load runs.
 */
#include "economy/production/production_service.h"

#include "economy/production/production_config.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/skills/player_skills_service.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "hero/enhancements/enchancement_service.h"

namespace game {

ProductionService::ProductionService(ProductionConfig& config, PlayerDataStorageService& storage)
    : _productionConfig(config), _storage(storage) {
    storage.Loaded.Subscribe(this, &ProductionService::Load);
    storage.SavePrepare.Subscribe(this, &ProductionService::SavePrepare);
}

void ProductionService::Tick() {
    for (auto& [processor, collection] : _productionQueueCollections) collection.Tick();
}

// The first object registered under an id stays, and a later one with the same id is ignored. Load
// finds processors by this id, so saved queues whose id is not registered by then are skipped.
void ProductionService::RegisterProcessor(const std::string& id, Processor& processor) {
    if (!_processorRepository.Contains(id)) _processorRepository.Add(id, &processor);
}

void ProductionService::StartProduction(Processor& processor, const Recipe& recipe, int count,
                                        IProductionNotifier* notifier) {
    if (!GetQueue(processor)) {
        _productionQueueCollections[&processor].MaxConcurrentQueues = processor.MaxConcurrentProcesses();
    }
    // Tested before the process is created, so a count of zero or less queues nothing.
    if (count <= 0) return;
    GetQueue(processor)->AddProcess(processor.CreateProductionProcess(recipe, notifier, engine::Clock::UtcNow()),
                                    count);
}

// Gives nothing back. A caller that refunds the inputs has to read the queue's Quantity first, as
// the smeltery's TryCancel does. A recipe that is not in production is left alone.
void ProductionService::StopProduction(const Processor& processor, const Recipe& recipe) {
    if (ProductionQueueNewModel* queue = GetQueue(processor, recipe)) queue->Clear();
}

void ProductionService::CalculateCompletedProcesses(engine::TimeSpan span, bool isTimeskip) {
    for (auto& [processor, collection] : _productionQueueCollections) {
        // Queues run side by side, so each one gets the full span instead of a share of it.
        for (auto& [recipe, queue] : collection.GetQueues()) queue.CatchUp(span, isTimeskip);
    }
}

ProductionQueueCollectionNewModel* ProductionService::GetQueue(const Processor& processor) {
    return _productionQueueCollections.Find(&processor);
}

// A queue that is still in the collection but has no active process counts as absent here, so
// callers may take a non-null result to mean that the recipe is running.
ProductionQueueNewModel* ProductionService::GetQueue(const Processor& processor, const Recipe& recipe) {
    ProductionQueueCollectionNewModel* collection = GetQueue(processor);
    ProductionQueueNewModel* queue = collection ? collection->GetQueue(recipe) : nullptr;
    return queue && queue->IsActive() ? queue : nullptr;
}

bool ProductionService::IsProcessing(const std::string& recipeGuid) {
    const Recipe* recipe = FindRecipeById(recipeGuid);
    return recipe && GetQueue(*SmelteryService::Instance, *recipe);
}

Recipe* ProductionService::FindRecipeById(const std::string& guid) const {
    return _productionConfig.GetRecipeById(guid);
}

void ProductionService::Load() {
    // The smeltery's stats come from enhancements, and so does the attack that gathering levels give.
    EnchancementService::Instance->ForceLoad();
    PlayerSkillsService::Instance->UpdateLevelBonuses();

    // A hero switch announces the same save again, whose queues are older than the live ones.
    if (std::exchange(_loadedModel, &_storage.Model()) == &_storage.Model()) return;
    // Reached only when the model differs from the last one loaded, so queues of the former save
    // cannot mix with those read below.
    _productionQueueCollections.Clear();
    for (const SavedQueueCollection& saved : _storage.Model().ProcessingData.queuesCollections) LoadCollection(saved);
    engine::Log::Info("Loaded");
}

void ProductionService::LoadCollection(const SavedQueueCollection& saved) {
    Processor* processor = _processorRepository.GetOr(saved.processorId);
    if (!processor) return;
    auto& queues = _productionQueueCollections[processor].GetQueues();
    processor->LoadProductionProcess();
    for (const SavedQueue& queue : saved.productionQueues) {
        const Recipe* recipe = FindRecipeById(queue.recipeGuid);
        // An entry without a known recipe, a process to resume or units left to make cannot be
        // continued, and is passed over without stopping the rest.
        if (!recipe || !queue.activeProcess || queue.queuedProcessesCount <= 0) continue;
        // Past the limit on new recipes: these have been paid for.
        const auto startTime = engine::DateTime::FromBinary(queue.activeProcess->startTime);
        // The saved start time is passed on instead of the current one, so the running unit keeps
        // its progress. There is no notifier, because the one given at the start is not saved.
        queues[recipe].AddProcess(processor->CreateProductionProcess(*recipe, nullptr, startTime),
                                  queue.queuedProcessesCount);
    }
}

void ProductionService::SavePrepare() {
    // Another service may save while a new model is announced, before its queues have been read.
    if (_loadedModel != &_storage.Model()) return;
    auto& collections = _storage.Model().ProcessingData.queuesCollections;
    // The list is rebuilt from the live queues, so finished and stopped ones drop out of the save.
    collections.clear();
    for (auto& [processor, collection] : _productionQueueCollections) {
        SavedQueueCollection& saved = collections.emplace_back();
        saved.processorId = processor->IdProcessor();
        for (const auto& [recipe, queue] : collection.GetQueues()) {
            // An idle queue has no process whose start time could be read below.
            if (!queue.IsActive()) continue;
            const SavedProcess process{queue.ActiveProcess->StartTime.ToBinary(engine::DateTime::Kind::Local)};
            saved.productionQueues.push_back({recipe->guid, process, queue.Quantity});
        }
    }
}

}  // namespace game
