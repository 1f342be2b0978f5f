/*
 * Decides where the tutorial's pointer goes for the window state the player is in. Execute asks
 * Teach while the lesson runs and Conclude once IsCompleted is set, then hands the chosen strategy
 * to the state. A null strategy means that no hint fits, and Execute replaces it with one that
 * does nothing. The step is worked out afresh from the state on each call, so a player who closes
 * a window midway is led back to the button or object that opens it.
 */
#include "progression/tutorial/commands.h"

#include <fmt/core.h>

#include "progression/tutorial/states.h"
#include "progression/tutorial/strategies.h"

namespace game {

namespace {

using enum GuidedWindow;

// Values for AtTop, the second member of PointerStyle; the braced styles below give Instructions,
// AtTop and Blocking in that order.
constexpr bool Above = true, Below = false;
constexpr int BarsToSmelt = 2;

// Null when the state is of another type, so one call both tests which window is open and gives
// access to its details.
template <class State>
const State* As(const IState& state) {
    return dynamic_cast<const State*>(&state);
}

// The argument types are deduced, which a bare braced list does not allow: callers must write out
// PointerStyle here, while Element accepts plain braces.
template <class Kind, class... Args>
std::unique_ptr<ITutorialStrategy> Show(Args... arguments) {
    return std::make_unique<Kind>(std::move(arguments)...);
}

std::unique_ptr<ITutorialStrategy> Element(GuidedWindow window, std::string name, PointerStyle style,
                                           std::string fadeSelector = {}) {
    return Show<ShowTapOnUIElementStrategy>(window, std::move(name), std::move(style), std::move(fadeSelector));
}

}  // namespace

void TutorialCommand::Execute(IState& state) {
    const Strategy strategy = IsCompleted ? Conclude(state) : Teach(state);
    // Both this and the chosen strategy are destroyed when Execute returns, so a state must not
    // keep the reference it is handed.
    DoNothingStrategy hide;
    state.Handle(strategy ? *strategy : hide);
}

// The default ending: points at the reward when no window is open and hides the pointer otherwise.
// Commands with a window of their own override it to point at the close button first, then fall
// back to this.
TutorialCommand::Strategy TutorialCommand::Conclude(const IState& state) const {
    return As<NoWindowsOpenState>(state) ? Rewards() : nullptr;
}

TutorialCommand::Strategy TutorialCommand::Rewards(std::string text) const {
    return Show<ShowGetQuestRewardsStrategy>(PointerStyle{std::move(text), Below, _isBlocking});
}

TutorialCommand::Strategy TutorialCommand::Receiver(std::string name, std::string text) const {
    return Show<ShowTapOnGameObjectStrategy>(std::move(name), PointerStyle{std::move(text), Above, _isBlocking});
}

PointerStyle TutorialCommand::Listed(std::string text) const {
    return {.Instructions = std::move(text), .AtTop = Below, .Blocking = _isBlocking, .Aside = true};
}

// Serves as the fallback when the command's own window is not open. If some other window is, the
// answer is null and the pointer is hidden.
TutorialCommand::Strategy TutorialCommand::BarButton(const IState& state, std::string name, std::string text) const {
    // The bar stays in sight over a window, but a hint at it would lie over the window: it waits until that closes.
    if (!As<NoWindowsOpenState>(state)) return nullptr;
    return Element(UIController, std::move(name), {std::move(text), Above, _isBlocking}, FadeSelector);
}

TutorialCommand::Strategy InventoryCommand::Teach(const IState& state) const {
    if (const auto* inventory = As<InventoryOpenState>(state)) return TeachInside(*inventory);
    return BarButton(state, "Inventory", OpenText());
}

TutorialCommand::Strategy InventoryCommand::Conclude(const IState& state) const {
    if (!As<InventoryOpenState>(state)) return TutorialCommand::Conclude(state);
    // The hand on the cross says enough; words under it would cover the bag's tabs.
    return Element(ItemManagementUI, "Close", {"", Below, _isBlocking});
}

// Checks the last step first: with an item of the right slot selected, only the equip button is
// left. Selecting something else brings back the hint at the item.
TutorialCommand::Strategy EquipCommand::TeachInside(const InventoryOpenState& inventory) const {
    if (inventory.SelectedItemType() == _equipmentType) {
        return Element(ItemManagementUI, "EquipBtn", {"", Below, _isBlocking});
    }
    return Show<ShowTapOnInventoryEquipmentStrategy>(_equipmentType,
                                                     PointerStyle{Text("Tap to Select"), Below, _isBlocking});
}

TutorialCommand::Strategy UseItemCommand::TeachInside(const InventoryOpenState& inventory) const {
    if (inventory.UsableItemSelected() && inventory.ItemGuid() == _itemGuid) {
        return Element(ItemManagementUI, "UseButton", {"", Below, _isBlocking});
    }
    return Show<ShowTapOnInventoryItemStrategy>(_itemGuid, PointerStyle{Text("Tap to Select"), Below, _isBlocking});
}

// A selected weapon that is not equipped does not count, and the pointer asks for a selection
// again. At a CurrentLevel of 2 the formatted text is "Level Up (2/5)".
TutorialCommand::Strategy LevelUpWeaponCommand::TeachInside(const InventoryOpenState& inventory) const {
    if (inventory.SelectedItemType() == EquipmentType::Weapon1 && inventory.SelectedItemEquipped()) {
        return Element(ItemManagementUI, "EnhanceBtn",
                       {Text(fmt::format("Level Up ({0}/5)", CurrentLevel)), Above, _isBlocking});
    }
    return Show<ShowTapOnEquipmentItemStrategy>(EquipmentType::Weapon1,
                                                PointerStyle{Text("Tap to Select"), Below, _isBlocking});
}

TutorialCommand::Strategy LevelUpTalentCommand::Teach(const IState& state) const {
    if (!As<TalentsOpenState>(state)) return BarButton(state, "Talents", "Tap to open Talents");
    return Element(TalentsUi, "LevelUpButton", {"", Below, _isBlocking}, FadeSelector);
}

TutorialCommand::Strategy LevelUpTalentCommand::Conclude(const IState& state) const {
    if (!As<TalentsOpenState>(state)) return TutorialCommand::Conclude(state);
    return Element(TalentsUi, "Close", {"", Below, _isBlocking}, FadeSelector);
}

TutorialCommand::Strategy LearnToCraftCommand::Teach(const IState& state) const {
    if (const auto* crafting = As<CraftingOpenState>(state)) {
        // Only the exact item counts: with another recipe selected, the hint returns to the list.
        if (crafting->SelectedItem() == _itemToCraft) {
            return Element(CraftUIController, "CraftButton", {"", Below, _isBlocking}, FadeSelector);
        }
        return Show<ShowTapOnCraftingRecipeStrategy>(_itemToCraft, PointerStyle{"Select Recipe", Below, _isBlocking});
    }
    return As<NoWindowsOpenState>(state) ? Receiver("Crafting", "Tap to start Crafting") : nullptr;
}

TutorialCommand::Strategy LearnToCraftCommand::Conclude(const IState& state) const {
    if (!As<CraftingOpenState>(state)) return TutorialCommand::Conclude(state);
    return Element(CraftUIController, "Close", {"", Below, _isBlocking});
}

TutorialCommand::Strategy LearnToShopCommand::Teach(const IState& state) const {
    // The shop's button sits in ItemManagementUI, as the bag's buttons do, so the state's type and
    // not the window tells the two apart.
    if (const auto* shop = As<ShopOpenState>(state)) {
        if (shop->SelectedItem() == _itemToBuy)
            return Element(ItemManagementUI, "ShopButton", {"", Below, _isBlocking});
        return Show<ShowTapOnShopItemStrategy>(_itemToBuy, Listed("Select Item"));
    }
    return As<NoWindowsOpenState>(state) ? Receiver("Shop") : nullptr;
}

TutorialCommand::Strategy LearnToForgeCommand::Teach(const IState& state) const {
    const auto* forge = As<ForgeOpenState>(state);
    if (!forge) return As<NoWindowsOpenState>(state) ? Receiver("Forge") : nullptr;
    // Tested before Smelting, so finished bars win. With 2 done the hint is TakeButton even if
    // more are smelting; with 1 done it is btn-speed while smelting goes on and SmeltButton when
    // it has stopped.
    if (forge->CopperDone() >= BarsToSmelt) {
        return Element(SmelteryUI, "TakeButton", {.Instructions = "", .AtTop = _isBlocking}, FadeSelector);
    }
    if (forge->Smelting()) {
        return Element(SmelteryUI, "btn-speed", {.Instructions = "", .AtTop = _isBlocking, .Blocking = true},
                       FadeSelector);
    }
    return Element(SmelteryUI, "SmeltButton", {"Start Smelting", Above}, FadeSelector);
}

// Unlike the default ending, this gives no hint at the reward: the pointer is hidden even when no
// window is open.
TutorialCommand::Strategy LearnToForgeCommand::Conclude(const IState&) const {
    return nullptr;
}

TutorialCommand::Strategy LearnToTeleportCommand::Teach(const IState& state) const {
    if (!As<MapOpenState>(state)) return BarButton(state, "Map", "Tap to open Map");
    return Element(MapUi, _zone, {"Double Tap to Teleport", Above}, FadeSelector);
}

TutorialCommand::Strategy LearnToTeleportCommand::Conclude(const IState&) const {
    return nullptr;
}

TutorialCommand::Strategy LearnToAutoCommand::Teach(const IState& state) const {
    // While auto-fighting, the button needs no hint and the pointer moves to PortalText. Once it
    // is switched off the button is pointed at again, and with a window open BarButton answers
    // null.
    if (const auto* world = As<NoWindowsOpenState>(state); world && world->IsAutoFighting()) {
        return Show<ShowTapOnGameObjectStrategy>(std::string("PortalText"), PointerStyle{"Kills to open", Above});
    }
    return BarButton(state, "AutoFight", _instructions);
}

TutorialCommand::Strategy GetQuestRewardsCommand::Teach(const IState& state) const {
    return As<NoWindowsOpenState>(state) ? Rewards("Tap to Claim Rewards") : nullptr;
}

TutorialCommand::Strategy InteractWithGameObjectCommand::Teach(const IState& state) const {
    const auto* world = As<NoWindowsOpenState>(state);
    // The null test must come first, as the target is read from the world state. Without
    // _stopOnTap the pointer stays on the receiver even while it is targeted; with it, the pointer
    // returns as soon as the target is another.
    if (!world || (_stopOnTap && world->TargetFairyName() == _receiverName)) return nullptr;
    return Receiver(_receiverName, _instructions);
}

}  // namespace game
