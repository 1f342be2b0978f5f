/*
 * Reads a recipe from content and hands out its stacks scaled to a number of units. The member
 * stacks describe a single unit, and Inputs and Outputs build new ones from them through
 * Multiplied, so the recipe itself stays unchanged.
 */
#include "economy/production/recipe.h"

#include "economy/items/item.h"
#include "economy/trading/unlock_trigger_base.h"
#include "foundation/save/item_detail.h"

namespace game {

namespace {

void ReadStacks(engine::Fields& fields, std::string_view key, Recipe::Stacks& stacks) {
    engine::OrderedMap<Item*, int> amounts;
    fields.Required(key, amounts);
    for (const auto& [item, amount] : amounts) {
        fields.Check(amount > 0, "an amount must be positive");
        stacks.push_back(std::make_shared<ItemDetail>(item, amount));
    }
}

Recipe::Stacks Multiplied(const Recipe::Stacks& stacks, int units) {
    Recipe::Stacks copies;
    // Zero or fewer units give an empty list, not stacks with an amount of zero.
    if (units <= 0) return copies;
    for (const auto& stack : stacks) {
        // The product is taken in double, so it cannot overflow an int before ToInt converts it.
        // An amount of 2 for 5 units gives 10.
        copies.push_back(std::make_shared<ItemDetail>(stack->Item, engine::ToInt(1.0 * stack->Amount * units)));
    }
    return copies;
}

}  // namespace

void Recipe::Describe(engine::Fields& fields) {
    ReadStacks(fields, "inputItems", inputItems);
    ReadStacks(fields, "outputItems", outputItems);
    fields.Check(!outputItems.empty(), "a recipe must make something");
    fields("processingSeconds", processingSeconds);
    fields("guid", guid);
    fields("trigger", trigger);
    // Queues and finished counts are saved under the guid. Only a recipe with a time of 0 may go
    // without one.
    fields.Check(processingSeconds == 0 || !guid.empty(), "a recipe that takes time is saved, and so needs a guid");
}

Recipe::Stacks Recipe::Inputs(int units) const {
    return Multiplied(inputItems, units);
}

Recipe::Stacks Recipe::Outputs(int units) const {
    return Multiplied(outputItems, units);
}

}  // namespace game
