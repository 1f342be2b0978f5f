#pragma once

#include "engine/ui/ui.h"

namespace game {

class ProductionQueueNewModel;
class Recipe;

/// One recipe of the smeltery, with how far its queue has come.
class SmelteryRecipeSlot : public engine::ui::Element {
public:
    explicit SmelteryRecipeSlot(const Recipe& recipe);

    /// `queue` is null while the recipe is not in production.
    void SetProgress(const ProductionQueueNewModel* queue, int finished);

    const Recipe& HeldRecipe;

private:
    Element* _fillArea;
    engine::ui::Label *_progressTimer, *_descriptionLabel;
};

}  // namespace game
