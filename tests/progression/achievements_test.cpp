/*
 * Runs achievements and card collecting inside a booted game. The condition tests parse one
 * condition from JSON, let a tracker write raised events into a save record, and ask the condition
 * about that record. The claim tests instead boot with an achievement config built in memory and
 * go through the service, which pays rewards tier by tier. The card tests award card items and
 * read back the tier and the MagicFind stat. A game has to be booted before the service instances
 * are used, and a tracker has to be subscribed before the events that it should see.
 */
#include "economy/enhancing/enhance_station_service.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "foundation/game_service.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_condition.h"
#include "progression/achievements/achievement_service.h"
#include "progression/achievements/condition_tracker.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/card_collect_reward.h"
#include "progression/cards/cards_service.h"
#include "progression/cards/enemy_card.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/progression_fixture.h"

namespace game {

namespace {

using engine::TimeSpan;

class Achievements : public ProgressionTest {
protected:
    static AchievementService& Service() { return *AchievementService::Instance; }

    /// Content with one achievement, "test", whose tiers have these conditions and that reward.
    static Assets OneAchievement(const std::vector<std::string>& conditions, const std::string& reward) {
        // The comma goes in front of a tier unless the string is still empty, so two conditions
        // give two objects with one comma between them. Each tier gets the same reward.
        std::string tiers;
        for (const std::string& condition : conditions) {
            tiers +=
                (tiers.empty() ? "" : ",") + (R"({"condition": )" + condition + R"(, "rewards": [)" + reward + "]}");
        }
        return {{"Configs/AchievementConfig",
                 R"({"type": "AchievementConfig", "allAchievements": [{"id": "test", "tiers": [)" + tiers + "]}]}"}};
    }

    /// Tracks the condition against a fresh record, in place of the last one.
    void Track(const std::string& json) {
        engine::FromJson(engine::Json::Parse(json), _condition);
        // The old tracker is let go before its record is cleared. IsMet reads _state, so the new
        // tracker must be given that same object, and must be subscribed before a test raises its
        // first event.
        _tracker.reset();
        _state = {};
        _tracker = std::make_shared<ConditionTracker>(*_condition, _state);
        _tracker->Subscribe();
    }
    bool IsMet() const { return _condition->IsMet(_state); }

