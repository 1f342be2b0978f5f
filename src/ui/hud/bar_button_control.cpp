/*
 * Binds the elements of one HUD layout to button objects and gives each button the condition that
 * unlocks it. The constructor looks up the markers, then adds the fixed buttons and one button per
 * timed bundle that the layout has an element for. Update lets the buttons ask their conditions
 * again, which read visited scenes, finished quests, cards, pets and the store. When the layout
 * changes, TakeOver copies what the previous bar showed, so that dots and markers carry on.
 */
#include "ui/hud/bar_button_control.h"

#include "economy/storages/player_inventory_service.h"
#include "engine/scene/world.h"
#include "foundation/config/configs.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/quests_names.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scene_names.h"
#include "foundation/util/string_extensions.h"
#include "hero/hero_service.h"
#include "online/store/iap_lot.h"
#include "online/store/iap_service.h"
#include "progression/cards/cards_service.h"
#include "progression/pets/pet_service.h"
#include "progression/quests/quests_service.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

using engine::ui::Element;

constexpr char Hills[] = "1.8";

bool IsDone(QuestsNames quest) {
    return QuestsService::Instance->QuestIsDone(quest);
}

bool HasSeenTown() {
    return MainHeroHasVisited(scenes::Town);
}

bool HasLearntToFight() {
    return HasSeenTown() || IsDone(QuestsNames::Q0killboars);
}

bool MayTeleport() {
    return MainHeroHasVisited(scenes::FirstBoss) || IsDone(QuestsNames::Q7craftcopperboots);
}

// One of the first three signs is enough. An unlocked pet counts only together with at least one
// completed quest.
bool HasACollection() {
    return MainHeroHasVisited(Hills) || CardsService::Instance->TotalCards() > 0 || IsDone(QuestsNames::Q12gotown) ||
           (PetService::Instance->HaveUnlockedPets() && !QuestsService::Instance->CompletedQuests().empty());
}

/// Of the timed bundles that are on sale, only those of the lowest priority have their button.
bool LeadsTheSale(const IAPLot& lot, const std::vector<IAPLot*>& timed) {
    const auto isOnSale = [](const IAPLot& bundle) { return IAPService::Instance->PackAvailable(bundle.productId); };
    // A lower number wins. With bundles of priority 1 and 2 both on sale, only the first passes;
    // once it goes off sale, the second does. Two bundles of equal priority do not exclude each
    // other, as the comparison is strict.
    return PlayerDataStorageService::Instance->CurrentHero().Progress.HasVisited(scenes::Town) && isOnSale(lot) &&
           std::ranges::none_of(
               timed, [&](const IAPLot* other) { return other->priority < lot.priority && isOnSale(*other); });
}

}  // namespace

BarButtonControl::BarButtonControl(Element& root, const BarWindows& windows)
    : _autoHelper{root.Require("AutoHelper")},
      _menuHelper{root.Require("MenuHelper")},
      _inventoryFull{root.Require("InventoryFull")},
      _dailyButton(*root.Require("DailyButton")),
      _patchNotesButton(*root.Require("PatchNotesButton")) {
    // Hides the element but leaves isShown true, which is how the marker remembers that it was
    // dismissed.
    _inventoryFull.element->OnClick(this, [this] { _inventoryFull.element->SetDisplay(false); });
    AddFixedButtons(root, windows);
    SetGemShopButtons(root, windows.gemShop.Get());
}

