#pragma once

#include <optional>
#include <string>

#include "foundation/enums.h"
#include "foundation/state/state.h"

// The kinds of game state. Each window pushes its kind while it is open, which tells a lesson what the player sees.
// An item's guid is empty when no item is selected, or when the window does not exist.

namespace game {

/// What all kinds share: they run the strategy that a lesson hands them.
class TutorialState : public IState {
public:
    void Handle(ITutorialStrategy& strategy) override;
};

/// The bottom of the stack: the player is looking at the world.
class NoWindowsOpenState : public TutorialState {
public:
    /// The name of the guidance receiver on the hero's target.
    std::optional<std::string> TargetFairyName() const;
    bool IsAutoFighting() const;
};

class UIWindowOpenState : public TutorialState {};

/// The inventory window, on any page but the shop and the stash.
class InventoryOpenState : public UIWindowOpenState {
public:
    bool UsableItemSelected() const;
    std::optional<EquipmentType> SelectedItemType() const;
    bool SelectedItemEquipped() const;
    std::string ItemGuid() const;
};

/// The inventory window on its shop or stash page.
class ShopOpenState : public TutorialState {
public:
    std::string SelectedItem() const;
};

class CraftingOpenState : public TutorialState {
public:
    /// What the selected recipe makes.
    std::string SelectedItem() const;
};

/// The smeltery window. It tells only of the copper bars that its lesson is about.
class ForgeOpenState : public TutorialState {
public:
    /// The finished bars that wait to be taken.
    int CopperDone() const;
    bool Smelting() const;
};

class TalentsOpenState : public UIWindowOpenState {};
class MapOpenState : public UIWindowOpenState {};
class SceneTransitionState : public UIWindowOpenState {};
class PopupState : public TutorialState {};
class BlockingPopupState : public TutorialState {};

}  // namespace game
