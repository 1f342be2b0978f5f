#pragma once

#include "economy/items/item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/assets/resources.h"
#include "ui/ui_fixture.h"

namespace game {

/// The whole game with the hero in town, its pop-ups closed and its inventory empty.
class ScreensFixture : public UiFixture {
protected:
    ScreensFixture() {
        game.GoTo("1.0");
        Inventory().Clear();
    }

    static float Gold() { return Amount(CurrencyType::Gold); }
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
    void Picture(const std::string& name) { SavePicture(game, name); }
};

}  // namespace game
