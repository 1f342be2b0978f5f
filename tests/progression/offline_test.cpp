/*
 * Leaves the game for a chosen time, comes back, and checks what is offered for the absence and
 * what a claim pays out. The fixture gathers the offers in a list that keeps growing through
 * restarts, so a test can tell a repeated offer from a missing one. The activity before leaving
 * decides the gain, which is why the set-up goes to a hunting scene first.
 */
#include "economy/loot/loot_drop.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "foundation/game_service.h"
#include "hero/effects/status_effect_service.h"
#include "progression/cards/cards_service.h"
#include "progression/cards/droppable_card.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/progression_fixture.h"

namespace game {

namespace {

using engine::TimeSpan;

class Offline : public ProgressionTest {
protected:
    Offline() {
        // Subscribed before the boot, so that an offer made during any start is recorded.
        OfflineProgressService::OfflineGained.Subscribe(this,
                                                        [this](const OfflineGain& gain) { offers.push_back(gain); });
        BootInTown();
        game->GoTo("1.2");
        game->Wait(1);
    }

    static OfflineProgressService& Service() { return *OfflineProgressService::Instance; }
    // A negative span turns the clock back. The wait after the start gives the offer time to
    // arrive before a test counts.
    void ComeBackAfter(TimeSpan away) {
        Restart(away);
        game->Wait(2);
    }

    std::vector<OfflineGain> offers;
};

TEST_F(Offline, EightHoursAreOfferedUntilClaimedAndThenNeverAgain) {
    const OfflineData rates = Service().Data();
    // Stops the test here if no hunting rate was recorded, since the rate is dereferenced below.
    ASSERT_GT(rates.KillsPerHour.value_or(0), 0);
    ComeBackAfter(TimeSpan::FromHours(8));
    game->Wait(70);  // Stamps and saves fall due while the pop-up is open.
    ComeBackAfter({});
    // The unclaimed offer is made again at the second start, still for about eight hours: neither
    // the open pop-up nor the restart used it up.
    ASSERT_EQ(offers.size(), 2u);
    const OfflineGain gain = offers.back();
    EXPECT_NEAR(gain.time.TotalHours(), 8, 0.05);
    EXPECT_NEAR(gain.kills, *rates.KillsPerHour * gain.time.TotalHours(), 1);
    EXPECT_NEAR(gain.xp, *rates.XpPerHour * gain.time.TotalHours(), 1);
    EXPECT_FALSE(gain.drops.value().empty());

    Service().Claim(false);
    // A second claim must pay nothing, so kills and gold below equal one gain and not two.
    Service().Claim(false);
    EXPECT_EQ(GameService::Instance->GetKills("Fox"), gain.kills);
    EXPECT_FLOAT_EQ(Amount(CurrencyType::Gold), gain.gold);
    ComeBackAfter({});
    EXPECT_EQ(offers.size(), 2u);
}

TEST_F(Offline, ClaimedDropsReachTheBagThoughTheHeroLeavesAtOnce) {
    ComeBackAfter(TimeSpan::FromHours(2));
    ASSERT_EQ(offers.size(), 1u);
    const ItemCounts drops = offers[0].drops.value();
    ASSERT_FALSE(drops.empty());
    // Cards go to the collection, and everything else to the bag.
    const auto held = [](const Item* item) {
        const auto* card = dynamic_cast<const DroppableCard*>(item);
        return card ? engine::ToInt(CardsService::Instance->GetCollectedCards(*card->enemyCard))
                    : PlayerInventoryService::Instance->Count(item);
    };
    // Counted before the claim, because the hero may already hold some of these items.
    std::map<const Item*, int> before;
    for (const auto& [item, count] : drops) before[item] = held(item);

    Service().Claim(false);
    game->Wait(2);
    // Leaves the scene two seconds after the claim. Whatever had not reached the bag or the
    // collection by then would show up as a shortfall below.
    game->GoTo("1.0");
    for (const auto& [item, count] : drops) {
        EXPECT_EQ(held(item), before[item] + count) << item->label;
    }
}

TEST_F(Offline, GatheringIsCreditedToItsSkill) {
    game->GoTo("1.3");
    Award("Items/StarterAxe");
    PlayerEquipmentService::Instance->WearFromInventory(0);
    game->Reach("AshTree");
    // The absence is paid for the last recorded activity, so leaving before the first chop is
    // noted would not test woodcutting.
    game->Until("chopping", [] { return Service().Data().LastSkill == SkillName::Woodcutting; });
    ComeBackAfter(TimeSpan::FromHours(8));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_GE(offers[0].drops.value().GetOr(&Asset<Item>("Items/AshLog")), offers[0].kills);
    Service().Claim(false);
    EXPECT_GT(PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Woodcutting), 1);
    // The gain goes to the gathering skill and leaves combat at its first level.
    EXPECT_EQ(PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat), 1);
}

TEST_F(Offline, TooShortOrTooLongAnAbsenceEarnsNothing) {
    for (const TimeSpan away : {TimeSpan::FromSeconds(30), TimeSpan::FromDays(1461)}) {
        ComeBackAfter(away);
        // With nothing to offer, the service counts as claimed, so no claim is left pending.
        EXPECT_TRUE(Service().Claimed());
    }
    EXPECT_TRUE(offers.empty());
}

TEST_F(Offline, AClockTurnedBackByMoreThanTwoHoursMarksTheSave) {
    ComeBackAfter(TimeSpan::FromHours(-1));
    EXPECT_FALSE(Save().Meta.timeCheater);
    ComeBackAfter(TimeSpan::FromHours(-3));
    EXPECT_TRUE(Save().Meta.timeCheater);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(game->TextOf("PlayerInfo/Name"), "My Favorite Cheater");
    // The mark is kept in the save, so a clock that runs forward again does not bring the name
    // back.
    ComeBackAfter(TimeSpan::FromHours(1));
    EXPECT_EQ(game->TextOf("PlayerInfo/Name"), "My Favorite Cheater");
}

TEST_F(Offline, ATimeSkipRunsDownTheLuckBuffAndKeepsTheActivity) {
    const std::string buff = StatusEffectStorage::EffectUids::ChristmasBuff;
    StatusEffectService::Instance->AddEffect(StatusEffectStorage::GetEffect(buff, 100), 3600, false);
    // The skip of 30 minutes takes 1800 seconds from a buff of 3600, which leaves 1800.
    Service().AddTime(TimeSpan::FromMinutes(30), true);
    game->Wait(0.3f);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NEAR(StatusEffectService::Instance->GetDuration(buff), 1800, 1);
    // Passing true doubles the gain: the kills counted are twice those offered.
    Service().Claim(true);
    EXPECT_EQ(GameService::Instance->GetKills("Fox"), 2 * offers[0].kills);
    EXPECT_EQ(Service().Data().entityUniqueName, "Fox");
}

TEST_F(Offline, AHeroEarnsWhileAnotherIsPlayed) {
    SwitchToHero(1);
    game->Wait(120);
    EXPECT_TRUE(offers.empty());
    SwitchToHero(0);
    ASSERT_EQ(offers.size(), 1u);
    // The 120 seconds waited, plus the 3 that SwitchToHero waits after changing to the second
    // hero, make 123.
    EXPECT_NEAR(offers[0].time.TotalSeconds(), 123, 2);
}

}  // namespace

}  // namespace game
