#pragma once

#include <gtest/gtest.h>

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/stats/stats_manager.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/trader.h"
#include "engine/scene/world.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/quests/quest_config.h"
#include "support/game_test.h"
#include "support/sandbox.h"

namespace game {

/// The real game, with short ways to its save and its content.
class ProgressionTest : public GameTest, public engine::Object {
protected:
    /// Creates the hero if need be.
    void SwitchToHero(int slot) {
        if (!Save().Heroes.HasHero(slot)) Save().Heroes.CreateNewHero("Second");
        AlternativeCharactersService::Instance->TryChangeHeroTo(slot);
        game->Wait(3);
    }

    static HeroModel& Hero() { return Save().Heroes.CurrentHero(); }
    /// Marks the story done up to and with the quest, as a hero who played that far has it, and holds none.
    static void CompleteTheStoryThrough(const std::string& questPath) {
        const QuestConfig* last = &Asset<QuestConfig>(questPath);
        std::vector<std::string>& completed = Hero().Progress.completedQuests;
        completed.clear();
        Hero().Progress.activeQuests.Clear();
        for (const QuestConfig* quest = &Asset<QuestConfig>("Configs/Quests/Q0killboars"); quest;
             quest = quest == last ? nullptr : quest->nextQuest)
            completed.push_back(quest->Guid);
    }
    static void Award(const std::string& path, float amount = 1) {
        ASSERT_TRUE(Trader::Add(Grant{{&Asset<TradableBase>(path), amount}}, false));
    }
};

}  // namespace game
