/*
 * Rebuilds a container from scratch, one entry per reward, so calling it again replaces the
 * earlier contents. A null container is accepted because callers look it up with `Q`, for layouts
 * that may lack it.
 */
#include "screens/items/gem_shop/bundle_contents.h"

#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

void ShowBundleContents(Element* container, const Grant& rewards) {
    if (!container) return;
    container->Clear();
    for (const auto& [goods, amount] : rewards) {
        Element* entry = container->Add("goods");
        Element* slot = entry->Add("slot");
        slot->Add("slot__icon")->SetImage(goods->GetSprite());
        // A single item gets no count label; two or more do.
        if (amount > 1) slot->Add<Label>(StringExtensions::ToReadableFormat(amount), "slot__count");
        entry->Add<Label>(goods->GetName(), "goods__name");
    }
}

}  // namespace game
