/*
 * Runs the inventory window and switches it between its modes: equipment, cosmetics, shop, stash,
 * enhancing and repair. ShowModal is the centre: it shows the mode's panels, replaces the game
 * state that goes with the mode, ends any drag, resets the slot locks and clears the selection. A
 * tap or a finished drag arrives at Select, which passes the stack to the panel of the current
 * mode. _modeState is set only while the window is open, and the refresh methods use it to skip
 * work when it is closed.
 */
#include "screens/items/inventory/item_management_ui.h"

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/primary_stats.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/number_format.h"
#include "engine/scene/world.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/time/daily_reset_service.h"
#include "foundation/util/string_extensions.h"
#include "hero/hero_service.h"
#include "progression/tutorial/states.h"
#include "screens/items/gem_shop_link.h"
#include "screens/items/inventory/cosmetics_ui.h"
#include "screens/items/inventory/enhance_items_ui.h"
#include "screens/items/inventory/inventory_item_description.h"
#include "screens/items/inventory/repair_items_ui.h"
#include "screens/items/inventory/shop_item.h"
#include "ui/windows/stat_panel.h"
#include "world/characters/vendor_controller.h"
#include "world/characters/vendor_shop_list.h"

namespace game {

using engine::ui::ByClass;
using engine::ui::Element;
using engine::ui::Label;
using StringExtensions::ToReadableFormat;

namespace {

/// Takes the class off the element that has it, and puts it on another or none.
void MoveClass(engine::Handle<Element>& holder, Element* next, std::string_view styleClass) {
    // The class is taken off before it is put on, so an element that is both the old and the new
    // holder ends up with it.
    if (holder) holder->RemoveClass(styleClass);
    holder = next;
    if (next) next->AddClass(styleClass);
}

bool Holds(const ItemSlot& slot, const IInventoryScreen::ItemTest& matches) {
    return slot.CurrentItem() && matches(*slot.CurrentItem()->Item);
}

}  // namespace

ItemManagementUI::ItemManagementUI() = default;

ItemManagementUI::~ItemManagementUI() = default;

void ItemManagementUI::Describe(engine::Fields& fields) {
    fields.Required("dragAction", _dragAction);
    fields.Required("inventoryUI", _inventory);
    fields.Required("stashUI", _stash);
}

void ItemManagementUI::CustomAwake() {
    Awake();
    _drag = std::make_unique<ItemDrag>(*this, *Root->Require("GhostIcon"));
    _itemDescription = std::make_unique<InventoryItemDescription>(*this, *Root->Require("Selection"));
    _enhanceItemsUI = std::make_unique<EnhanceItemsUI>(*this, *Root->Require("EnhanceItems"));
    _repairItemsUI = std::make_unique<RepairItemsUI>(*this, *Root->Require("Repair"));
    _shopItems = Root->Require("ShopItems");
    _timerLabel = Root->Require<Label>("timer");
    for (Element* source : Root->Require("Equipment")->QAll(ByClass("equipmentSlot"))) {
        // Each placeholder is replaced by a real slot. The slot is added first, because the parent
        // is reached through the placeholder.
        _equipmentSlots.push_back(source->Parent()->Add<EquipmentSlot>(*this, *source));
        source->RemoveFromParent();
    }
}

void ItemManagementUI::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _dragAction.Enable();
    _dragAction.Performed.Subscribe(this, [this] { _drag->Drag(_dragAction.ReadPosition()); });
    CurrencyService::OnChange.Subscribe(this, &ItemManagementUI::CurrencyStoreOnOnChange);
    PlayerStatsCollectionService::Changed.Subscribe(this, &ItemManagementUI::UpdateStats);

    Root->Require("show-equipment-btn")->OnClick(this, &ItemManagementUI::InventoryBtnClick);
    Root->Require("show-cosmetics-btn")->OnClick(this, &ItemManagementUI::CosmeticsBtnClick);
    Root->Require("grocery-btn")->OnClick(this, &ItemManagementUI::GroceryBtnClick);
    Root->Require("mtx-selector")->Require("shop-btn")->OnClick(this, &ItemManagementUI::PurchaseCosmeticsBtnClick);
    Root->Require("DetailsBtn")->OnClick(this, &ItemManagementUI::DetailsButtonCallback);
}

