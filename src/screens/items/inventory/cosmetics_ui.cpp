#include "screens/items/inventory/cosmetics_ui.h"

#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "screens/items/inventory/inventory_item_description.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

namespace {

void ShowWorn(Element& slot, const BaseMtx* mtx) {
    slot.EnableClass("filled", mtx != nullptr);
    slot.Require("ItemIcon")->SetImage(mtx ? mtx->icon : nullptr);
}

bool IsWings(const BaseMtx& mtx) {
    return dynamic_cast<const WingsMtx*>(&mtx) != nullptr;
}

}  // namespace

CosmeticElement::CosmeticElement(BaseMtx& mtx) : Element("tile pressable cosmetic"), Mtx(mtx) {
    SetKey(mtx.mtxId);
    Add("cosmetic__image")->SetImage(mtx.image);
    Add<Label>("In Use", "inuse");
}

void CosmeticsUI::CustomAwake() {
    Element* root = RequireComponent<engine::ui::UIDocument>().Root();
    _skinSlot = root->Require("Cosmetics")->Require("Skin");
    _wingsSlot = root->Require("Cosmetics")->Require("Wings");
    _skinSection = root->Require("skin-section")->Require("upgrades");
    _wingsSection = root->Require("wings-section")->Require("upgrades");
}

void CosmeticsUI::UpdateVisuals(bool redraw) {
    if (redraw) DrawSlots();
    ShowWorn(*_skinSlot, nullptr);
    ShowWorn(*_wingsSlot, nullptr);
    for (CosmeticElement* card : _elements) {
        const bool worn = MtxService::Instance->IsEquipped(card->Mtx);
        card->Used(worn);
        if (worn) ShowWorn(IsWings(card->Mtx) ? *_wingsSlot : *_skinSlot, &card->Mtx);
    }
}

void CosmeticsUI::DrawSlots() {
    _skinSection->Clear();
    _wingsSection->Clear();
    _elements.clear();
    for (BaseMtx* mtx : MtxService::Instance->GetUnlockedMtx()) {
        auto* card = (IsWings(*mtx) ? _wingsSection : _skinSection)->Add<CosmeticElement>(*mtx);
        card->SetEnabled(!MtxService::Instance->IsLockedByAlts(*mtx));
        card->OnClick(this, [this, card] { SelectMtx(*card); });
        _elements.push_back(card);
    }
}

void CosmeticsUI::SelectMtx(CosmeticElement& card) {
    ClearFocus();
    RequireComponent<ItemManagementUI>().ItemDescription().SetItem(card.Mtx);
    card.Focus(true);
    PlayClickSound();
}

void CosmeticsUI::ClearFocus() {
    for (CosmeticElement* card : _elements) card->Focus(false);
}

}  // namespace game
