/*
 * Common ground for the economy tests: helpers that act on the running game through its service
 * singletons, so a game must have been booted before they are called.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "economy/currencies/currency_service.h"
#include "economy/items/usable_item.h"
#include "economy/stats/stats_manager.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "progression/heroes/alternative_characters_service.h"
#include "support/game_test.h"
#include "support/sandbox.h"

namespace game {

/// A new game with the hero standing in town, and short ways to its possessions.
class EconomyTest : public GameTest {
protected:
    using Stack = std::shared_ptr<ItemDetail>;

    /// Creates the hero when there is none in that slot.
    void SwitchHero(int slot) {
        AlternativeCharactersService& heroes = *AlternativeCharactersService::Instance;
        if (!Save().Heroes.HasHero(slot)) Save().Heroes.CreateNewHero("Second");
        if (Save().Heroes.LastSelectedHero != slot) heroes.ChangeHeroTo(slot);
        game->Wait(3);
    }

    static PlayerEquipmentService& Equipment() { return *PlayerEquipmentService::Instance; }
    static CurrencyService& Currencies() { return *CurrencyService::Instance; }

    // The item is looked up by its pointer, so the stack just given is worn even if the hero holds
    // another of its kind. A failed assertion ends this helper, not the calling test.
    static void Wear(const std::string& item) {
        ASSERT_TRUE(Equipment().WearFromInventory(Inventory().IndexOf(Give(item).get())));
    }
    static void Use(const std::string& item) {
        Give(item);
        ASSERT_TRUE(ItemNamed<UsableItem>(item)->CanUse()) << item;
        ItemNamed<UsableItem>(item)->Use();
    }
    // Ends only because further sticks go on taking up slots; an item that piled onto one stack
    // would loop forever.
    static void FillInventory() {
        while (Inventory().FreeSlots() > 0) Give("SharpStick");
    }
};

}  // namespace game
