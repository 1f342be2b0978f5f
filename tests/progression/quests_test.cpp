/*
 * Drives the story chain, the daily quests and the login rewards through their services, and
 * checks progress, rewards and the times at which they start over. Quest configurations are shared
 * assets, while progress and completion belong to the current hero, so the same Quest() gives
 * other values after a change of hero. The scripts react as the game steps, so a test that changes
 * the bag or the save calls Tick before it looks at the outcome.
 */
#include <set>

#include "foundation/config/database_registry.h"
#include "foundation/game_service.h"
#include "foundation/signals.h"
#include "progression/achievements/event_manager.h"
#include "progression/heroes/daily_rewards_service.h"
#include "progression/progression_fixture.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/extensions.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"
#include "progression/quests/quests_service.h"

namespace game {

namespace {

using enum QuestsNames;
using engine::TimeSpan;

class Quests : public ProgressionTest {
protected:
    static QuestsService& Story() { return *QuestsService::Instance; }
    static DailyQuestsService& Daily() { return *DailyQuestsService::Instance; }
    // Hands out the shared asset itself, not a copy, so setting a field on it changes what the
    // services see.
    static QuestConfig& Quest(QuestsNames name) {
        return Asset<QuestConfig>("Configs/Quests/" + engine::EnumName(name));
    }
    static std::vector<QuestConfig*> Only(QuestsNames name) { return {&Quest(name)}; }
    /// Makes it the hero's only quest.
    /// Completes the quests before it in the story, as a hero who reached it has them, and hands it out.
    static void JumpTo(QuestsNames name) {
        Hero().Progress.activeQuests.Clear();
        std::vector<std::string>& completed = Hero().Progress.completedQuests;
        // Follows the chain up to the wanted quest, leaving that one out. A name outside the chain
        // would mark the whole story completed.
        for (const QuestConfig* quest = &Quest(Q0killboars); quest && quest->Name() != name; quest = quest->nextQuest) {
            // The hero may have completed some of these already, and a quest is to be listed once.
            if (std::ranges::find(completed, quest->Guid) == completed.end()) completed.push_back(quest->Guid);
        }
        Story().AddQuest(name);
    }
    void Tick() { game->Step(10); }
};

TEST(QuestNames, PascalForm) {
    // An underscore is removed without starting a new word, so "warrior" keeps its small letter,
    // while a space does start one.
    EXPECT_EQ(Extensions::ToPascal("class_1_warrior"), "Class1warrior");
    EXPECT_EQ(Extensions::ToPascal("  two  words é"), "TwoWords");
}

TEST_F(Quests, TheChainAndTheDailyListUseEveryScriptOnce) {
    Boot();
    // A multiset keeps repeats, so a script used twice fails the comparison just as an unused one
    // does.
    std::multiset<QuestsNames> used;
    // The limit of 100 ends the walk if the chain ever loops back on itself.
    for (const QuestConfig* quest = &Quest(Q0killboars); quest && used.size() < 100; quest = quest->nextQuest) {
        used.insert(quest->Name().value());
    }
    for (const QuestConfig* quest : Daily().ActiveQuests()) used.insert(quest->Name().value());
    const auto all = engine::EnumValues<QuestsNames>();
    EXPECT_EQ(used, std::multiset(all.begin(), all.end()));
}

TEST_F(Quests, EveryScriptRunsAndEveryRewardIsGranted) {
    BootInTown();
    for (const QuestConfig* quest = &Quest(Q0killboars); quest; quest = quest->nextQuest) {
        ASSERT_EQ(Story().ActiveQuests(), Only(*quest->Name()));
        Tick();
        // Rewards of earlier quests would fill the bag and make CanAdd fail for want of room.
        PlayerInventoryService::Instance->Clear();
        EXPECT_TRUE(Trader::CanAdd(quest->Rewards())) << quest->QuestName;
        // Removing with true grants the reward and hands out the next quest, which the check at
        // the top of the loop expects to find alone.
        Story().RemoveQuest(*quest->Name(), true);
    }
    EXPECT_TRUE(Story().ActiveQuests().empty());
}

TEST_F(Quests, ProgressPassesTheGoalSurvivesARestartAndIsClaimedOnce) {
    BootInTown();
    const int goal = Quest(Q0killboars).goal;
    // Two past the goal, and the surplus is kept instead of being cut to the goal.
    Story().UpdateQuestProgress(Q0killboars, goal + 2);
    Restart();
    EXPECT_EQ(Quest(Q0killboars).ProgressValue(), goal + 2);

    Story().RemoveQuest(Q0killboars, true);
    const float gold = Amount(CurrencyType::Gold);
    EXPECT_GT(gold, 0);
    // A finished quest is not given out again, so the second removal adds no gold and the next
    // quest stays the active one.
    Story().AddQuest(Q0killboars);
    Story().RemoveQuest(Q0killboars, true);
    EXPECT_EQ(Amount(CurrencyType::Gold), gold);
    EXPECT_TRUE(Story().QuestIsDone(Q0killboars));
    EXPECT_EQ(Story().ActiveQuests(), Only(Q1killboars));
}

TEST_F(Quests, ARetiredQuestIsReplacedAndALengthenedChainIsPickedUp) {
    Boot();
    Quest(Q0killboars).inactive = true;
    Tick();
    EXPECT_EQ(Story().ActiveQuests(), Only(Q1killboars));
    // A retired quest is passed over without counting as completed.
    EXPECT_TRUE(Story().CompletedQuests().empty());

    Hero().Progress.activeQuests.Clear();
    // The unknown id is ignored. The chain goes on from the completed quest that is known, even
    // though the one before it isn't listed.
    Hero().Progress.completedQuests = {"no-such-quest", Quest(Q1killboars).Guid};
    Tick();
    EXPECT_EQ(Story().ActiveQuests(), Only(Q2reachtown));
}

TEST_F(Quests, AMeasuredQuestStaysCompleteWhenItsMeasureFalls) {
    Boot();
    JumpTo(Q11craftchestarmor);
    Award("Items/BasicVest");
    // The script has to see the vest before the bag is emptied, or the quest would never have been
    // complete.
    Tick();
    PlayerInventoryService::Instance->Clear();
    Tick();
    EXPECT_TRUE(Quest(Q11craftchestarmor).IsCompleted());
}

TEST_F(Quests, TheLootHintOutlivesAChangeOfScene) {
    Boot();
    JumpTo(Q4lootfromslime);
    game->GoTo("1.3");
    Tick();
    EXPECT_TRUE(engine::World::FindByName("HowToLoot"));
    game->GoTo("1.0");
    // Leaves and re-enters while the hint is up. The quest must still find the hint and remove it
    // once the two gels are in the bag.
    game->GoTo("1.3");
    Award("Items/SlimeGel", 2);
    Tick();
    EXPECT_FALSE(engine::World::FindByName("HowToLoot"));
}

TEST_F(Quests, EachHeroHasAStoryOfItsOwn) {
    BootInTown();
    Story().UpdateQuestProgress(Q0killboars, 2);
    SwitchToHero(1);
    EXPECT_EQ(Story().ActiveQuests(), Only(Q0killboars));
    // Progress is read through the same asset for both heroes, so this 0 shows that it comes from
    // the current hero's save.
    EXPECT_EQ(Quest(Q0killboars).ProgressValue(), 0);
    SwitchToHero(0);
    EXPECT_EQ(Quest(Q0killboars).ProgressValue(), 2);
}

TEST_F(Quests, ActivityIsCappedAndEarnedChaptersAreGrantedTogetherOnce) {
    const std::string gems = R"({"rewards": [{"acquiarable": "Currencies/Gem", "amount": 3}]})";
    Boot({{"Configs/DailyQuestsRewardConfig",
           R"({"type": "DailyQuestsRewardConfig", "rewards": [)" + gems + "," + gems + "," + gems + "]}"}});
    float counted = 0;
    EventManager::OnCustomAchievementCounterIncrease.Subscribe(this,
                                                               [&](const std::string&, float by) { counted += by; });
    const float before = Amount(CurrencyType::Gem);
    // Pairs of activity added and gems gained in total, at 3 gems a chapter. 99 earns nothing, 250
    // earns two chapters in one claim, adding 0 grants nothing again, and 900 more stops at the
    // cap of 500 and earns the third.
    for (const auto& [added, gemsGained] : {std::pair(99, 0), {151, 6}, {0, 6}, {900, 9}}) {
        Daily().AddActivity(added);
        Daily().ClaimRewards();
        EXPECT_EQ(Amount(CurrencyType::Gem) - before, gemsGained);
    }
    EXPECT_EQ(Daily().ThisDayActivity(), 500);
    // The counter hears of activity that was credited, not asked for: 99 + 151 + 250 = 500.
    EXPECT_EQ(counted, 500);
}

TEST_F(Quests, ADailyFollowUpKeepsItsProgressAndAnotherCountsItsOwn) {
    BootInTown({{"Configs/ListDailyQuestsConfig", R"({"type": "ListDailyQuestsConfig",
                  "dailyQuests": ["Configs/Quests/D0killanymob", "Configs/Quests/D2login"]})"}});
    // Links a quest that isn't on the daily list behind one that is, so removing the login quest
    // hands it out.
    Quest(D2login).nextQuest = &Quest(D1minecopper);
    Daily().RemoveQuest(D2login, true);
    // Two active quests get different counts, so that mixed-up progress would show after the
    // restart.
    Daily().UpdateQuestProgress(D1minecopper, 7);
    Daily().UpdateQuestProgress(D0killanymob, 2);
    Restart();
    EXPECT_EQ(Quest(D1minecopper).ProgressValue(), 7);
    EXPECT_EQ(Quest(D0killanymob).ProgressValue(), 2);
    EXPECT_TRUE(Quest(D2login).IsDailyFinished());
}

TEST_F(Quests, DailyQuestsAndLoginRewardsRollOverAtSeven) {
    BootInTown();  // At noon.
    Daily().RemoveQuest(D2login, true);
    Daily().UpdateQuestProgress(D0killanymob, 5);
    DailyRewardsService::Instance->Claim();
    // From noon this leads to 06:54 the next day. Midnight has passed but seven has not, so the
    // second claim is ignored and the activity stays.
    Restart(TimeSpan::FromHours(18.9));
    DailyRewardsService::Instance->Claim();
    EXPECT_EQ(DailyRewardsService::Instance->DurationDays(), 6);
    EXPECT_EQ(Daily().ThisDayActivity(), Quest(D2login).DailyActivity);

    // Six minutes of play reach seven o'clock. The change happens while the game runs, without a
    // restart, and opens the next claim.
    game->Wait(360);
    EXPECT_EQ(Daily().ThisDayActivity(), 0);
    EXPECT_EQ(Quest(D0killanymob).ProgressValue(), 0);
    EXPECT_FALSE(Quest(D2login).IsDailyFinished());
    DailyRewardsService::Instance->Claim();
    EXPECT_EQ(DailyRewardsService::Instance->DurationDays(), 5);
}

TEST_F(Quests, LoginRewardsNeedADayThatHasALot) {
    Boot();
    // Day counts at and beyond the ends of the reward list. The claim must be refused without
    // marking the day as claimed.
    for (const int daysLeft : {-1, 0, 8}) {
        Save().Flags.rewards7duration = daysLeft;
        DailyRewardsService::Instance->Claim();
        EXPECT_FALSE(DailyRewardsService::Instance->ClaimedToday()) << daysLeft;
    }
}

}  // namespace

}  // namespace game
