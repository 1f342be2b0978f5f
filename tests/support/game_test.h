#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/assets/resources.h"
#include "foundation/save/player_data_model.h"
#include "foundation/save/player_data_storage_service.h"
#include "playtest/driver.h"

namespace game {

/// Short ways to the save, the content and the possessions of the game that is running.
class GameShortcuts {
protected:
    template <class T>
    static T& Asset(const std::string& path) {
        return engine::Resources::Require<T>(path);
    }
    template <class T = Item>
    static T* ItemNamed(const std::string& name) {
        return &Asset<T>("Items/" + name);
    }

    static PlayerDataModel& Save() { return PlayerDataStorageService::Instance->Model(); }
    static PlayerInventoryService& Inventory() { return *PlayerInventoryService::Instance; }
    static float Amount(CurrencyType type) { return CurrencyService::Instance->Get(type); }
    static int Held(const std::string& item) { return Inventory().Count(ItemNamed(item)); }
    static std::shared_ptr<ItemDetail> Give(const std::string& item, int amount = 1) {
        auto stack = std::make_shared<ItemDetail>(ItemNamed(item), amount);
        Inventory().ForceAdd(stack);
        return stack;
    }

    /// Saves a picture in the folder `$HEARTHWARD_SHOTS`, if that is set.
    static void SavePicture(playtest::Driver& game, const std::string& name) {
        if (const char* folder = std::getenv("HEARTHWARD_SHOTS")) game.Shot(std::string(folder) + "/" + name + ".png");
    }
};

/// The whole real game, launched when the test says so.
class GameTest : public testing::Test, protected GameShortcuts {
protected:
    /// JSON texts by path, which add to or replace the content.
    using Assets = std::vector<std::pair<std::string, std::string>>;

    /// Starts a new game.
    void Boot(Assets assets = {}) {
        playtest::Options options;
        options.screenSize = screenSize;
        options.beforeInstall = [assets] {
            for (const auto& [path, json] : assets) engine::Resources::Instance->Define(path, json);
        };
        game.emplace(options);
        game->Start();
    }
    void BootIn(const std::string& scene, Assets assets = {}) {
        Boot(std::move(assets));
        game->GoTo(scene);
    }
    /// Nothing is saved before the first visit to town.
    void BootInTown(Assets assets = {}) { BootIn("1.0", std::move(assets)); }

    /// Every pointer into the game is stale afterwards.
    void Restart(engine::TimeSpan away = {}) {
        game->Relaunch(away);
        game->Start();
    }

    std::optional<playtest::Driver> game;
    /// For the next boot.
    engine::Vec2 screenSize{1280, 720};
};

}  // namespace game
