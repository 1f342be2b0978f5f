#pragma once

#include "engine/ui/ui.h"

namespace game {

class Item;

/// One input of a recipe, with how many are held against how many are needed.
class Ingredient : public engine::ui::Element {
public:
    Ingredient(const Item& item, int held, int needed);
};

}  // namespace game
