/*
 * Tests how experience turns into levels, points and attack, and how gathering earns it. The first
 * tests replace the level curve with short ones, so that level and remainder can be added up by
 * hand. The last one lets the hero really work at a tree and a rock, and compares the yield with
 * the hourly rate the game itself promises.
 */
#include "economy/economy_fixture.h"
#include "economy/gathering/gathering_service.h"
#include "economy/loot/loot_item.h"
#include "economy/loot/loot_manager.h"
#include "economy/skills/player_skills_service.h"
#include "economy/trading/trader.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/gathering_config.h"
#include "progression/offline/offline_progress_service.h"

namespace game {
namespace {

// Get returns a reference to the selected hero's skill, so the tests ask for it again after a
// switch or a restart.
class Skills : public EconomyTest {
protected:
    static Skill& Get(SkillName name) { return PlayerSkillsService::Instance->GetSkillByName(name); }
    static void Gain(SkillName name, float amount) { PlayerSkillsService::Instance->AddExpByName(name, amount); }
};

TEST_F(Skills, OneGainClimbsSeveralLevelsAndStopsWhereTheCurveEnds) {
    BootInTown({{"Config/CharacterLevel",
                 R"({"type": "GrowthRate", "growthType": "Custom", "customValues": [10, 20, 30, 40]})"}});
    engine::Object listener;
    std::vector<int> announced;
    EventManager::OnSkillLeveled.Subscribe(&listener, [&](SkillName, int level) { announced.push_back(level); });
    // The steps cost 10, 20 and 30, so 60 lifts the skill from level 1 to 4 with nothing left
    // over.
    Gain(SkillName::Combat, 60);
    // One event for each level gained, but sent after the climb is over, so all three carry the
    // final level.
    EXPECT_THAT(announced, testing::ElementsAre(4, 4, 4));
    EXPECT_EQ(Get(SkillName::Combat).currentXp, 0);
    EXPECT_EQ(Currencies().Get(CurrencyType::TalentPoint), 3);

    // The curve has four steps, which makes 5 the highest level however much is gained.
    Gain(SkillName::Combat, 1000);
    EXPECT_EQ(Get(SkillName::Combat).currentLevel, 5);
}

TEST_F(Skills, PointsEndAtTheLimitAndAreSetRightAtLoad) {
    // A level costs one point of experience here, so a gain of 200 leads from level 1 to 201.
    BootInTown({{"Config/CharacterLevel", R"({"type": "GrowthRate", "linearIntercept": 1})"}});
    Gain(SkillName::Mining, 200);
    EXPECT_EQ(Currencies().Get(CurrencyType::MiningPoint), 161);
    // Spoils the balance on purpose: loading must bring it back to the 161 that the level is
    // worth.
    Currencies().Add(CurrencyType::MiningPoint, 50);
    Restart();
    EXPECT_EQ(Get(SkillName::Mining).currentLevel, 201);
    EXPECT_EQ(Currencies().Get(CurrencyType::MiningPoint), 161);
}

TEST_F(Skills, UnsavedLevelsSurviveAHeroSwitchAndTheirAttackARestart) {
    BootInTown({{"Talents/Gemshop_Gold", R"({"type": "EnhancementConfig", "enhancementType": "Gemshop", "maxLevel": 1,
        "enchancementName": "Gemshop_Gold", "displayedName": "Strong Arms", "sprite": "Art/Talents/Gold",
        "stats": [{"stat": "MiningAtk", "baseValue": 3}]})"}});
    // Read before the talent and the level are gained, so it serves as the base for the last
    // check.
    const float attack = StatsManager::GetValue(Stat::PAtk);
    Trader::Add(Grant{{&Asset<TradableBase>("Talents/Gemshop_Gold"), 1}}, false);
    // One point more than the level needs, so both the new level and the remainder of 1 have to
    // survive the switch.
    Gain(SkillName::Mining, Get(SkillName::Mining).GetNextLevelExperience() + 1);
    SwitchHero(1);
    EXPECT_EQ(Get(SkillName::Mining).currentLevel, 1);
    SwitchHero(0);
    EXPECT_EQ(Get(SkillName::Mining).currentXp, 1);
    Restart();
    // The talent gives 3 attack for each mining level, and the skill is at level 2.
    EXPECT_EQ(StatsManager::GetValue(Stat::PAtk), attack + 2 * 3);
}

TEST_F(Skills, TheHeroChopsAndMinesOnceHoldingTheTool) {
    BootInTown();
    struct Job {
        std::string scene, node, tool, yield;
        SkillName skill;
    };
    for (const Job& job : {Job{"1.3", "AshTree", "StarterAxe", "AshLog", SkillName::Woodcutting},
                           Job{"1.4", "Copper", "StarterPickaxe", "CopperOre", SkillName::Mining}}) {
        SCOPED_TRACE(job.node);
        game->GoTo(job.scene);
        // Held by reference and read again later, so it shows the work as it goes on.
        const OfflineData& offline = OfflineProgressService::Instance->Data();
        game->Reach(job.node);
        game->Until("the work starts", [&] { return offline.LastSkill == job.skill; });
        // Without the tool the hero goes through the motions, but must earn neither experience nor
        // loot.
        game->Wait(15);
        EXPECT_EQ(Get(job.skill).currentXp, 0);
        EXPECT_EQ(GatheringService::Instance->GetLootsPerHour(), 0);

        Wear(job.tool);
        EXPECT_GT(offline.KillsPerHour.value_or(0), 0);
        game->Wait(60);
        for (LootItem* loot : LootManager::GetAvailableLootItems()) loot->Collect();
        // The hourly rate divided by 60 matches the minute just worked; the tolerance of 30
        // percent leaves room for chance.
        const float promised = GatheringService::Instance->GetLootsPerHour() / 60;
        EXPECT_NEAR(Held(job.yield), promised, promised * 0.3f);
        EXPECT_GT(Get(job.skill).currentLevel, 1);
    }
}

}  // namespace

}  // namespace game
