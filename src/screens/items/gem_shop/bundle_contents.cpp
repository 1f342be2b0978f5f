#include "screens/items/gem_shop/bundle_contents.h"

#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"
#include "online/store/iap_lot.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

void ShowBundleContents(Element& panel, const IAPLot& lot) {
    Element* contents = panel.Q("contents");
    if (!contents) return;
    contents->Clear();
    for (const MarketLot& reward : lot.rewards) {
        Element* entry = contents->Add("goods");
        Element* slot = entry->Add("slot");
        slot->Add("slot__icon")->SetImage(reward.acquiarable->GetSprite());
        if (reward.amount > 1) slot->Add<Label>(StringExtensions::ToReadableFormat(reward.amount), "slot__count");
        entry->Add<Label>(reward.acquiarable->GetName(), "goods__name");
    }
}

}  // namespace game
