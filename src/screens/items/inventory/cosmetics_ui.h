#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui.h"
#include "foundation/scenes/preseter.h"
#include "ports/cosmetics_screen.h"

namespace game {

class BaseMtx;
class CosmeticsUI;

/// Shows the skin or the wings that the hero wears, on the layout element named "Skin" or "Wings".
class CosmeticSlot {
public:
    explicit CosmeticSlot(engine::ui::Element& root);

    /// Ignores a cosmetic of the other kind.
    void HoldItem(const BaseMtx& mtx);
    void DropItem();

    const std::type_index Type;

private:
    void SwitchPlaceholder(bool shown);

    engine::ui::Element *_icon, *_placeholder;
};

/// The card of one unlocked cosmetic.
class CosmeticElement : public engine::ui::Element {
public:
    CosmeticElement(BaseMtx& mtx, CosmeticsUI& pane);

    void Focus(bool focused) { _upgrade->EnableClass("focused", focused); }
    void Used(bool used) { EnableClass("used", used); }

    BaseMtx& Mtx;

private:
    void UpdateData();

    Element* _upgrade;
};

/// The inventory window's cosmetics mode: what the hero wears, and a card for everything the account has unlocked.
class CosmeticsUI : public engine::Component, public IPreseter, public ICosmeticsScreen {
public:
    void CustomAwake() override;
    void UpdateVisuals(bool redraw) override;
    void SelectMtx(BaseMtx& mtx);
    void ClearFocus();

private:
    void DrawSlots();

    engine::ui::Element *_skinSection = nullptr, *_wingsSection = nullptr;
    std::vector<CosmeticSlot> _slots;
    std::vector<CosmeticElement*> _elements;
};

}  // namespace game
