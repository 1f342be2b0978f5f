/*
 * Writes the essence rate and amount as text and sizes the fill to match: 250 of 1000 fills 25
 * percent.
 */
#include "screens/progression/tower/essence_progress_bar.h"

#include "foundation/util/string_extensions.h"

namespace game {

using StringExtensions::ToReadableFormat;

EssenceProgressBar::EssenceProgressBar(engine::ui::Element& root)
    : _fill(root.Require("fill")),
      _rateLabel(root.Require<engine::ui::Label>("rate-label")),
      _valueLabel(root.Require<engine::ui::Label>("current-total-amount-label")) {}

void EssenceProgressBar::Set(int current, int maximum, int rate) {
    _rateLabel->SetText("+" + ToReadableFormat(rate) + "/hour");
    _valueLabel->SetText(ToReadableFormat(current) + "/" + ToReadableFormat(maximum));
    // The casts keep integer division from giving 0 below a full store, and a maximum of 0 leaves
    // the bar empty instead of dividing by zero.
    _fill->SetWidthPercent(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) * 100 : 0);
}

}  // namespace game
