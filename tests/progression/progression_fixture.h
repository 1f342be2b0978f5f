#pragma once

#include <gtest/gtest.h>

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/stats/stats_manager.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "foundation/save/player_data_storage_service.h"
#include "playtest/driver.h"
#include "progression/heroes/alternative_characters_service.h"
#include "support/sandbox.h"

namespace game {

/// The real game, with short ways to its save and its content.
class ProgressionTest : public testing::Test, public engine::Object {
protected:
    using Assets = std::vector<std::pair<std::string, std::string>>;

    /// Starts a new game. `assets` are JSON texts by path, which add to or replace the content.
    void Boot(Assets assets = {}) {
        playtest::Options options;
        options.beforeInstall = [assets] {
            for (const auto& [path, json] : assets) engine::Resources::Instance->Define(path, json);
        };
        game.emplace(options);
        game->Start();
    }
    /// Nothing is saved before the town.
    void BootInTown(Assets assets = {}) {
        Boot(std::move(assets));
        game->GoTo("1.0");
    }
    void Restart(engine::TimeSpan away = {}) {
        game->Relaunch(away);
        game->Start();
    }
    /// Creates the hero if need be.
    void SwitchToHero(int slot) {
        if (!Save().Heroes.HasHero(slot)) Save().Heroes.CreateNewHero("Second");
        AlternativeCharactersService::Instance->TryChangeHeroTo(slot);
        game->Wait(3);
    }

    template <class T>
    static T& Asset(const std::string& path) {
        return engine::Resources::Require<T>(path);
    }
    static PlayerDataModel& Save() { return PlayerDataStorageService::Instance->Model(); }
    static HeroModel& Hero() { return Save().Heroes.CurrentHero(); }
    static float Amount(CurrencyType type) { return CurrencyService::Instance->Get(type); }
    static void Give(const std::string& path, float amount = 1) {
        ASSERT_TRUE(Trader::Add(Grant{{&Asset<TradableBase>(path), amount}}, false));
    }
    static int Held(const std::string& path) { return PlayerInventoryService::Instance->Count(&Asset<Item>(path)); }

    std::optional<playtest::Driver> game;
};

}  // namespace game
