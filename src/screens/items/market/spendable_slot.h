#pragma once

#include "engine/ui/ui.h"

namespace game {

class ISpendable;

/// A counter of how much the player has of something.
class SpendableSlot : public engine::ui::Element {
public:
    /// `atTop` puts the icon before the amount.
    SpendableSlot(const ISpendable& spendable, bool atTop);

    void UpdateVisuals();
    /// Shows "Available Points" in place of the icon.
    void ShowDescription(bool shown);

private:
    const ISpendable& _spendable;
    engine::ui::Label *_descriptionLabel, *_valueLabel;
    Element* _icon;
};

}  // namespace game
