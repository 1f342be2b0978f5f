/*
 * Hatches pets, puts them in slots and checks what they do for the hero: stats, experience,
 * merging, rerolls and fetching loot. A pet's effect is measured from outside, by comparing the
 * hero's value of one stat before and after a step. Pets belong to a list shared by all heroes, so
 * First() stays the same pet after a change of hero.
 */
#include "economy/items/pet_items.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "hero/hero_service.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_reroller.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/pets/pet_view.h"
#include "progression/pets/tier_stat_scriptable.h"
#include "progression/progression_fixture.h"

namespace game {

namespace {

class Pets : public ProgressionTest {
protected:
    static PetService& Service() { return *PetService::Instance; }
    // Relies on a newly unlocked pet being added at the end of the list.
    static Pet& Hatch(const std::string& name = "Beeb") {
        Service().UnlockPet(Asset<PetScriptable>("Pets/" + name), false);
        return *Service().PlayerPets().back();
    }
    static Pet& First() { return *Service().PlayerPets().at(0); }
    /// The hero's value of the first stat that a Beeb gives.
    static float BeebStat() {
        return StatsManager::GetValue(Asset<PetScriptable>("Pets/Beeb").stats[0]->GetStat().Stat);
    }
    static std::size_t Views() { return engine::World::FindAll<PetView>().size(); }
    static void DropStraw(engine::Vec2 offset) {
        Asset<LootDrop>("Enemies/FoxDrop")
            .SpawnDrop(HeroService::Instance->Position(), offset, ItemCounts{{&Asset<Item>("Items/Straw"), 1}}, false,
                       1);
    }
};

TEST_F(Pets, TheEggGivesOnePetItemForEachCooldown) {
    BootInTown();
    // Returns the number of bag slots the egg filled: 1 when it gave an item, 0 while it cools
    // down.
    const auto collect = [] {
        const int free = PlayerInventoryService::Instance->FreeSlots();
        Service().Egg().Collect();
        return free - PlayerInventoryService::Instance->FreeSlots();
    };
    EXPECT_EQ(collect(), 1);
    const auto half = engine::TimeSpan::FromHours(Service().Egg().EggCooldownHours() / 2);
    // Half the cooldown is too early. The refused try must not start the cooldown afresh, or the
    // second half would not be enough either.
    Restart(half);
    EXPECT_EQ(collect(), 0);
    Restart(half);
    EXPECT_EQ(collect(), 1);
}

TEST_F(Pets, LevelsRaiseStatsAndTheTopLevelThrowsExperienceAway) {
    BootInTown();
    // The value without a pet is the baseline that the stat must return to once the pet is taken
    // out.
    const float without = BeebStat();
    Service().ActivatePet(Hatch(), 0);
    const float atFirstLevel = BeebStat();
    EXPECT_GT(atFirstLevel, without);

    int announced = 0;
    Pet::OnLevelUp.Subscribe(this, [&] { ++announced; });
    // One point more than the level needs, so one point carries over into the next level.
    Service().FeedActivePet(First().Level().ExpToNextLevel() + 1);
    EXPECT_EQ(announced, 2);  // The step, and the end.
    EXPECT_EQ(First().Level().CurrentXp(), 1);

    // Far more than the remaining levels take. The pet stops at the top level and the surplus is
    // dropped, leaving 0.
    Service().FeedActivePet(1e6f);
    EXPECT_EQ(First().Level().Level(), Service().MaxLevel());
    EXPECT_EQ(First().Level().CurrentXp(), 0);
    const float atTop = BeebStat();
    EXPECT_GT(atTop, atFirstLevel);
    // Loading must apply the bonus once. Were it lost or added twice, the value would differ from
    // the one before.
    Restart();
    EXPECT_FLOAT_EQ(BeebStat(), atTop);
    Service().DeactivatePet(First());
    EXPECT_FLOAT_EQ(BeebStat(), without);
}

TEST_F(Pets, MergingRaisesTheTierResetsTheLevelAndWearsOutATreat) {
    BootInTown();
    Service().ActivatePet(Hatch(), 0);
    const auto& treat = Asset<PerkBase>("Pets/Perks/Treat");
    ASSERT_TRUE(Service().TryApplyTimedPerkToPetSlot(treat, 0));
    // A perk already at work in the slot is refused, so it can't be stacked or renewed.
    EXPECT_FALSE(Service().TryApplyTimedPerkToPetSlot(treat, 0));
    EXPECT_FLOAT_EQ(Service().FeedActivePet(1), 1 + treat.value);

    Service().Merger().SelectPet(&First());
    // A treat loses one use for each tier gained, not for each merge, so the loop runs once per
    // use.
    for (int usesLeft = treat.uses; usesLeft > 0; --usesLeft) {
        EXPECT_EQ(First().State().timedPerks.at(0)->uses, usesLeft);
        // Raised to the top first, so that the reset to level 1 after the merge can be seen.
        First().Level().SetLevel(Service().MaxLevel());
        // One tier may take several merges, so fresh pets are fed in until the tier moves.
        for (const int tier = First().Tier().Level(); First().Tier().Level() == tier;)
            Service().Merger().MergeWith(Hatch());
        EXPECT_EQ(First().Level().Level(), 1);
    }
    EXPECT_TRUE(First().State().timedPerks.empty());
    EXPECT_FLOAT_EQ(Service().FeedActivePet(1), 1);
    // The pets merged in are used up and leave the save, so one remains.
    EXPECT_EQ(Save().Pets.petSaveData.size(), 1u);
}

TEST_F(Pets, ARerollDrawsAStatThatThePetLacksAndIsSaved) {
    BootInTown();
    const float without = BeebStat();
    Service().ActivatePet(Hatch(), 0);
    EXPECT_FALSE(PetReroller::GetRerolledStat(First(), 0));  // No table for so low a tier.

    First().Tier().SetLevel(Service().MaxTier());
    // Draws are random, so they are repeated. The index runs through 0 to 3, which gives each of
    // the four stats 25 rerolls.
    for (int draw = 0; draw < 100; ++draw) {
        const int index = draw % 4;
        const StatReroll reroll = PetReroller::GetRerolledStat(First(), index).value();
        // The new stat must differ from all four shown, the one being replaced included. Applying
        // it afterwards makes the next draw start from another set.
        for (int shown = 0; shown < 4; ++shown) ASSERT_NE(reroll.NewStat, &First().StatAt(shown));
        First().AddRerolledStat(reroll);
    }
    // Puts a known stat in the first place, so the restart has a definite result to show. It
    // displaces the stat that BeebStat reads, whose value falls back to that without a pet.
    First().AddRerolledStat(StatReroll{&Asset<TierStatScriptable>("Prefabs/Pets/!Config/MagicFind"), 0});
    Restart();
    EXPECT_EQ(First().StatAt(0).AssetName(), "MagicFind");
    EXPECT_FLOAT_EQ(BeebStat(), without);
}

TEST_F(Pets, WhatTheGameNoLongerHasIsSkippedAndStaysInTheSave) {
    BootInTown();
    Service().ActivatePet(Hatch(), 0);
    const float stat = BeebStat();
    First().State().RerolledStat = RerolledStat{.StatIndex = 0, .statGuid = "lost-stat"};
    First().State().timedPerks.push_back(std::make_shared<TimedPerkState>(TimedPerkState{"lost-perk", 1}));
    Save().Pets.petSaveData.push_back(PetSaveData::ForNewPet("Dodo", 1, ""));
    // Must exist before the restart, since the messages are logged while the save is loaded.
    const support::CapturedLog log;
    Restart();
    EXPECT_TRUE(log.Contains("Unknown Pet ID: Dodo"));
    EXPECT_TRUE(log.Contains("Perk with ID lost-perk not found"));
    EXPECT_EQ(Service().PlayerPets().size(), 1u);
    // A reroll to an unknown stat is passed over, and the pet gives its own stat as before.
    EXPECT_FLOAT_EQ(BeebStat(), stat);
    // Skipped entries must still be written out, so that loading does not erase them from the
    // player's save.
    for (const char* kept : {"Dodo", "lost-stat", "lost-perk"})
        EXPECT_NE(Save().ToJson().find(kept), std::string::npos);
}

TEST_F(Pets, AnotherHerosPetNeverTouchesTheCurrentHero) {
    BootInTown();
    Service().ActivatePet(Hatch(), 0);
    SwitchToHero(1);
    EXPECT_EQ(Views(), 0u);
    Pet& own = Hatch("Mossback");
    Service().ActivatePet(own, 0);
    const float stat = BeebStat();
    // Raises the tier of the first hero's pet, which is still in its slot there. The current
    // hero's stat must not follow.
    First().Tier().AddExp(First().Tier().ExpToNextLevel());
    EXPECT_FLOAT_EQ(BeebStat(), stat);
    // Both pets sit in slot 0 of their own heroes. Emptying one must leave the other active.
    Service().DeactivatePet(First());
    EXPECT_FALSE(First().IsInSlot());
    EXPECT_EQ(Service().GetActivePet(), &own);
}

TEST_F(Pets, APetFetchesLootAndFollowsThroughAChangeOfScene) {
    BootInTown();
    Service().ActivatePet(Hatch(), 0);
    DropStraw({4, 1});
    game->Until(
        "the pet's first fetch", [] { return First().Level().CurrentXp() == 1; }, 10);
    EXPECT_EQ(Held("Straw"), 1);

    game->Wait(6);
    // Too far to fetch in half a second, so the scene changes while the pet is on its way.
    DropStraw({30, 1});
    game->Wait(0.5f);
    game->GoTo("1.1");
    game->Wait(3);
    // One view, not two or none: the pet is shown again in the new scene without leaving a copy.
    ASSERT_EQ(Views(), 1u);
    EXPECT_LT(Distance(engine::World::FindFirst<PetView>()->Position(), HeroService::Instance->Position()), 5);
}

}  // namespace

}  // namespace game
