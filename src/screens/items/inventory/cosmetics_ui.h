#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui.h"
#include "foundation/scenes/preseter.h"
#include "ports/cosmetics_screen.h"

namespace game {

class BaseMtx;

/// The card of one unlocked cosmetic.
class CosmeticElement : public engine::ui::Element {
public:
    explicit CosmeticElement(BaseMtx& mtx);

    void Focus(bool focused) { EnableClass("focused", focused); }
    void Used(bool used) { EnableClass("used", used); }

    BaseMtx& Mtx;
};

/// The inventory window's cosmetics mode: what the hero wears, and a card for everything the account has unlocked.
class CosmeticsUI : public engine::Component, public IPreseter, public ICosmeticsScreen {
public:
    void CustomAwake() override;
    void UpdateVisuals(bool redraw) override;
    void ClearFocus();

private:
    void DrawSlots();
    void SelectMtx(CosmeticElement& card);

    engine::ui::Element *_skinSlot = nullptr, *_wingsSlot = nullptr, *_skinSection = nullptr, *_wingsSection = nullptr;
    std::vector<CosmeticElement*> _elements;
};

}  // namespace game
