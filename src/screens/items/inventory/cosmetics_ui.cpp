/*
 * Mirrors the state of MtxService in the cosmetics mode, with cards for unlocked cosmetics and
 * slots for worn ones. UpdateVisuals with a redraw rebuilds the cards and then refreshes marks and
 * slots; a change event refreshes only the marks and slots. The pane keeps plain pointers to cards
 * that sit in the two sections, so DrawSlots empties the sections and the list together.
 */
#include "screens/items/inventory/cosmetics_ui.h"

#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "screens/items/inventory/inventory_item_description.h"
#include "screens/items/inventory/item_management_ui.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

namespace {

// The match is exact, so a slot with any other element name throws while the pane is waking up
// instead of staying empty unnoticed.
std::type_index KindOfElement(const std::string& name) {
    if (name == "Skin") return typeid(SkinMtx);
    if (name == "Wings") return typeid(WingsMtx);
    throw std::out_of_range("No kind of cosmetic is worn in a slot named " + name);
}

}  // namespace

CosmeticSlot::CosmeticSlot(Element& root)
    : Type(KindOfElement(root.Name())), _icon(root.Require("ItemIcon")), _placeholder(root.Require("Placeholder")) {
    DropItem();
}

void CosmeticSlot::HoldItem(const BaseMtx& mtx) {
    // For a polymorphic object typeid yields the dynamic type, so only the exact class matches; a
    // class derived from SkinMtx would be ignored.
    if (Type != typeid(mtx)) return;
    _icon->SetImage(mtx.icon);
    SwitchPlaceholder(false);
}

void CosmeticSlot::DropItem() {
    _icon->SetImage(nullptr);
    SwitchPlaceholder(true);
}

void CosmeticSlot::SwitchPlaceholder(bool shown) {
    _placeholder->SetDisplay(shown);
    _icon->SetDisplay(!shown);
}

CosmeticElement::CosmeticElement(BaseMtx& mtx, CosmeticsUI& pane) : Element("cosmetic"), Mtx(mtx) {
    Load("UXML/upgrade");
    SetKey(mtx.mtxId);
    _upgrade = Require("upgrade");
    const auto marker = std::make_shared<Element>("inuse");
    marker->Add<Label>("In Use");
    // Inserts the marker just before the last child, at index 2 of 3 for example. The layout must
    // therefore have at least one child here.
    _upgrade->Insert(_upgrade->Children().size() - 1, marker.get());
    // The handler captures the cosmetic and the pane by reference, so both must live as long as
    // the card.
    OnClick(&pane, [&mtx, &pane] {
        pane.SelectMtx(mtx);
        PlayClickSound();
    });
    UpdateData();
}

void CosmeticElement::UpdateData() {
    _upgrade->Require("description")->Require("icon")->SetImage(Mtx.image);
    _upgrade->Require<Label>("name-label")->SetText(Mtx.displayName);
}

void CosmeticsUI::CustomAwake() {
    Element* root = RequireComponent<engine::ui::UIDocument>().Root();
    for (Element* slot : root->Require("Cosmetics")->QAll(engine::ui::ByClass("equipmentSlot"))) {
        _slots.emplace_back(*slot);
    }
    _skinSection = root->Require("skin-section")->Require("upgrades");
    _wingsSection = root->Require("wings-section")->Require("upgrades");
    // A new view puts on what the hero wears after the save has loaded, and the slots must follow it.
    MtxService::Instance->ChangedMtx.Subscribe(this, [this] { UpdateVisuals(false); });
}

void CosmeticsUI::UpdateVisuals(bool redraw) {
    // Must come first, because the loop below marks the cards that the redraw creates.
    if (redraw) DrawSlots();
    const MtxService& cosmetics = *MtxService::Instance;
    for (CosmeticElement* card : _elements) card->Used(cosmetics.IsEquipped(card->Mtx));
    for (CosmeticSlot& slot : _slots) {
        // Emptying the slot first leaves the placeholder showing when nothing of its kind is worn.
        slot.DropItem();
        const BaseMtx* last = cosmetics.GetMtxByType(slot.Type);
        // The cosmetic found for a type may not be the one being worn, hence the second check.
        if (last && cosmetics.IsEquipped(*last)) slot.HoldItem(*last);
    }
}

void CosmeticsUI::DrawSlots() {
    _skinSection->Clear();
    _wingsSection->Clear();
    _elements.clear();
    for (BaseMtx* mtx : MtxService::Instance->GetUnlockedMtx()) {
        // Whatever is not a WingsMtx lands among the skins, including any further kind.
        Element* section = dynamic_cast<WingsMtx*>(mtx) ? _wingsSection : _skinSection;
        _elements.push_back(section->Add<CosmeticElement>(*mtx, *this));
        // A cosmetic locked by its alts keeps its card, but disabled.
        _elements.back()->SetEnabled(!MtxService::Instance->IsLockedByAlts(*mtx));
    }
    for (Element* section : {_skinSection, _wingsSection}) {
        // This label is not in the card list, so the loops over cards skip it, and the next Clear
        // of the section removes it.
        if (section->Children().empty()) section->Add<Label>("None unlocked yet", "text-muted");
    }
}

void CosmeticsUI::SelectMtx(BaseMtx& mtx) {
    RequireComponent<ItemManagementUI>().ItemDescription().SetItem(mtx);
    // Cards are compared by the address of their cosmetic, so the caller must pass the service's
    // own object and not a copy.
    for (CosmeticElement* card : _elements) card->Focus(&card->Mtx == &mtx);
}

void CosmeticsUI::ClearFocus() {
    for (CosmeticElement* card : _elements) card->Focus(false);
}

}  // namespace game