void BarButtonControl::AddFixedButtons(Element& root, const BarWindows& windows) {
    using enum BarButton;
    const auto opens = [&](BarButton button, const char* name, VisibilityCondition condition, const auto& window) {
        _buttons[button] = std::make_unique<WindowButton>(*root.Require(name), std::move(condition), window.Get());
    };
    // The lambda keeps a reference to the configuration, so the lookup is done once here while the
    // scene name is read at each call.
    const auto maySwitchHeroes = [&sceneLists = Config<ScenesWithoutSaveConfig>()] {
        return MainHeroHasVisited(scenes::FirstBoss) && !sceneLists.IsWithoutSave(engine::World::SceneName());
    };
    opens(Inventory, "Inventory", HasSeenTown, windows.inventory);
    opens(Talents, "Talents", HasLearntToFight, windows.talents);
    opens(Map, "Map", MayTeleport, windows.map);
    opens(GemShop, "Shop", HasSeenTown, windows.gemShop);
    opens(VazezOzu, "VazezOzu", HasACollection, windows.cards);
    opens(Alts, "Alts", maySwitchHeroes, windows.alts);
    _buttons[Menu] = std::make_unique<ButtonMenu>(*root.Require("Menu"), HasSeenTown, windows.menu.Get());
    _buttons[AutoFight] = std::make_unique<ButtonAutoFight>(*root.Require("AutoFight"), HasLearntToFight);
    _buttons[AutoSpells] = std::make_unique<ButtonAutoSpells>(*root.Require("AutoSpells"), HasLearntToFight);
}

void BarButtonControl::SetGemShopButtons(Element& root, UIControllerBase* gemShop) {
    std::vector<IAPLot*> timed = engine::Resources::LoadAll<IAPLot>("Bundles");
    // A priority of zero or less keeps a bundle out of the list, so it neither gets a button here
    // nor holds back another one.
    std::erase_if(timed, [](const IAPLot* lot) { return !lot->enabled || lot->priority <= 0; });
    for (const IAPLot* lot : timed) {
        // The product id doubles as the element's name; a layout without such an element simply
        // has no button for that bundle.
        Element* element = root.Q(lot->productId);
        if (!element) continue;
        // The condition outlives this method, so it captures its own copy of the list instead of a
        // reference to the local one.
        _bundleButtons.push_back(std::make_unique<ButtonGemshopTab>(
            *element, [lot, timed] { return LeadsTheSale(*lot, timed); }, gemShop, lot->productId,
            [lot] {
                return StringExtensions::ToProcessTimeString(IAPService::Instance->BundleTimeLeft(lot->productId));
            }));
    }
}

void BarButtonControl::Update() {
    for (const auto& [kind, button] : _buttons) button->Update();
    for (const auto& button : _bundleButtons) button->Update();
}

void BarButtonControl::SceneLoaded() {
    // Told afresh, so that a dismissed marker comes back and one that no longer holds goes.
    _inventoryFull.isShown = PlayerInventoryService::Instance->FreeSlots() <= 0;
    // Set directly, because Show would skip a value equal to the remembered one and a dismissed
    // marker would stay hidden.
    _inventoryFull.element->SetDisplay(_inventoryFull.isShown);
}

void BarButtonControl::TakeOver(const BarButtonControl& previous) {
    // Both bars must hold the same kinds of button, since at() throws for a missing one.
    // AddFixedButtons guarantees this by filling the same nine in each bar.
    for (const auto& [kind, button] : _buttons) button->ShowNotification(previous._buttons.at(kind)->IsNotified());
    // The two automatic modes are read from the hero's service. Window buttons need no such call,
    // as their constructor already asks whether the window is open.
    ActivateButton(BarButton::AutoFight, HeroService::Instance->IsAutoFighting);
    ActivateButton(BarButton::AutoSpells, HeroService::Instance->IsAutoSpells);
    _autoHelper.TakeOver(previous._autoHelper);
    _menuHelper.TakeOver(previous._menuHelper);
    _inventoryFull.TakeOver(previous._inventoryFull);
    _dailyButton.UpdateAvaiabling();
    _patchNotesButton.UpdateAvaiabling();
    // New buttons start blocked, so the conditions are asked at once instead of leaving them
    // blocked until the next update.
    Update();
}

void BarButtonControl::Marker::Show(bool show) {
    // After Show(true) and a dismissal, another Show(true) changes nothing; it takes Show(false)
    // and then Show(true) to bring the marker back.
    if (std::exchange(isShown, show) != show) element->SetDisplay(show);
}

// Copies the remembered value and the actual display separately, because they differ for a
// dismissed marker: true, yet hidden.
void BarButtonControl::Marker::TakeOver(const Marker& previous) {
    isShown = previous.isShown;
    element->SetDisplay(previous.element->IsDisplayed());
}

}  // namespace game
