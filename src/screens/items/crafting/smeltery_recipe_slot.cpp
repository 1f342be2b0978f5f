/*
 * Shows one smeltery recipe and its progress. The owner calls SetProgress with the recipe's queue
 * and finished count; this sets the style classes that HasResults and IsProcessing later read, so
 * those answers are as fresh as the last call. Clicks go out through a static event that carries
 * the slot itself.
 */
#include "screens/items/crafting/smeltery_recipe_slot.h"

#include "economy/items/item.h"
#include "economy/production/production_process.h"
#include "economy/production/production_queue.h"
#include "economy/production/recipe.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

SmelteryRecipeSlot::SmelteryRecipeSlot(const Recipe& recipe)
    : Element("tile pressable smeltery-slot"), HeldRecipe(recipe) {
    const Item& product = *recipe.outputItems.front()->Item;
    SetName("smeltery-slot")->SetKey(product.AssetName());
    Element* progress = Add("progress-item");
    _fillArea = progress->Add("fill-area");
    progress->Add("smeltery-icon")->SetImage(product.sprite);
    _progressTimer = progress->Add<Label>("", "progress-timer");
    _descriptionLabel = Add<Label>(product.label, "recipe__name");
    Add("notification");
    OnClick(this, [this] {
        OnRecipeClick.Raise(*this);
        PlayClickSound();
    });
}

// A queue without an active process is treated like no queue at all.
void SmelteryRecipeSlot::SetProgress(const ProductionQueueNewModel* queue, int finished) {
    const ProductionProcess* running = queue ? queue->ActiveProcess.get() : nullptr;
    EnableClass("has-results", finished > 0);
    EnableClass("is-processing", running != nullptr);
    if (!running) {
        // With nothing running, all that was ordered is done: 3 finished pieces read "3/3", and
        // none brings back the product's label.
        _descriptionLabel->SetText(finished > 0 ? fmt::format("{0}/{0}", finished)
                                                : HeldRecipe.outputItems.front()->Item->label);
        return;
    }
    // The second number adds the queue's quantity to the finished count: 3 finished and 5 queued
    // read "3/8". The sum is widened to 64 bits before adding.
    _descriptionLabel->SetText(ToReadableFormat(finished) + "/" +
                               ToReadableFormat(std::int64_t{finished} + queue->Quantity));
    _progressTimer->SetText(StringExtensions::ToProcessTimeString(running->RemainingSeconds()));
    // The area stands for the time left, so it shrinks as the process runs: 15 of 60 seconds left
    // gives 25 percent.
    const float left = engine::Clamp01(running->RemainingSeconds() / running->TotalSeconds());
    _fillArea->SetStyle(engine::ui::Prop::Height, engine::ui::Percent(std::round(left * 100)));
}

}  // namespace game
