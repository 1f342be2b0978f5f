/*
 * Fills the smeltery's result panel for a recipe and a number of runs: the output, the durations
 * and one line per input. UpdateVisuals derives everything afresh from the recipe, the smeltery's
 * speed and the inventory, so it must be called again when any of these change. The ingredient
 * lines are rebuilt on each call, while the other widgets are found once and reused.
 */
#include "screens/items/crafting/smeltery_item_info.h"

#include "economy/items/item.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/storages/player_inventory_service.h"
#include "foundation/save/item_detail.h"
#include "foundation/util/string_extensions.h"
#include "ui/elements/item_visual.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToProcessTimeString;
using StringExtensions::ToReadableFormat;

RecipeIngredientVisual::RecipeIngredientVisual() : Element("ingredientContainer"), _iconVisual(Add("ingredientIcon")) {
    Element* description = Add("smeltery-ingredient__description");
    _nameLabel = description->Add<Label>("", "ingredientName");
    _countLabel = description->Add<Label>("", "ingredientCount");
}

// Both count setters refresh the mark and the text, so they may be called in either order; between
// the two calls the line shows the other count's old value.
void RecipeIngredientVisual::SetRequirementCount(int count) {
    _requirementCount = count;
    SetAvailability();
    UpdateCountText();
}

void RecipeIngredientVisual::SetAvailableCount(int count) {
    _availableCount = count;
    SetAvailability();
    UpdateCountText();
}

void RecipeIngredientVisual::UpdateCountText() {
    _countLabel->SetText(ToReadableFormat(_availableCount) + "/" + ToReadableFormat(_requirementCount));
}

SmelteryProcessInfoItem::SmelteryProcessInfoItem() : Element("process-info__item") {
    (_nameLabel = Add<Label>("", "process-info__item-name"))->SetName("name");
    Add("process-info__item-icon")->SetName("icon");
    (_valueLabel = Add<Label>("", "process-info__item-value"))->SetName("value");
    (_totalValueLabel = Add<Label>("", "process-info__item-value"))->SetName("total-value");
}

// The panel keeps plain pointers to elements under root, so it must not be used after they are
// gone.
SmelteryItemInfo::SmelteryItemInfo(engine::ui::Element& root)
    : _ingredientContainer(root.Require("ingredients")),
      _itemVisual(root.Require<ItemVisual>()),
      _processInfoItem(root.Require<SmelteryProcessInfoItem>()) {}

void SmelteryItemInfo::UpdateVisuals(const Recipe& recipe, int runs) {
    _itemVisual->SetItem(*recipe.Outputs(runs).front());
    _itemVisual->ShowAnimation();

    const float speed = SmelteryService::Instance->SpeedModifier();
    // Speed divides the time: a 30 second recipe at speed 1.5 takes 20 seconds a run, and 4 runs
    // take 80.
    const float total = recipe.processingSeconds * static_cast<float>(runs) / speed;
    _processInfoItem->SetProcessName("Process time");
    _processInfoItem->SetValue(ToProcessTimeString(recipe.processingSeconds / speed));
    // For a single run the total would repeat the value beside it, so it is left blank.
    _processInfoItem->SetTotalValue(runs >= 2 ? "(" + ToProcessTimeString(total) + ")" : "");

    _ingredientContainer->Clear();
    for (const auto& input : recipe.Inputs(runs)) {
        auto* line = _ingredientContainer->Add<RecipeIngredientVisual>();
        line->SetItemName(input->Item->label);
        line->SetIcon(input->Item->sprite);
        line->SetColumns(2);
        line->SetRequirementCount(input->Amount);
        line->SetAvailableCount(PlayerInventoryService::Instance->Count(input->Item));
    }
}

}  // namespace game