void ItemManagementUI::GroceryBtnClick() {
    OpenGemShop("grocery-store");
}

void ItemManagementUI::PurchaseCosmeticsBtnClick() {
    OpenGemShop("skin-store");
}

void ItemManagementUI::DetailsButtonCallback() {
    if (auto* stats = engine::World::FindFirst<StatPanel>()) stats->ShowUiWindow();
}

void ItemManagementUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    // This sets _modeState, without which the two refreshes below would return at once.
    ShowModal("Equipment");
    CurrencyStoreOnOnChange();
    UpdateStats();
    // Without a hero view the portraits keep their old target.
    if (!HeroService::Instance->View()) return;
    for (auto* portrait : Root->QAll<engine::ui::WorldView>()) portrait->SetTarget(&HeroService::Instance->Transform());
}

void ItemManagementUI::HideUiWindow() {
    WithdrawModeState();
    UIControllerBase::HideUiWindow();
    // A pop-up on top keeps the base from taking its state off.
    GameStateContextService::Instance->WithdrawState(*_state);
    // A drag in progress is dropped without moving its stack.
    _drag->ClearDraggingState();
    _enhanceItemsUI->Clear();
}

void ItemManagementUI::CloseButtonCallback() {
    // Closing while enhancing only goes back to the equipment page; a second close then shuts the
    // window.
    if (_currentModal == InventoryModal::EnhanceItems) return ShowModal("Equipment");
    UIControllerBase::CloseButtonCallback();
}

void ItemManagementUI::WithdrawModeState() {
    // The field is emptied before the call, while the temporary keeps the state alive until the
    // call ends. A repeated withdrawal does nothing.
    if (_modeState) GameStateContextService::Instance->WithdrawState(*std::exchange(_modeState, nullptr));
}

// The page name does two jobs: it is parsed into the mode and compared with the names of the
// dynamic panels. A name that isn't a mode becomes Unknown, which gets the default title and the
// inventory state.
void ItemManagementUI::ShowModal(const std::string& page) {
    using enum InventoryModal;
    const InventoryModal mode = _currentModal = engine::ParseEnum<InventoryModal>(page).value_or(Unknown);
    for (Element* panel : Root->QAll(ByClass("inventoryDynamic"))) panel->SetDisplay(panel->Name() == page);
    Root->Require("Inventory")->SetDisplay(mode != Cosmetics);
    // Whoever taps the shopkeeper or the chest looks for a shop or a stash, not for their bag.
    const char* title = mode == Shop ? "Shop" : "Inventory";
    Root->Require<Label>(ByClass("window__title"))->SetText(mode == InventoryModal::Stash ? "Stash" : title);
    Root->Require("mtx-selector")->SetDisplay(mode == Cosmetics);
    Root->Require("DynamicContent")->SetDisplay(mode != EnhanceItems && mode != Repair);
    Root->Require("show-equipment-btn")->EnableClass("selected", mode == Equipment);
    Root->Require("show-cosmetics-btn")->EnableClass("selected", mode == Cosmetics);

    // The old mode's state goes before the new one is added, so two of them are never active
    // together.
    WithdrawModeState();
    if (mode == Shop || mode == InventoryModal::Stash) {
        _modeState = std::make_shared<ShopOpenState>();
    } else {
        _modeState = std::make_shared<InventoryOpenState>();
    }
    GameStateContextService::Instance->AddState(_modeState);

    _drag->ClearDraggingState();
    // Runs on every switch, so locks left by enhancing or repairing are lifted when another mode
    // opens.
    InventorySlotsManipulation(mode == EnhanceItems);
    ClearSelection();
}

void ItemManagementUI::LateUpdate() {
    // Polled each frame so that a press let go away from any slot also ends. If the hold never
    // became a drag, Release only clears it.
    if (_drag->IsHeld() && !engine::Input::IsPressed()) _drag->Release();
    // The mode keeps its last value after the window is hidden, so _modeState is needed to tell
    // that the shop is really open.
    if (_modeState && _currentModal == InventoryModal::Shop) {
        _timerLabel->SetText(DailyResetService::Instance->GetTimeUntilReset().ToClockString());
    }
}

