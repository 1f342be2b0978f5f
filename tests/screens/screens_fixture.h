#pragma once

#include "economy/items/item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/assets/resources.h"
#include "ui/game_fixture.h"

namespace game {

/// The whole game with the hero in town, its pop-ups closed and its inventory empty.
class ScreensFixture : public UiFixture {
protected:
    ScreensFixture() {
        game.GoTo("1.0");
        Inventory().Clear();
    }

    static PlayerInventoryService& Inventory() { return *PlayerInventoryService::Instance; }
    static Item* ItemNamed(const std::string& name) { return &engine::Resources::Require<Item>("Items/" + name); }
    static std::shared_ptr<ItemDetail> Give(const std::string& name, int amount = 1) {
        const auto stack = std::make_shared<ItemDetail>(ItemNamed(name), amount);
        Inventory().ForceAdd(stack);
        return stack;
    }
    static int Held(const std::string& name) { return Inventory().Count(ItemNamed(name)); }
    static float Gold() { return CurrencyService::Instance->Get(CurrencyType::Gold); }
    static void Train(SkillName skill, int level) {
        PlayerSkillsService& skills = *PlayerSkillsService::Instance;
        while (skills.GetLevelBySkillName(skill) < level) skills.AddExpByName(skill, 5);
    }

    /// Walks to a character and waits for its window.
    void TalkTo(const std::string& character, const std::string& window) {
        game.Reach(character);
        game.UntilShown(window);
        game.Step();
    }
    /// Saves a picture in the folder $HEARTHWARD_SHOTS, if that is set.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("HEARTHWARD_SHOTS")) game.Shot(std::string(folder) + "/" + name + ".png");
    }
};

}  // namespace game
