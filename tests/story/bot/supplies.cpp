/*
 * Gets items into the bag by repeating one step at a time until the count is right. Obtain picks
 * the step: take off, buy, make or farm. Making gathers its inputs through Obtain again, so a
 * single call can work down a whole chain of recipes and tools. Everything asked for on the way is
 * noted in the errand set, which ClearBag respects when it makes room. The set only grows until
 * ForgetErrand is called, so call that once the goods have been used.
 */
#include "story/bot/supplies.h"

#include "economy/currencies/currency.h"
#include "economy/gathering/gathering_service.h"
#include "economy/items/equippable_item.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/trading/trader.h"
#include "economy/trading/unlock_trigger_base.h"
#include "engine/assets/resources.h"
#include "progression/cards/gathering_config.h"
#include "story/bot/atlas.h"
#include "story/bot/field.h"
#include "story/bot/hands.h"
#include "story/bot/windows.h"
#include "world/characters/townsfolk.h"
#include "world/characters/vendor_controller.h"

namespace story {

using namespace game;

namespace {

/// Anything rarer is bought, where a vendor has it.
constexpr double FairDropChance = 0.2;
// The number of free slots at which ClearBag stops adding kept goods to what it gives away.
constexpr int SlotsToFree = 5;

bool IsSmelted(const Recipe& recipe) {
    return recipe.processingSeconds > 0;
}

// A recipe without a trigger is open from the start.
bool IsUnlocked(const Recipe& recipe) {
    return !recipe.trigger || recipe.trigger->IsUnlocked();
}

}  // namespace

float Total(const Price& price) {
    float total = 0;
    for (const auto& [spendable, amount] : price) total += amount;
    return total;
}

// The way is chosen anew on each pass, since the last one may have fallen short or changed what is
// held or worn. A pass need not reach the count: crafting makes one unit a time, and the loop asks
// for the rest.
void Supplies::Obtain(const Item& item, int count) {
    _errand.insert(&item);
    while (Held(item) < count) {
        const EquippableItem* gear = AsGear(&item);
        const Haunt* source = _atlas.SourceOf(item);
        const Recipe* recipe = _atlas.RecipeFor(item);
        const std::string vendor = _atlas.VendorOf(item);
        if (FreeSlots() == 0) ClearBag();
        // Comes before buying and making, so that a copy the hero wears is used first.
        if (gear && Worn(gear->equipmentType) && Worn(gear->equipmentType)->Item == &item) {
            TakeOff(_hands, gear->equipmentType);
        } else if (!vendor.empty() && (!source || source->Yield(item) < FairDropChance)) {
            // Only the missing units are paid for: with 2 of 5 held at a cost of 10, that is 30
            // gold. The count is read again after the journey, as it may have changed by then.
            EarnGold(item.cost * static_cast<float>(count - Held(item)));
            _field.GoTo(vendor);
            if (Held(item) < count) Buy(_hands, item, count - Held(item));
        } else if (recipe) {
            Make(*recipe, count - Held(item));
        } else if (source) {
            // A node's card must be a GatheringConfig, or the cast throws. The tool is seen to
            // before farming starts.
            if (source->IsNode()) ObtainTool(dynamic_cast<const GatheringConfig&>(*source->card));
            _field.Farm(*source, [&] { return Held(item) >= count; });
        } else {
            throw std::logic_error("Nothing gives " + item.label);
        }
        _field.watch();
    }
}

// Getting one part of a price can use up another, as buying an item spends gold, so the whole
// price is checked again after each round.
void Supplies::Obtain(const Price& price) {
    while (!Trader::CanSpend(price)) {
        for (const auto& [spendable, amount] : price) {
            if (const auto* item = dynamic_cast<const Item*>(spendable)) {
                // Amounts are floats and items come whole: 2.5 asks for 3.
                Obtain(*item, engine::CeilToInt(amount));
            } else if (dynamic_cast<const Currency&>(*spendable).AssetName() == "Gold") {
                EarnGold(amount);
            } else {
                // Whatever is neither an item nor gold is earned by training, until this one part
                // can be paid.
                _field.Train([&, &paid = spendable, &due = amount] { return Trader::CanSpend(paid, due); });
            }
        }
    }
}

// Junk counts as gold already earned. With 60 gold, junk worth 50 and 100 to earn, no more
// training is needed; as the purse alone falls short, ClearBag then turns the junk into coins.
void Supplies::EarnGold(float amount) {
    const auto wealth = [this] {
        float gold = Gold();
        for (const Stack& stack : Junk()) {
            if (stack->Item->canSell) gold += stack->Item->sellCost * static_cast<float>(stack->Amount);
        }
        return gold;
    };
    _field.Train([&] { return wealth() >= amount; });
    if (Gold() < amount) ClearBag();
}

// For a smelted recipe the forge is emptied first. If that yields any of the product, the method
// returns early and leaves it to Obtain to count again, so that no more is smelted than is still
// missing.
void Supplies::Make(const Recipe& recipe, int units) {
    if (IsSmelted(recipe)) {
        const int before = Held(ProductOf(recipe));
        EmptyForge();
        if (Held(ProductOf(recipe)) > before) return;
    }
    _field.Train([&] { return IsUnlocked(recipe); });
    // Smelting queues all the units at once, while crafting makes one per call.
    GatherInputs(recipe, IsSmelted(recipe) ? units : 1);
    if (FreeSlots() == 0) ClearBag();
    _field.GoToAny(_atlas.ScenesWith<SmithingTableNpcController>());
    if (!IsSmelted(recipe)) return Craft(_hands, recipe);
    StartSmelting(_hands, recipe, units);
    FinishSmelting(_hands, recipe);
}

void Supplies::GatherInputs(const Recipe& recipe, int units) {
    Recipe::Stacks inputs = recipe.Inputs(units);
    // All inputs are noted before the first is fetched. Otherwise a full bag on the way to the
    // second could get the first one sold.
    for (const Stack& input : inputs) _errand.insert(input->Item);
    // What is made in town comes last, so that the hero is there when all is together.
    std::ranges::stable_partition(inputs, [this](const Stack& input) { return !_atlas.RecipeFor(*input->Item); });
    const auto isHeld = [](const Stack& input) { return Held(*input->Item) >= input->Amount; };
    // Getting one input can use up another, as the tool for its ore does.
    while (!std::ranges::all_of(inputs, isHeld)) {
        for (const Stack& input : inputs) Obtain(*input->Item, input->Amount);
    }
}

// Visits the forge for each smelted recipe that has a queue running or finished units waiting, and
// passes over those that have neither.
void Supplies::EmptyForge() {
    const SmelteryService& forge = *SmelteryService::Instance;
    for (const Recipe* recipe : _atlas.Recipes()) {
        if (!IsSmelted(*recipe)) continue;
        if (!ProductionService::Instance->GetQueue(forge, *recipe) && forge.GetProcessedRecipeCount(*recipe) == 0)
            continue;
        _field.GoToAny(_atlas.ScenesWith<SmithingTableNpcController>());
        FinishSmelting(_hands, *recipe);
    }
}

void Supplies::ObtainTool(const GatheringConfig& node) {
    if (GatheringService::Instance->HasRequiredTool(node)) return;
    const Item* tool = ToolFor(node);
    if (!tool) throw std::logic_error("No tool works " + node.uniqueName);
    Obtain(*tool, 1);
    // Obtain leaves the tool in the bag, and it has to be worn before it works the node.
    Equip(_hands, FindInBag(*tool));
}

// Looks for exactly the node's minimum tier, not a higher one, and answers null when no tool has
// it. Any skill other than Mining is taken to need an axe.
const Item* Supplies::ToolFor(const GatheringConfig& node) const {
    const EquipmentType slot = node.skill == SkillName::Mining ? EquipmentType::Pickaxe : EquipmentType::Axe;
    for (const auto* tool : engine::Resources::LoadAll<EquippableItem>("Items")) {
        if (tool->equipmentType == slot && tool->ToolTier == node.minToolTier) return tool;
    }
    return nullptr;
}

// Asks in the same order as it answers: vendor, recipe, source. Once there is a recipe, it alone
// decides, and the source is not looked at. Each input must be held in full or be available
// itself, so recipes must not lead back to their own product, or this would not end.
bool Supplies::IsAvailable(const Item& item) const {
    if (!_atlas.VendorOf(item).empty()) return true;
    if (const Recipe* recipe = _atlas.RecipeFor(item)) {
        return IsUnlocked(*recipe) && std::ranges::all_of(recipe->inputItems, [this](const Stack& input) {
                   return Held(*input->Item) >= input->Amount || IsAvailable(*input->Item);
               });
    }
    const Haunt* source = _atlas.SourceOf(item);
    return source && HasVisited(source->scene);
}

// Calls isWorthKeeping, which must have been set by then: calling an empty std::function throws.
std::vector<Stack> Supplies::Junk() const {
    std::vector<Stack> junk = Bag();
    std::erase_if(junk, [this](const Stack& stack) { return _errand.contains(stack->Item) || isWorthKeeping(stack); });
    return junk;
}

// The journey goes to a scene with a vendor, and that scene needs a stash as well if something
// unsellable is to leave. The lists are drawn up after arriving, so they include what was picked
// up on the way.
void Supplies::ClearBag() {
    _field.GoToAny(_atlas.ScenesWith<VendorController>());
    std::vector<Stack> leaving = Junk();
    // When that is not enough, the cheapest of what was kept for later goes too.
    std::vector<Stack> kept = Bag();
    std::erase_if(kept, [&](const Stack& stack) {
        return _errand.contains(stack->Item) || AsGear(stack->Item) || !stack->Item->canSell ||
               std::ranges::count(leaving, stack) > 0;
    });
    // Ordered by the worth of the whole stack: 10 pieces at 2 each count as 20 and stay longer
    // than a single piece at 15.
    std::ranges::stable_sort(
        kept, {}, [](const Stack& stack) { return stack->Item->sellCost * static_cast<float>(stack->Amount); });
    for (const Stack& stack : kept) {
        // Each leaving stack counts as one slot to be freed. With 1 slot free and 2 stacks of
        // junk, the two cheapest kept stacks are added, which makes 5.
        if (FreeSlots() + std::ssize(leaving) < SlotsToFree) leaving.push_back(stack);
    }
    // Puts all the sales first, so that the vendor's window is done with before the stash is
    // opened.
    std::ranges::stable_partition(leaving, [](const Stack& stack) { return stack->Item->canSell; });
    for (const Stack& stack : leaving) stack->Item->canSell ? Sell(_hands, stack) : PutInStash(_hands, stack);
}

}  // namespace story
