#pragma once

#include "engine/ui/ui.h"

namespace game {

class ItemVisual;
class Recipe;

/// One input of a smelting recipe: the pieces held against the pieces needed.
class RecipeIngredientVisual : public engine::ui::Element {
public:
    RecipeIngredientVisual();

    void SetItemName(std::string_view name) { _nameLabel->SetText(name); }
    void SetIcon(const engine::Sprite* sprite) { _iconVisual->SetImage(sprite); }
    void SetRequirementCount(int count);
    void SetAvailableCount(int count);
    /// How many of these share a row.
    void SetColumns(int columns) { SetWidthPercent(100.f / static_cast<float>(columns) - 1); }

private:
    void SetAvailability() { EnableClass("unavailable", _availableCount < _requirementCount); }
    void UpdateCountText();

    Element* _iconVisual;
    engine::ui::Label *_nameLabel, *_countLabel;
    int _availableCount = 0, _requirementCount = 0;
};

/// A named duration, for one run and for all of them.
class SmelteryProcessInfoItem : public engine::ui::Element {
public:
    SmelteryProcessInfoItem();

    void SetProcessName(std::string_view name) { _nameLabel->SetText(name); }
    void SetValue(std::string_view value) { _valueLabel->SetText(value); }
    void SetTotalValue(std::string_view total) { _totalValueLabel->SetText(total); }

private:
    engine::ui::Label *_nameLabel, *_valueLabel, *_totalValueLabel;
};

/// The smeltery's result panel: what so many runs of a recipe give, how long they take and what they need.
class SmelteryItemInfo {
public:
    explicit SmelteryItemInfo(engine::ui::Element& root);

    void UpdateVisuals(const Recipe& recipe, int runs);

private:
    engine::ui::Element* _ingredientContainer;
    ItemVisual* _itemVisual;
    SmelteryProcessInfoItem* _processInfoItem;
};

}  // namespace game