// Repairing returns before the focus is moved, so a tap there leaves the focus as it was.
// Enhancing moves the focus but bypasses the description panel.
void ItemManagementUI::Select(ItemSlot& slot) {
    if (_currentModal == InventoryModal::Repair) return _repairItemsUI->SetSelectedItem(slot.CurrentItem());
    Focus(slot);
    if (_currentModal == InventoryModal::EnhanceItems) return _enhanceItemsUI->SetSelectedItem(slot.CurrentItem());
    _itemDescription->SetItem(slot);
}

// Looks only among the inventory's cells; a stack that lies elsewhere, or null, is ignored.
void ItemManagementUI::UpdateSlot(const ItemDetail* stack) {
    if (StorageSlot* slot = _inventory->SlotOf(stack)) slot->UpdateSlotVisual();
}

void ItemManagementUI::EnhanceItem(ItemSlot& slot) {
    // The mode is switched first, because ShowModal clears the selection and would undo the Select
    // below.
    ShowModal("EnhanceItems");
    Select(slot);
}

void ItemManagementUI::ClearFocus() {
    if (auto* cosmetics = GetComponent<CosmeticsUI>()) cosmetics->ClearFocus();
    MoveClass(_currentFocus, nullptr, "focus");
}

void ItemManagementUI::Focus(Element& chosen) {
    ClearFocus();
    MoveClass(_currentFocus, &chosen, "focus");
}

// A stack that isn't in the inventory has no slot, so the old mark is removed and no new one is
// set.
void ItemManagementUI::MarkItem(const ItemDetail& stack) {
    MoveClass(_currentMark, _inventory->SlotOf(&stack), "mark");
}

void ItemManagementUI::ClearMark() {
    MoveClass(_currentMark, nullptr, "mark");
}

void ItemManagementUI::FocusLockItem(const ItemDetail& stack) {
    MoveClass(_currentFocusLock, _inventory->SlotOf(&stack), "itemLock");
}

void ItemManagementUI::ClearFocusLock() {
    MoveClass(_currentFocusLock, nullptr, "itemLock");
}

// With false every slot is unlocked. With true only upgradable items stay open, and empty slots
// are locked as well.
void ItemManagementUI::InventorySlotsManipulation(bool disableNonEnhanceable) {
    LockAllBut([=](const ItemDetail* held) {
        return !disableNonEnhanceable || (held && dynamic_cast<const UpgradableItem*>(held->Item));
    });
}

void ItemManagementUI::LockAll() {
    LockAllBut([](const ItemDetail*) { return false; });
}

void ItemManagementUI::LockNotRepairableItems() {
    // Outside the repair mode the call is ignored, so it can't disturb the locks of another mode.
    if (_currentModal == InventoryModal::Repair) LockAllBut(RepairItemsUI::NeedsRepair);
}

void ItemManagementUI::LockRepairItems(const ItemDetail& repaired) {
    // Capturing by reference is fine here, since the test is used up before LockAllBut returns.
    LockAllBut(
        [&](const ItemDetail* held) { return held && EnhanceStationService::IsRepairMaterial(repaired, *held); });
}

// Writes the lock of every inventory slot, on hidden pages too, so each call replaces the previous
// locks rather than adding to them. The test receives null for an empty slot and must cope with
// it.
void ItemManagementUI::LockAllBut(const std::function<bool(const ItemDetail*)>& stays) {
    for (const auto& slot : _inventory->Slots()) slot->SetLocked(!stays(slot->CurrentItem().get()));
}

// Empties all three item panels whatever the mode, so none keeps a stack from before a switch.
// Slot locks and marks are left alone.
void ItemManagementUI::ClearSelection() {
    ClearFocus();
    _enhanceItemsUI->Clear();
    _repairItemsUI->Clear();
    _itemDescription->Clear();
}

Item* ItemManagementUI::SelectedItem() const {
    return _itemDescription->DescribedItem();
}

void ItemManagementUI::ClearEquipment() {
    for (EquipmentSlot* slot : _equipmentSlots) slot->DropItem();
}

void ItemManagementUI::SetEquipment(EquipmentType type, Stack stack) {
    const auto slot = std::ranges::find(_equipmentSlots, type, &EquipmentSlot::Type);
    // A type that has no slot in the window is ignored, and the stack is not shown.
    if (slot != _equipmentSlots.end()) (*slot)->HoldItem(std::move(stack));
}

