#pragma once

#include "engine/ui/ui.h"

namespace game {

class ProductionQueueNewModel;
class Recipe;

/// One recipe of the smeltery, with how far its queue has come.
class SmelteryRecipeSlot : public engine::ui::Element {
public:
    static inline engine::Event<SmelteryRecipeSlot&> OnRecipeClick;

    explicit SmelteryRecipeSlot(const Recipe& recipe);

    bool HasResults() const { return HasClass("has-results"); }
    bool IsProcessing() const { return HasClass("is-processing"); }
    void SetHasFocus(bool focused) { EnableClass("focus", focused); }

    /// `queue` is null while the recipe is not in production.
    void SetProgress(const ProductionQueueNewModel* queue, int finished);

    const Recipe& HeldRecipe;

private:
    Element* _fillArea;
    engine::ui::Label *_progressTimer, *_descriptionLabel;
};

}  // namespace game
