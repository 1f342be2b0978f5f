/*
 * Holds lists of recipes as assets and finds one by its guid with a linear search.
 */
#include "economy/production/production_config.h"

#include <algorithm>

#include "economy/production/recipe.h"

namespace game {

void ProductionConfig::Describe(engine::Fields& fields) {
    fields("recipes", _recipes);
}

Recipe* ProductionConfig::GetRecipeById(const std::string& id) const {
    const auto found = std::ranges::find(_recipes, id, &Recipe::guid);
    // An empty id gives null even if some recipe has an empty guid.
    return !id.empty() && found != _recipes.end() ? *found : nullptr;
}

void RecipiePage::Describe(engine::Fields& fields) {
    fields.Required("tabName", tabName);
    fields("recipes", recipes);
}

}  // namespace game
