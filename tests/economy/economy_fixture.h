#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "economy/currencies/currency_service.h"
#include "economy/items/usable_item.h"
#include "economy/stats/stats_manager.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/assets/resources.h"
#include "foundation/save/player_data_storage_service.h"
#include "playtest/driver.h"
#include "progression/heroes/alternative_characters_service.h"

namespace game {

/// A new game with the hero standing in town, and short ways to its possessions.
class EconomyTest : public testing::Test {
protected:
    using Stack = std::shared_ptr<ItemDetail>;

    /// `assets` are JSON texts by path, which add to or replace the content.
    void Boot(std::vector<std::pair<std::string, std::string>> assets = {}) {
        playtest::Options options;
        options.beforeInstall = [assets] {
            for (const auto& [path, json] : assets) engine::Resources::Instance->Define(path, json);
        };
        game.emplace(options);
        game->Start();
        game->GoTo("1.0");
    }
    /// Every pointer into the game is stale afterwards.
    void Restart(engine::TimeSpan away = {}) {
        game->Relaunch(away);
        game->Start();
    }
    /// Creates the hero when there is none in that slot.
    void SwitchHero(int slot) {
        AlternativeCharactersService& heroes = *AlternativeCharactersService::Instance;
        if (!Model().Heroes.HasHero(slot)) Model().Heroes.CreateNewHero("Second");
        if (Model().Heroes.LastSelectedHero != slot) heroes.ChangeHeroTo(slot);
        game->Wait(3);
    }

    template <class T>
    static T& Asset(const std::string& path) {
        return engine::Resources::Require<T>(path);
    }
    template <class T = Item>
    static T* ItemNamed(const std::string& name) {
        return &Asset<T>("Items/" + name);
    }

    static PlayerDataModel& Model() { return PlayerDataStorageService::Instance->Model(); }
    static PlayerInventoryService& Inventory() { return *PlayerInventoryService::Instance; }
    static PlayerEquipmentService& Equipment() { return *PlayerEquipmentService::Instance; }
    static CurrencyService& Currencies() { return *CurrencyService::Instance; }

    static Stack Give(const std::string& item, int amount = 1) {
        auto stack = std::make_shared<ItemDetail>(ItemNamed(item), amount);
        Inventory().ForceAdd(stack);
        return stack;
    }
    static void Wear(const std::string& item) {
        ASSERT_TRUE(Equipment().WearFromInventory(Inventory().IndexOf(Give(item).get())));
    }
    static void Use(const std::string& item) {
        Give(item);
        ASSERT_TRUE(ItemNamed<UsableItem>(item)->CanUse()) << item;
        ItemNamed<UsableItem>(item)->Use();
    }
    static int Held(const std::string& item) { return Inventory().Count(ItemNamed(item)); }
    static void FillInventory() {
        while (Inventory().FreeSlots() > 0) Give("SharpStick");
    }

    std::optional<playtest::Driver> game;
};

}  // namespace game
