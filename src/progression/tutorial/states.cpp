/*
 * Answers a lesson's questions about the game at the moment they are asked: the states keep no
 * data here, but read the hero, the screens and the production services through their Instance
 * pointers. Either screen may be absent, and then the answers are empty, false or nullopt. The
 * services are dereferenced unchecked, so they must exist before a lesson asks. Handle merely runs
 * the strategy it is given.
 */
#include "progression/tutorial/states.h"

#include "economy/items/equippable_item.h"
#include "economy/items/usable_item.h"
#include "economy/production/production_service.h"
#include "economy/production/smeltery_service.h"
#include "hero/hero_service.h"
#include "hero/movement/target_control_service.h"
#include "ports/crafting_screen.h"
#include "ports/inventory_screen.h"
#include "progression/tutorial/strategies.h"

namespace game {

namespace {

constexpr char CopperBarRecipe[] = "77a8d617-7f8c-4ab8-848b-00eefbd66fa8";

const Item* SelectedInInventory() {
    return IInventoryScreen::Instance ? IInventoryScreen::Instance->SelectedItem() : nullptr;
}

std::string GuidOf(const Item* item) {
    return item ? item->guid : std::string();
}

}  // namespace

void TutorialState::Handle(ITutorialStrategy& strategy) {
    strategy.Execute();
}

std::optional<std::string> NoWindowsOpenState::TargetFairyName() const {
    return TargetControlService::Instance->GetTargetFairyName();
}

bool NoWindowsOpenState::IsAutoFighting() const {
    return HeroService::Instance->IsAutoFighting;
}

bool InventoryOpenState::UsableItemSelected() const {
    // dynamic_cast turns a null pointer into null, so no selection and an item of another class
    // both answer false.
    return dynamic_cast<const UsableItem*>(SelectedInInventory()) != nullptr;
}

std::optional<EquipmentType> InventoryOpenState::SelectedItemType() const {
    const auto* gear = dynamic_cast<const EquippableItem*>(SelectedInInventory());
    return gear ? std::optional(gear->equipmentType) : std::nullopt;
}

bool InventoryOpenState::SelectedItemEquipped() const {
    // A selected item implies that the screen exists, so the && also guards the use of Instance.
    // Items are matched by address: an equipped copy with the same guid does not count.
    const Item* selected = SelectedInInventory();
    return selected &&
           IInventoryScreen::Instance->FindEquipmentSlot([selected](const Item& item) { return &item == selected; });
}

std::string InventoryOpenState::ItemGuid() const {
    return GuidOf(SelectedInInventory());
}

std::string ShopOpenState::SelectedItem() const {
    return GuidOf(SelectedInInventory());
}

std::string CraftingOpenState::SelectedItem() const {
    return ICraftingScreen::Instance ? ICraftingScreen::Instance->SelectedItem() : std::string();
}

int ForgeOpenState::CopperDone() const {
    return SmelteryService::Instance->GetNumberOfSmeltedItems(CopperBarRecipe);
}

bool ForgeOpenState::Smelting() const {
    return ProductionService::Instance->IsProcessing(CopperBarRecipe);
}

}  // namespace game
