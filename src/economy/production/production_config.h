#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

class Recipe;

/// The recipes that take time, which saved queues name by guid.
class ProductionConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    /// Null for an unknown one.
    Recipe* GetRecipeById(const std::string& id) const;
    const std::vector<Recipe*>& Recipes() const { return _recipes; }

private:
    std::vector<Recipe*> _recipes;
};

/// One tab of a crafting window.
class RecipiePage : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::string tabName;
    std::vector<Recipe*> recipes;
};

}  // namespace game
