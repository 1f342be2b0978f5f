#include <gtest/gtest.h>

#include "progression/quests/quest_config.h"
#include "story/bot/bot.h"
#include "story/bot/pointer.h"
#include "story/dice.h"
#include "ui/framework/rewards_ui.h"

namespace story {
namespace {

/// Does nothing that the game has not pointed at or spelled out on the screen.
class NewPlayer {
public:
    explicit NewPlayer(playtest::Driver& game) : _game(game), _hands(game) {}

    void FollowThrough(const game::QuestConfig& quest) {
        for (const double end = Now() + 600; !IsClaimed(quest);) {
            ASSERT_LT(Now(), end) << "Lost on " << quest.QuestName << "\n" << _game.Dump();
            _game.Wait(1);
            Glance();
        }
    }

private:
    bool Reads(const char* words) const { return _game.TextOf("ActiveQuest").find(words) != std::string::npos; }

    void Glance() {
        if (Reads("ick up")) _hands.PickUpLoot();
        if (_game.IsShown("RessurectButton")) return _hands.Recover();
        if (game::RewardsUI::Instance->IsActive()) return _hands.CloseAll();
        if (_game.IsShown("AutoHelper")) return _game.Tap("AutoFight");
        // That pointer explains the portal's count, and asks for no tap.
        if (_game.TextOf("Guidance/instructions") == "Kills to open" || TapPointer(_hands)) return;
        if (!IsWorldInView()) {
            _hands.CloseAll();
        } else if (Reads("Tap to claim")) {
            _game.Tap("ActiveQuest");
        } else if (Reads("defeat")) {
            _hands.SetAutoFight(true);
        }
    }

    playtest::Driver& _game;
    Hands _hands;
};

TEST(Lessons, CanBeFollowedByThePointerAlone) {
    // The pointer leaves these to the player, who has done the like before.
    const std::set<std::string> unguided{"Q13equippickaxe", "Q7craftcopperboots", "Q17reachcombatlevel"};
    playtest::Driver game(Dice());
    game.Start();
    NewPlayer player(game);
    for (const game::QuestConfig* quest : StoryQuests()) {
        if (quest->QuestName == "Q9leveluplibrarian") break;
        if (unguided.contains(quest->QuestName)) {
            Bot(game).PlayThrough(quest->QuestName);
        } else {
            ASSERT_NO_FATAL_FAILURE(player.FollowThrough(*quest));
        }
    }
}

}  // namespace
}  // namespace story
