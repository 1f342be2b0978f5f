/*
 * Follows what makes a hero stronger, namely enhancements, classes, talents and timed effects,
 * through granting, saving, loading and switching heroes. The tests grant something through the
 * services, then relaunch the game, change scene or change hero, and compare stats, class and
 * remaining time with values noted beforehand. Loading matters most here, because it is when
 * talents are checked against earned points and stats are applied again. Talents and effects
 * belong to one hero, while the gem shop's bonus is shared.
 */
#include "economy/currencies/currency_service.h"
#include "economy/skills/player_skills_service.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/trader.h"
#include "foundation/enums.h"
#include "hero/effects/status_effect_service.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "hero/enhancements/talent_tree.h"
#include "hero/hero_fixture.h"
#include "hero/player_class_service.h"
#include "hero/spells/spell_service.h"
#include "progression/heroes/alternative_characters_service.h"

namespace game {
namespace {

using StatusEffectStorage::GetEffect;

class Growth : public HeroTest {
protected:
    static EnchancementService& Enhancements() { return *EnchancementService::Instance; }
    static StatusEffectService& Effects() { return *StatusEffectService::Instance; }
    static bool Grant(const std::string& name, int levels = 1) {
        return Enhancements().AddEnhancement(EnhancementConfig::GetConfig(name), levels);
    }
    static PlayerClass Class() { return PlayerClassService::Instance->CurrentClass(); }

    /// Talents that the hero's levels have not paid for are reset on the next load.
    static void EarnTalentPoints() {
        // Ends only because Combat experience keeps adding talent points; if it stopped doing so,
        // this would loop forever.
        while (CurrencyService::Instance->GetTotal(CurrencyType::TalentPoint) < 10) {
            PlayerSkillsService::Instance->AddExpByName(SkillName::Combat, 100);
        }
    }
    void Restart() {
        // Relaunching alone does not load the save; that happens in Start, and one test below
        // makes use of the gap between the two.
        game->Relaunch();
        game->Start();
    }
    void SwitchTo(int slot) {
        AlternativeCharactersService::Instance->ChangeHeroTo(slot);
        game->Wait(4);
    }
};

TEST_F(Growth, LevelsReplaceEachOtherAndStopAtTheMaximum) {
    EnhancementConfig& config = EnhancementConfig::GetConfig("Gemshop_MagicFind");
    const float before = StatOf(Stat::MagicFind);
    EXPECT_TRUE(Grant("Gemshop_MagicFind", config.maxLevel - 1));
    EXPECT_TRUE(Grant("Gemshop_MagicFind"));
    EXPECT_FALSE(Grant("Gemshop_MagicFind"));
    // Adding this to the current level would overflow an int, so the refusal must not depend on a
    // plain sum. The level has to stay as it was.
    EXPECT_FALSE(Grant("Gemshop_MagicFind", std::numeric_limits<int>::max()));
    EXPECT_EQ(Enhancements().GetLevel(EnhancementType::Gemshop, "Gemshop_MagicFind"), config.maxLevel);
    // The bonus is that of the highest level alone and not the sum of all levels gained on the
    // way.
    EXPECT_EQ(StatOf(Stat::MagicFind), before + config.stats.at(0).GetValueAtLevel(config.maxLevel));

    Enhancements().RemoveEnhancement(config);
    EXPECT_EQ(StatOf(Stat::MagicFind), before);
    EXPECT_THROW(Grant("no_such_thing"), std::out_of_range);
}

TEST_F(Growth, ClassesOnlyRiseUntilAResetRefundsTheTree) {
    EarnTalentPoints();
    const float earned = CurrencyService::Instance->GetTotal(CurrencyType::TalentPoint);
    // Grant takes no payment, so the price of the three talents below is paid here by hand. The
    // reset has to give these 3 points back.
    CurrencyService::Instance->Subtract(CurrencyType::TalentPoint, 3);
    Grant("class_1_mage");
    // Comes after the mage and must not replace it: a hero who has a class keeps it until the
    // reset.
    Grant("class_1_warrior");
    Grant("mage_lightning_orb");
    EXPECT_EQ(Class(), PlayerClass::Mage);
    EXPECT_TRUE(game->IsShown("skill-btn-0"));

    // An unreadable version counts as the oldest.
    Record().talentResetVersion = "junk";
    // The reset happens during this load, not when the version is changed.
    game->GoTo(Arena);
    EXPECT_EQ(Class(), PlayerClass::Novice);
    EXPECT_EQ(Enhancements().GetTotalLevels(EnhancementType::TalentTree), 0);
    EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::TalentPoint), earned);
    EXPECT_FALSE(game->IsShown("skill-btn-0"));

