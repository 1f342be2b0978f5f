/*
 * Lays out one recipe input from numbers fixed at construction; a change in holdings needs a new
 * element.
 */
#include "screens/items/crafting/ingredient.h"

#include <fmt/format.h>

#include "economy/items/item.h"

namespace game {

using engine::ui::Label;

Ingredient::Ingredient(const Item& item, int held, int needed) : Element("ingredientContainer") {
    // Holding exactly enough counts as available: 5/5 passes, 3/5 is marked.
    EnableClass("unavailable", held < needed);
    Add("ingredientIcon")->SetImage(item.sprite);
    Element* texts = Add("grow");
    Element* heading = texts->Add("row spread");
    heading->Add<Label>(item.label, "ingredientName");
    heading->Add<Label>(fmt::format("{0}/{1}", held, needed), "ingredientCount");
    texts->Add<Label>(item.Description(), "ingredientDescription");
}

}  // namespace game
