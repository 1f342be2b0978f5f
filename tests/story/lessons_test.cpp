#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "hero/movement/target_control_service.h"
#include "progression/quests/quest_config.h"
#include "story/bot/bot.h"
#include "story/bot/pointer.h"
#include "story/dice.h"
#include "ui/framework/rewards_ui.h"

namespace story {
namespace {

/// Does nothing that the game has not pointed at or spelled out on the screen, and taps the hand itself, as a newcomer
/// does.
class NewPlayer {
public:
    explicit NewPlayer(playtest::Driver& game) : _game(game), _hands(game) {}

    void FollowThrough(const game::QuestConfig& quest) {
        FollowUntil(quest, [&] { return IsClaimed(quest); });
    }
    void FollowUntil(const game::QuestConfig& quest, const std::function<bool()>& arrived) {
        for (const double end = Now() + 600; !arrived();) {
            ASSERT_LT(Now(), end) << "Lost on " << quest.QuestName << "\n" << _game.Dump();
            _game.Wait(1);
            Glance();
        }
    }

    story::Hands& Hands() { return _hands; }

private:
    bool Reads(const char* words) const { return _game.TextOf("ActiveQuest").find(words) != std::string::npos; }

    void Glance() {
        if (Reads("ick up")) _hands.PickUpLoot();
        if (_game.IsShown("RessurectButton")) return _hands.Recover();
        if (game::RewardsUI::Instance->IsActive()) return _hands.CloseAll();
        if (_game.IsShown("AutoHelper")) return _game.Tap("AutoFight");
        // That pointer explains the portal's count, and asks for no tap.
        if (_game.TextOf("Guidance/instructions") == "Kills to open" || TapHand(_hands)) return;
        if (!IsWorldInView()) {
            _hands.CloseAll();
        } else if (Reads("Tap to claim")) {
            _game.Tap("ActiveQuest");
        } else if (Reads("efeat")) {
            _hands.SetAutoFight(true);
        }
    }

    playtest::Driver& _game;
    story::Hands _hands;
};

TEST(Lessons, CanBeFollowedByThePointerAlone) {
    // The pointer leaves these to the player, who has done the like before.
    const std::set<std::string> unguided{"Q13equippickaxe", "Q7craftcopperboots", "Q17reachcombatlevel",
                                         "Q10usetimeskip", "Q21buynecklace"};
    // These point the way there, and leave the rest to the player: the librarian's shop, and the bog, whose boglings
    // the player fights for the Chomper's portal as for every portal before.
    const std::map<std::string, std::function<bool()>> guidedThere{
        {"Q9leveluplibrarian",
         [] {
             return game::TargetControlService::Instance->GetTargetFairyName() == std::optional<std::string>("RiVavor");
         }},
        {"Q11killboss", [] { return engine::World::SceneName() == "1.6"; }}};
    playtest::Driver game(Dice());
    game.Start();
    NewPlayer player(game);
    for (const game::QuestConfig* quest : StoryQuests()) {
        if (unguided.contains(quest->QuestName)) {
            Bot(game).PlayThrough(quest->QuestName);
            continue;
        }
        if (const auto there = guidedThere.find(quest->QuestName); there != guidedThere.end()) {
            // Its pointer starts where the cellar is, which the map has taught the way to.
            if (quest->QuestName == "Q11killboss") Field(player.Hands(), Atlas()).GoTo("1.5");
            ASSERT_NO_FATAL_FAILURE(player.FollowUntil(*quest, there->second));
            Bot(game).PlayThrough(quest->QuestName);
        } else {
            ASSERT_NO_FATAL_FAILURE(player.FollowThrough(*quest));
        }
        // No pointer comes after the first boss.
        if (quest->QuestName == "Q11killboss") break;
    }
}

}  // namespace
}  // namespace story
