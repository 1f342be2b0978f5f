/*
 * Connects townspeople to the windows they open, where those screens exist, and handles two that
 * act on their own. The smithing table polls the smeltery's queue in every update and switches its
 * objects to match, while the healer goes straight to the hero service.
 */
#include "world/characters/townsfolk.h"

#include "economy/production/production_service.h"
#include "economy/production/smeltery_service.h"
#include "hero/hero_service.h"
#include "ports/inventory_screen.h"
#include "ports/tower_screen.h"

namespace game {

namespace {

bool IsSmelting() {
    const auto* queues = ProductionService::Instance->GetQueue(*SmelteryService::Instance);
    // No queue at all counts as idle, just like a queue with nothing active.
    return queues && queues->ActiveQueues() > 0;
}

}  // namespace

void TowerNpcController::Start() {
    if (ITowerScreen::Instance) controller = &ITowerScreen::Instance->Window();
}

void StashController::Awake() {
    if (IInventoryScreen::Instance) controller = &IInventoryScreen::Instance->Window();
}

void StashController::Interact() {
    NpcController::Interact();
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->ShowModal("Stash");
}

void SmithingTableNpcController::Describe(engine::Fields& fields) {
    NpcController::Describe(fields);
    fields("objectsToEnable", objectsToEnable);
}

void SmithingTableNpcController::Start() {
    // Applied without comparing, so the objects match the queue from the start, whatever state
    // they were in; Update afterwards acts on changes alone.
    ShowActive(IsSmelting());
}

void SmithingTableNpcController::Update() {
    NpcController::Update();
    if (IsSmelting() != _active) ShowActive(!_active);
}

void SmithingTableNpcController::ShowActive(bool active) {
    _active = active;
    for (const auto& object : objectsToEnable) object->SetActive(active);
}

void HealerController::Interact() {
    HeroService::Instance->HealToFull();
}

}  // namespace game