Element* ItemManagementUI::FindInventorySlot(const ItemTest& matches) const {
    for (const auto& slot : _inventory->Slots()) {
        // The first match wins. If its page isn't showing, the result is the page's tab, so the
        // caller gets something visible to point at.
        if (Holds(*slot, matches)) return _inventory->WayTo(*slot);
    }
    return nullptr;
}

Element* ItemManagementUI::FindEquipmentSlot(const ItemTest& matches) const {
    const auto slot = std::ranges::find_if(_equipmentSlots, [&](const EquipmentSlot* s) { return Holds(*s, matches); });
    return slot == _equipmentSlots.end() ? nullptr : *slot;
}

void ItemManagementUI::HaveUnclaimedItems(int count) {
    Root->Require("errormsg")->SetDisplay(count != 0);
    Root->Require<Label>("unclaimedItemCount")->SetText(std::to_string(count));
}

VendorController* ItemManagementUI::Vendor() const {
    return _vendorController.Get();
}

void ItemManagementUI::FillCraftWindow(const VendorShopList& list, VendorController& vendor) {
    // The vendor is remembered for later clicks, which ask it for the stock of the chosen line at
    // that moment.
    _vendorController = &vendor;
    ClearCraftWindow();
    for (const VendorItem& offer : list.Items) {
        auto* line = _shopItems->Add<ShopItem>(offer, vendor.GetStock(offer));
        // A click, not a bare release, so that scrolling the list selects nothing.
        line->OnClick(this, [this, line] { SelectShopItem(*line); });
    }
}

void ItemManagementUI::ClearCraftWindow() {
    // May be called before CustomAwake has found the list.
    if (_shopItems) _shopItems->Clear();
}

void ItemManagementUI::SelectShopItem(ShopItem& line) {
    Focus(line);
    _itemDescription->SetItem(line.Offer, _vendorController->GetStock(line.Offer));
}

void ItemManagementUI::SetStock(const VendorItem& offer, int stock) {
    for (ShopItem* line : _shopItems->QAll<ShopItem>()) {
        // Offers are matched by address, not by content, so the caller must pass the very offer
        // that the list was filled with. The panel is then filled again, so that its slider limit
        // follows the new stock.
        if (&line->Offer != &offer) continue;
        line->SetStock(stock);
        _itemDescription->SetItem(offer, stock);
    }
}

Element* ItemManagementUI::GetShopItem(const std::string& guid) const {
    for (ShopItem* line : _shopItems->QAll<ShopItem>()) {
        if (line->Offer.item->guid == guid) return line;
    }
    return nullptr;
}

void ItemManagementUI::CurrencyStoreOnOnChange() {
    // Currency changes are reported while the window is closed too; nothing is lost by skipping
    // them, since ShowUiWindow refreshes the labels.
    if (!_modeState) return;
    const CurrencyService& currencies = *CurrencyService::Instance;
    const Currency& keys = currencies.GetByEnum(CurrencyType::HuntingKey);
    Root->Require<Label>("Money")->SetText(ToReadableFormat(currencies.Get(CurrencyType::Gold)));
    Root->Require<Label>("HuntingPower")
        ->SetText(ToReadableFormat(currencies.Get(keys)) + "/" + ToReadableFormat(keys.MaxCap()));
}

void ItemManagementUI::UpdateStats() {
    if (!_modeState) return;
    const int level = PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat);
    Root->Require<Label>("LevelText")->SetText(fmt::format("{0} Level", level));
    Element* list = Root->Require("PrimaryStats");
    // The rows are rebuilt from scratch on each change, so the list has to be emptied first.
    list->Clear();
    const auto stats = PlayerStatsCollectionService::Instance->GetAllStats();
    for (const Stat stat : stats->Keys()) {
        // Only visible stats that are primary get a row; the cast tells the primary ones from the
        // rest.
        if (EnumExtensions::IsHidden(stat) || !dynamic_cast<IPrimaryStat*>(stats->Find(stat))) continue;
        Element* row = list->Add("primaryStat");
        row->Add<Label>(EnumExtensions::GetDescription(stat), "text-muted");
        row->Add<Label>(engine::format::Trimmed(stats->GetValue(stat), 2), "number");
    }
}

}  // namespace game