    Grant("class_1_rogue");
    // A second load must leave the new class alone, which shows that the reset is not repeated
    // each time.
    game->GoTo(Arena);
    EXPECT_EQ(Class(), PlayerClass::Rogue);
}

TEST_F(Growth, TalentsAndEffectsSurviveARestartAndStayWithTheirHero) {
    EarnTalentPoints();
    const float strength = StatOf(Stat::Str), luck = StatOf(Stat::MagicFind), evasion = StatOf(Stat::Evasion);
    Grant("class_1_warrior");
    Grant("warrior_cleave");
    Grant("Gemshop_MagicFind");
    Effects().AddEffect(GetEffect("DodgeBuff", 25), 600, false);
    const float trained = StatOf(Stat::Str), lucky = StatOf(Stat::MagicFind);
    // If training changed nothing, the comparisons between the two heroes below would pass without
    // proving anything.
    ASSERT_GT(trained, strength);
    ASSERT_GT(lucky, luck);

    // Class, strength, skill button and evasion depend on which hero is active. Luck is expected
    // to be the same for both, because it comes from the gem shop.
    const auto expectHero = [&](bool first, float dodge) {
        EXPECT_EQ(Class(), first ? PlayerClass::Warrior : PlayerClass::Novice);
        EXPECT_EQ(StatOf(Stat::Str), first ? trained : strength);
        EXPECT_EQ(game->IsShown("skill-btn-0"), first);
        EXPECT_EQ(StatOf(Stat::Evasion), evasion + dodge);
        EXPECT_EQ(StatOf(Stat::MagicFind), lucky);
    };
    Restart();
    expectHero(true, 25);
    // The wide tolerance allows for the game time that the restart itself uses up.
    EXPECT_NEAR(Effects().GetDuration("DodgeBuff"), 600, 20);

    PlayerDataStorageService::Instance->Model().Heroes.CreateNewHero("Second");
    SwitchTo(1);
    expectHero(false, 0);
    // Gives the second hero the same effect with another strength, so that a mix-up with the first
    // hero's 25 would show.
    Effects().AddEffect(GetEffect("DodgeBuff", 5), 600, false);
    expectHero(false, 5);
    SwitchTo(0);
    expectHero(true, 25);
}

/// Most of the maximum comes from stats that are applied only after the save is read.
TEST_F(Growth, AFullBarStaysFullOverALoadAndIsNeverShownAboveItsMaximum) {
    Restart();  // The fixture's own stats are not saved.
    EarnTalentPoints();
    // Three levels of every talent, so that a large part of both maxima is missing at the moment
    // the save is read.
    for (EnhancementConfig* talent : engine::Resources::LoadAll<EnhancementConfig>("Talents")) {
        Trader::Add(game::Grant{{talent, 3.f}}, false);
    }
    // A factor of 1 saves a bar that is exactly full, and 1e6 one far above its maximum. Both must
    // load as exactly the maximum.
    for (const float saved : {1.f, 1e6f}) {
        SCOPED_TRACE(saved);
        Hero().HealToFull();
        Record().Mana *= saved;
        Record().Health *= saved;
        // Noted before the relaunch, because these are the values that loading has to arrive at
        // again.
        const float mana = Hero().HeroVitality.Mana.Max(), health = Hero().HeroVitality.Hp.Max();
        game->Relaunch();
        std::vector<std::pair<float, float>> shown;
        const engine::Object listener;
        // Subscribes after the relaunch but before Start, so that every change during loading is
        // recorded, including passing ones that the final values would hide.
        for (VitalResource* bar : {&HeroService::Instance->HeroVitality.Mana, &HeroService::Instance->HeroVitality.Hp})
            bar->OnChanged.Subscribe(&listener,
                                     [&shown](float current, float max) { shown.emplace_back(current, max); });
        game->Start();
        for (const auto& [current, max] : shown) EXPECT_LE(current, max);
        EXPECT_EQ(Hero().HeroVitality.Mana.Current(), mana);
        EXPECT_EQ(Hero().HeroVitality.Hp.Current(), health);
    }
}

