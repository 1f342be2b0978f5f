/*
 * Shows how much there is of one spendable, beside either its icon or a fixed caption. The
 * constructor builds both and starts with the icon; the amount reads "--" until the first
 * UpdateVisuals.
 */
#include "screens/items/market/spendable_slot.h"

#include "economy/trading/tradable_base.h"
#include "foundation/util/string_extensions.h"

namespace game {

using engine::ui::Label;

SpendableSlot::SpendableSlot(const ISpendable& spendable, bool atTop)
    : Element("pill spendableSlot"),
      _spendable(spendable),
      _descriptionLabel(Add<Label>("Available Points", "text-muted")),
      _valueLabel(Add<Label>("--")),
      _icon(Add("icon")) {
    _icon->SetImage(spendable.GetSprite());
    // The amount was added before the icon, and appending it again moves it to the end.
    if (atTop) Append(_valueLabel);
    ShowDescription(false);
}

void SpendableSlot::UpdateVisuals() {
    _valueLabel->SetText(StringExtensions::ToReadableFormat(_spendable.GetCount()));
}

void SpendableSlot::ShowDescription(bool shown) {
    _descriptionLabel->SetDisplay(shown);
    _icon->SetDisplay(!shown);
}

}  // namespace game
