#include "screens/items/crafting/ingredient.h"

#include "economy/items/item.h"
#include "foundation/util/string_extensions.h"

namespace game {

using engine::ui::Label;
using StringExtensions::ToReadableFormat;

Ingredient::Ingredient(const Item& item, int held, int needed) : Element("ingredientContainer") {
    EnableClass("unavailable", held < needed);
    Add("ingredientIcon")->SetImage(item.sprite);
    Element* texts = Add("grow");
    Element* heading = texts->Add("row spread");
    heading->Add<Label>(item.label, "ingredientName");
    heading->Add<Label>(ToReadableFormat(held) + "/" + ToReadableFormat(needed), "ingredientCount");
    texts->Add<Label>(item.Description(), "ingredientDescription");
}

}  // namespace game