TEST_F(Growth, ARunningEffectIsResetOrExtendedButNeverDoubled) {
    Effects().AddEffect(GetEffect("IceArmorBuff", 10), 30, false);
    // Without extending, the time is set to the new 20 even though 30 was running, and the
    // strength stays at the first 10.
    Effects().AddEffect(GetEffect("IceArmorBuff", 99), 20, false);
    EXPECT_EQ(Effects().GetDuration("IceArmorBuff"), 20);
    Effects().AddEffect(GetEffect("IceArmorBuff", 99), 600000, true);
    game->Wait(10);
    // 20 seconds plus 600000, less the 10 just waited, is 600010.
    EXPECT_NEAR(Effects().GetDuration("IceArmorBuff"), 600010, 0.1);
    // Defence started at 0, so 10 means that neither 99 replaced the first strength nor was added
    // to it.
    EXPECT_EQ(StatOf(Stat::PDef), 10);
}

TEST_F(Growth, AnUnknownEffectJustRunsOutAndASlowEndsWithItsScene) {
    // Put straight into the save, as an effect left over from a game that still knew the name.
    Record().activeEffects.push_back({"Retired", 1, 5});
    Effects().AddEffect(GetEffect("Retired", 5), 60, true);
    const float speed = StatOf(Stat::MoveSpeed);
    Effects().AddEffect(GetEffect("MammothSlow", -50), 30, false);
    game->Wait(2);
    // The one left is the slow. Had the unknown effect been extended by the 60 seconds asked for,
    // there would be two.
    EXPECT_EQ(Record().activeEffects.size(), 1u);
    // The slow's -50 is a percentage, so half the speed remains.
    EXPECT_EQ(StatOf(Stat::MoveSpeed), speed / 2);

    game->GoTo(Arena);
    EXPECT_TRUE(Record().activeEffects.empty());
    EXPECT_EQ(StatOf(Stat::MoveSpeed), speed);
}

TEST_F(Growth, EveryEnhancementAppliesAndReadsWell) {
    for (EnhancementConfig* config : engine::Resources::LoadAll<EnhancementConfig>("Talents")) {
        SCOPED_TRACE(config->enchancementName);
        EXPECT_TRUE(Enhancements().AddEnhancement(*config, config->maxLevel));
        EXPECT_NE(config->GetName(), "");
        // Rejects placeholders left unfilled, such as $1 or %2, as well as double spaces and an
        // empty text.
        EXPECT_THAT(config->GetDescription(1).Text, testing::Not(testing::ContainsRegex("[$%][0-9]|  |^$")));
    }
    // Counted after all talents are granted, so adding or removing a spell talent means changing
    // this number.
    EXPECT_EQ(SpellService::Instance->ActiveSpells().size(), 12u);

    // A hero's levels are checked against their points on load, so each level must cost exactly one.
    for (const auto* tree : engine::Resources::LoadAll<TalentTreeScriptableObject>("Trees")) {
        for (const MarketLotScriptableObject* lot : tree->tree) {
            // The cast to a reference throws if a tree sells anything but an enhancement, which
            // fails the test. Enhancements not tied to a hero are exempt from the price rule.
            if (!dynamic_cast<EnhancementConfig&>(*lot->acquiarable).IsHeroEnhancement()) continue;
            EXPECT_EQ(lot->CurrentPrice(1).begin()->second, 1) << lot->Path();
        }
    }
}

}  // namespace
}  // namespace game