    static std::shared_ptr<ItemDetail> Gear(const std::string& name, int level) {
        return std::make_shared<ItemDetail>(&Asset<Item>("Items/" + name), 1, level);
    }
    static void Wear(const std::string& name, int level) {
        // A failed ASSERT returns from this helper alone: the test is marked as failed but runs
        // on.
        ASSERT_TRUE(PlayerEquipmentService::Instance->Equip(Gear(name, level), true));
    }
    /// Reports an attempt that left the gear at that level.
    static void Enhance(const std::string& name, int level, EnhanceResult result) {
        // Nothing is really enhanced. The gear is made for the event, so the test chooses both the
        // level and the outcome.
        EnhanceStationService::Instance->OnEnhanceAttempted.Raise(Gear(name, level), result);
    }

private:
    AchievementCondition* _condition = nullptr;
    AchievementSaveData _state;
    // Declared after _state so that it is destroyed first, while the record that it writes to
    // still exists.
    std::shared_ptr<ConditionTracker> _tracker;
};

// One boot serves the whole table, so gear, kills and cards left by one row are still there for
// the next. Track renews just the condition and its record, and a new row must not count on an
// untouched game.
TEST_F(Achievements, EachConditionIsMetByItsOwnEventsAndNotByNearMisses) {
    Boot();
    using E = EventManager;
    using enum EnhanceResult;
    // The near miss runs first, and the hit then works on the same record, so it may supply just
    // what is still lacking. For 3 bats, the near miss gives 3 rats and 2 bats, and one more bat
    // completes the count. For 0.1 minutes, which is 6 seconds, a wait of 4 is too short and 3
    // more make 7.
    struct Case {
        std::string condition;
        std::function<void()> nearMiss, hit;
    };
    const Item* copper = &Asset<Item>("Items/CopperBar");
    const Item* tin = &Asset<Item>("Items/TinBar");
    // Several rows pin down a rule by the miss they choose. Hits of 6 and 9 damage add up to 15
    // and still miss 10, so a single hit has to reach it. Against 0.5, the value 0.51 is not equal
    // but 0.505 is, so the comparison allows a small difference. The tower row raises no event, so
    // its condition has to look at the save itself.
    const Case cases[] = {
        {R"("MobKillCondition", "monster": "Cards/Fox", "amount": 2)", [] { E::TriggerOnEnemyKilled("Rat", 5); },
         [] { E::TriggerOnEnemyKilled("Fox", 2); }},
        {R"("SmeltedBarsCondition", "specifyBar": true, "bars": ["Items/TinBar"])",
         [=] { E::TriggerBarSmelted(copper, 1); }, [=] { E::TriggerBarSmelted(tin, 1); }},
        {R"("SpendTradableCondition", "tradable": ["Items/TinBar"])", [=] { E::TriggerTradableSpent(copper, 1); },
         [=] { E::TriggerTradableSpent(tin, 1); }},
        {R"("DamageDealtCondition", "damageNeeded": 10)", [] { E::TriggerDamageDealt(6), E::TriggerDamageDealt(9); },
         [] { E::TriggerDamageDealt(10); }},
        {R"("PlayTimeCondition", "requiredMinutes": 0.1)", [&] { game->Wait(4); }, [&] { game->Wait(3); }},
        {R"("OfflineTimeCollected", "minutes": 1440)",
         [] {
             // One minute short of the 1440 needed. The hit adds that minute, so separate absences
             // must add up.
             E::TriggerOfflineTimeCollected(TimeSpan::FromMinutes(1439), false);
             // Two days would be more than enough, so time reported with true must not count.
             E::TriggerOfflineTimeCollected(TimeSpan::FromDays(2), true);
         },
         [] { E::TriggerOfflineTimeCollected(TimeSpan::FromMinutes(1), false); }},
        {R"("CustomCounterCondition", "conditionId": "a")", [] { E::TriggerCustomAchievementCounter("b", 1); },
         [] { E::TriggerCustomAchievementCounter("a", 1); }},
        {R"("CustomTriggerByValueCondition", "valueName": "a", "compare": "Equal", "neededValue": 0.5)",
         [] { E::TriggerCustomAchievementTriggerValue("a", 0.51f); },
         [] { E::TriggerCustomAchievementTriggerValue("a", 0.505f); }},
        {R"("AndCondition", "subConditions": [{"type": "DieCondition"}, {"type": "DamageDealtCondition"}])",
         [] { E::TriggerPlayerDead(); }, [] { E::TriggerDamageDealt(1); }},
        {R"("CardCollectCondition", "filter": "CardList", "cardsToCheck": ["Cards/Fox", "Cards/Rat"])",
         [] { Award("Items/FoxCard", 999); }, [] { Award("Items/RatCard", 999); }},
        {R"("TowerFloorCondition", "floor": 3)", [] { Save().Tower.lastCompletedFloor = 2; },
         [] { Save().Tower.lastCompletedFloor = 3; }},
        {R"("SceneVisitedCondition", "sceneName": "1.0")", [&] { game->GoTo("1.2"); }, [&] { game->GoTo("1.0"); }},
        {R"("TotalKillsCondition", "enemy": "Cards/Bat", "amount": 3)",
         [] { GameService::Instance->AddKill("Rat", 3), GameService::Instance->AddKill("Bat", 2); },
         [] { GameService::Instance->AddKill("Bat"); }},
        {R"("LevelCondition", "skillName": "Mining", "level": 2)",
         [] { PlayerSkillsService::Instance->AddExpByName(SkillName::Combat, 5000); },
         [] { PlayerSkillsService::Instance->AddExpByName(SkillName::Mining, 5000); }},
        {R"("EnhanceResultCondition", "shouldSucceed": true, "trackLevel": true, "minEnhancementLevel": 5)",
         [] { Enhance("SharpStick", 4, Success), Enhance("SharpStick", 1, Success), Enhance("SharpStick", 6, Fail); },
         [] { Enhance("SharpStick", 5, Success); }},
        {R"("EnhanceResultCondition", "typeMatters": true, "enhanceType": "Jewelry", "minEnhancementLevel": 2)",
         [] {
             // A weapon at the right level, then jewellery that is one level short.
             Enhance("SharpStick", 2, Fail);
             Enhance("CopperAmulet", 1, Fail);
             // Kind and level both fit here, so the result alone rules it out. With shouldSucceed
             // left out, the condition wants an attempt that did not succeed, such as the
             // Destroyed of the hit.
             Enhance("CopperAmulet", 2, Success);
         },
         [] { Enhance("CopperAmulet", 2, Destroyed); }},
        {R"("EnhancementCountCondition", "enhancementType": "RiVavor", "amount": 2)",
         [] { Award("Talents/RiVavor_Attack"); }, [] { Award("Talents/RiVavor_Attack"); }},
        {R"("EquipCondition", "equipmentType": "Weapon1", "shouldHaveItem": true,
            "equipmentList": ["Items/SharpStick"], "minEnhancementLevel": 3)",
         [] { Wear("SharpStick", 2); }, [] { Wear("SharpStick", 3); }},
        {R"("NotCondition", "subConditions": [{"type": "EquipCondition", "equipmentType": "Helmet"}])",
         [] { Wear("StarterBoots", 0); }, [] { Wear("StarterHelmet", 0); }},
        {R"("OrCondition", "subConditions": [{"type": "DieCondition"}, {"type": "SmeltedBarsCondition", "amount": 2}])",
         [=] { E::TriggerBarSmelted(tin, 1); }, [=] { E::TriggerBarSmelted(copper, 1); }},
        {R"("PetOwnCondition", "petAmount": 1, "minPetLevel": 2)",
         [] { PetService::Instance->UnlockPet(Asset<PetScriptable>("Pets/Beeb"), false); },
         [] { PetService::Instance->PlayerPets().front()->Level().SetLevel(2); }},
    };
    for (const auto& [condition, nearMiss, hit] : cases) {
        Track(R"({"type": )" + condition + "}");
        nearMiss();
        // Without this check between the two actions, a condition that is met from the start would
        // pass. The printed condition tells which row failed.
        EXPECT_FALSE(IsMet()) << condition;
        hit();
        EXPECT_TRUE(IsMet()) << condition;
    }
}

TEST_F(Achievements, ABossKilledInArmourDoesNotCountAfterUndressing) {
    Boot();
    Track(R"({"type": "KillBossWithoutArmorCondition", "boss": "Cards/Fox"})");
    game->GoTo("1.2");
    PlayerEquipmentService::Instance->Equip(std::make_shared<ItemDetail>(&Asset<Item>("Items/StarterHelmet")));
    EventManager::TriggerOnEnemyKilled("Fox", 1);
    // The helmet comes off before the condition is asked, so the kill has to be judged by what was
    // worn at that moment. The change of scene must not turn it into a valid one either.
    PlayerEquipmentService::Instance->ClearSlot(EquipmentType::Helmet);
    game->GoTo("1.0");
    EXPECT_FALSE(IsMet());
    // The kill in armour does not spoil the record: the same boss killed without armour still
    // counts.
    EventManager::TriggerOnEnemyKilled("Fox", 1);
    EXPECT_TRUE(IsMet());
}

TEST_F(Achievements, AZoneOrderMustBeUnbrokenInTimeAndLastsOneScene) {
    Boot();
    Track(R"({"type": "ZoneOrderCondition", "sceneSequence": ["1.0", "1.2"], "timeLimitSeconds": 10})");
    // Progress runs on from one call to the next, and the answer is the one after the last scene
    // of the list.
    const auto visit = [&](std::initializer_list<const char*> scenes) {
        for (const char* scene : scenes) game->GoTo(scene);
        return IsMet();
    };
    // 1.1 comes between the two wanted scenes and breaks the order.
    EXPECT_FALSE(visit({"1.0", "1.1", "1.2"}));
    visit({"1.0"});
    // Longer than the limit of 10 seconds, so 1.2 comes too late although it is the right next
    // scene.
    game->Wait(12);
    EXPECT_FALSE(visit({"1.2"}));
    EXPECT_TRUE(visit({"1.0", "1.2"}));
    // The condition does not stay met: moving on to another scene takes it back.
    EXPECT_FALSE(visit({"1.1"}));
}

TEST_F(Achievements, TiersCarryProgressOverAndAreClaimedOnceEach) {
    BootInTown(OneAchievement({R"({"type": "MobKillCondition", "monster": "Cards/Fox", "amount": 2})",
                               R"({"type": "MobKillCondition", "monster": "Cards/Fox", "amount": 5})"},
                              R"({"tradable": "Currencies/Gold", "amount": 7})"));
    EXPECT_FALSE(Service().TryClaimReward("test"));
    EXPECT_FALSE(Service().TryClaimReward("unknown"));
    // Four kills pass the first tier's 2 and stay one short of the second's 5.
    EventManager::TriggerOnEnemyKilled("Fox", 4);
    EXPECT_TRUE(Service().TryClaimReward("test"));
    Restart();
    // Here -1 means that no tier can be claimed. The count stands at 4 of 5, so the single kill
    // below is enough only if neither the claim nor the restart has reset it.
    EXPECT_EQ(Service().GetClaimableTierIndex("test"), -1);
    EventManager::TriggerOnEnemyKilled("Fox", 1);
    EXPECT_TRUE(Service().TryClaimReward("test"));
    EXPECT_FALSE(Service().TryClaimReward("test"));
    // Counts the claimed tiers, so it is one past the last index. The gold agrees: 2 claims of 7
    // make 14.
    EXPECT_EQ(Service().GetUnlockedTier(*Service().GetAchievements().front()), 2);
    EXPECT_EQ(Amount(CurrencyType::Gold), 14);
}

TEST_F(Achievements, ARewardThatMovesItsOwnConditionSkipsNoTier) {
    // A new hero already meets this, and the reward is experience for the very skill that it
    // watches. Paying the first tier therefore moves the condition in the middle of the claim. The
    // next index must be 1, while advancing twice would give 2.
    const std::string level = R"({"type": "LevelCondition", "skillName": "Combat", "level": 1})";
    Boot(OneAchievement({level, level, level}, R"({"tradable": "Currencies/CombatExperience", "amount": 5000})"));
    ASSERT_TRUE(Service().TryClaimReward("test"));
    EXPECT_EQ(Service().GetClaimableTierIndex("test"), 1);
}

using Cards = ProgressionTest;

TEST_F(Cards, TiersReplaceTheBonusAndSurviveARestart) {
    BootInTown({{"Cards/Fox", R"({"extends": "Cards/Slime", "uniqueName": "Fox", "cardCollectReward": {
        "tiers": [10, 50, 200, 1000], "reward": {"stat": "MagicFind", "growthValue": {"linearSlope": 2}}}})"}});
    const auto fox = [] { return &Asset<EnemyCard>("Cards/Fox"); };
    const float base = StatsManager::GetValue(Stat::MagicFind);
    struct Step {
        float added;
        int tier;
        float remaining;
    };
    // The totals run 9, 10, 999 and 5000 against tiers at 10, 50, 200 and 1000. The third award
    // passes two tiers at once and stops 1 short of the last. A remaining count of -1 means that
    // no tier is left to reach.
    for (const auto& [added, tier, remaining] : {Step{9, -1, 1}, {1, 0, 40}, {989, 2, 1}, {4001, 3, -1}}) {
        Award("Items/FoxCard", added);
        EXPECT_EQ(CardsService::Instance->GetTier(*fox()), tier);
        EXPECT_EQ(CardsService::Instance->GetRemainingCards(*fox()), remaining);
        // The bonus grows by 2 a tier and replaces the one before: 0, 2, 6, then 8. Added up over
        // four tiers it would be 20.
        EXPECT_FLOAT_EQ(StatsManager::GetValue(Stat::MagicFind), base + 2 * (tier + 1));
    }
    Restart();
    // Another hero has the bonus too, so it does not belong to the one who collected the cards.
    SwitchToHero(1);
    EXPECT_FLOAT_EQ(StatsManager::GetValue(Stat::MagicFind), base + 8);
}

TEST_F(Cards, OneThatStandsInNoSetIsCountedButHasNoTier) {
    // A config without sets, so the fox belongs to none. The cards must still be counted, and
    // asking for a tier must give -1.
    Boot({{"Configs/CardsConfig", R"({"type": "CardsConfig"})"}});
    Award("Items/FoxCard", 500);
    EXPECT_EQ(CardsService::Instance->GetTier(Asset<EnemyCard>("Cards/Fox")), -1);
    EXPECT_EQ(CardsService::Instance->TotalCards(), 500);
}

}  // namespace

}  // namespace game
