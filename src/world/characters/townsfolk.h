#pragma once

#include <vector>

#include "world/characters/npc_controller.h"

namespace game {

/// The tower's keeper.
class TowerNpcController : public OpenableNpcContoller {
    void Start() override;
};

/// The librarian, who keeps the discount shop.
class RiVavorNpcController : public OpenableNpcContoller {};

/// The keeper of a seasonal event's shop.
class EventShopNpcController : public OpenableNpcContoller {};

/// The keeper of the way into the Easter level.
class EasterPortalNpcController : public OpenableNpcContoller {};

/// Opens the inventory window on its stash page.
class StashController : public NpcController {
public:
    void Interact() override;

private:
    void Awake() override;
};

/// Opens the smeltery, and shows its fire while something is being smelted.
class SmithingTableNpcController : public NpcController {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<engine::GameObject>> objectsToEnable;

private:
    void Start() override;
    void Update() override;
    void ShowActive(bool active);

    bool _active = false;
};

/// Heals the hero on arrival in the scene, and whenever asked.
class HealerController : public engine::Component, public IInteractable {
public:
    void Interact() override;
    void StopInteraction() override { InteractionComplete.Raise(); }

private:
    void Start() override { Interact(); }
};

}  // namespace game
