/*
 * Pairs an icon with a text label in one element, and builds reward entries from such pairs with
 * their amounts as whole numbers.
 */
#include "screens/progression/tower/icon_and_text_visual.h"

#include "foundation/util/string_extensions.h"

namespace game {

IconAndTextVisual::IconAndTextVisual(std::string_view classes, std::string_view iconClasses,
                                     std::string_view textClasses, const std::string& text)
    : Element(classes), Icon(Add(iconClasses)), Text(Add<engine::ui::Label>(text, textClasses)) {}

void AddRewardEntry(engine::ui::Element& list, const std::string& block, const engine::Sprite* icon, float amount) {
    // The children's classes derive from the block name: "reward" gives "reward__icon" and
    // "reward__text".
    list.Add<IconAndTextVisual>(block, block + "__icon", block + "__text", WholeNumberText(amount))
        ->Icon->SetImage(icon);
}

std::string WholeNumberText(float number) {
    return StringExtensions::ToReadableFormat(engine::ToInt(number));
}

}  // namespace game
