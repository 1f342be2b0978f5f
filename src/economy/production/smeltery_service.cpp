/*
 * Runs timed smelting between the player's inventory and the production queues. TryStart takes the
 * inputs and queues a batch; each finished process calls ProduceOutput, which raises a count in
 * the save under the recipe's guid. TryClaim turns that count into items, and TryCancel also
 * returns the inputs of units not yet made. Both test the room for everything before they change
 * anything.
 */
#include "economy/production/smeltery_service.h"

#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/stats/stats_manager.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/save/player_data_storage_service.h"
#include "progression/achievements/event_manager.h"

namespace game {

namespace {

class SmithingProcess : public ProductionProcess {
public:
    SmithingProcess(const Recipe& recipe, IProductionNotifier* notifier, engine::DateTime startTime,
                    SmelteryService& smeltery)
        : ProductionProcess(recipe, notifier, startTime, smeltery.SpeedModifier()), _smeltery(smeltery) {}

    void Finish() override {
        // Counted before the notification, so a listener that reads the count sees this unit
        // included.
        _smeltery.ProduceOutput(GetRecipe());
        NotifyCompletion();
    }

private:
    SmelteryService& _smeltery;
};

/// The room was tested, but returning overflow can take a slot in between.
void Deliver(const std::shared_ptr<ItemDetail>& stack) {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    if (inventory.Add(stack)) return;
    engine::Log::Error("Failed to add item to PlayerInventory.");
    inventory.ForceAdd(stack);
}

}  // namespace

SmelteryService::SmelteryService(ProductionService& production, PlayerDataStorageService& storage)
    : BaseProductionProcessorService(production, "Smeltery"), _storage(storage) {}

std::shared_ptr<ProductionProcess> SmelteryService::CreateProductionProcess(const Recipe& recipe,
                                                                            IProductionNotifier* notifier,
                                                                            engine::DateTime startTime) {
    return std::make_shared<SmithingProcess>(recipe, notifier, startTime, *this);
}

void SmelteryService::ProduceOutput(const Recipe& recipe) {
    const float multicraft = StatsManager::GetValue(AccountStat::SmelteryMulticraft);
    const float certain = std::floor(multicraft);
    const bool extra = multicraft > certain && engine::Random::Below1() < multicraft - certain;
    int& count = OutputCount()[recipe.guid];
    // Added up in double, so a large count cannot overflow an int before the conversion.
    count = engine::ToInt(static_cast<double>(count) + certain + extra);
}

int SmelteryService::GetProcessedRecipeCount(const Recipe& recipe) const {
    return GetNumberOfSmeltedItems(recipe.guid);
}

int SmelteryService::GetNumberOfSmeltedItems(const std::string& recipeGuid) const {
    return OutputCount().GetOr(recipeGuid);
}

bool SmelteryService::HasRoomFor(const Recipe& recipe) const {
    const auto* collection = _production.GetQueue(*this);
    const int active = collection ? collection->ActiveQueues() : 0;
    // A recipe that is already running needs no new queue, so it has room even at the limit.
    return active < MaxConcurrentProcesses() || _production.GetQueue(*this, recipe);
}

bool SmelteryService::TryStart(const Recipe& recipe, int count) {
    // The room is tested before the inputs are taken, because a queue collection drops a process
    // that exceeds its limit, and the inputs would be lost with it.
    if (count <= 0 || !HasRoomFor(recipe)) return false;
    if (!PlayerInventoryService::Instance->TryRemoveMany(recipe.Inputs(count))) return false;
    _production.StartProduction(*this, recipe, count);
    return true;
}

bool SmelteryService::TryClaim(const Recipe& recipe) {
    if (!OutputCount().Contains(recipe.guid)) return false;
    // Built while the count still exists, since removing the entry below resets it to zero.
    const Recipe::Stacks stacks = recipe.Outputs(GetProcessedRecipeCount(recipe));
    if (!PlayerInventoryService::Instance->CanHold(stacks)) return false;

    OutputCount().Remove(recipe.guid);
    for (const auto& stack : stacks) {
        EventManager::TriggerBarSmelted(stack->Item, stack->Amount);
        Deliver(stack);
    }
    _storage.Save(true);
    return true;
}

// Five units started with two finished and a multicraft of 1 return the outputs of two and the
// inputs of three, the running one among them. The stacks are put together before StopProduction
// and Remove discard the numbers they come from.
bool SmelteryService::TryCancel(const Recipe& recipe) {
    const ProductionQueueNewModel* queue = _production.GetQueue(*this, recipe);
    if (!queue) return false;
    Recipe::Stacks stacks = recipe.Outputs(GetProcessedRecipeCount(recipe));
    for (auto& input : recipe.Inputs(queue->Quantity)) stacks.push_back(std::move(input));
    if (!PlayerInventoryService::Instance->CanHold(stacks)) return false;

    _production.StopProduction(*this, recipe);
    OutputCount().Remove(recipe.guid);
    for (const auto& stack : stacks) Deliver(stack);
    _storage.Save();
    return true;
}

// Looked up through the storage on each call, so the counts follow a change of the loaded model.
engine::OrderedMap<std::string, int>& SmelteryService::OutputCount() const {
    return _storage.Model().ProcessingData.savedSmeltery.outputCount;
}

}  // namespace game
