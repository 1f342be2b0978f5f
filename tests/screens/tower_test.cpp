/*
 * Follows a climb of the tower from the keeper's window through a floor to the won or lost screen,
 * and tests the essence upgrades sold in the same window. Progress is written into the save or the
 * config first, and OpenAfter then reloads the town and walks to the keeper. FloorStates sums up
 * the list of floors as one string, and ClearFloor wins a floor by striking its enemies down
 * directly.
 */
#include "economy/skills/player_skills_service.h"
#include "economy/trading/trader.h"
#include "foundation/config/configs.h"
#include "foundation/enums.h"
#include "hero/hero_service.h"
#include "screens/progression/tower/tower_floor_visual.h"
#include "screens/screens_fixture.h"
#include "world/enemies/enemy_npc_controller.h"
#include "world/tower/tower_assets.h"

namespace game {
namespace {

class TowerWindow : public ScreensFixture {
protected:
    void OpenAfter(int completedFloors) {
        PlayerSkillsService::Instance->GetSkillByName(SkillName::Combat).currentLevel = 10;
        Save().Tower.lastCompletedFloor = completedFloors;
        // The save was changed underneath the running game, so the town is left and entered again
        // before the keeper is visited.
        game.GoTo("1.2");
        game.GoTo("1.0");
        TalkTo("TowerKeeper", "TowerWindow/floors");
    }
    /// From the top: L for locked, N for the next one, C for completed.
    static std::string FloorStates() {
        std::string states;
        for (auto* floor : engine::ui::FindShown("TowerWindow")->QAll<TowerFloorVisual>()) {
            // Locked is tested first, so a floor with both classes counts as L. After one
            // completed floor the list reads "LLLNC".
            states += floor->HasClass("locked") ? 'L' : floor->HasClass("completed") ? 'C' : 'N';
        }
        return states;
    }
    void ClearFloor() {
        game.UntilShown("TowerTimer/Kills");
        game.Wait(1);
        Picture("tower-floor");
        // Each enemy takes exactly the health it has left, so the win does not depend on how well
        // the hero fights.
        for (auto* enemy : engine::World::FindAll<EnemyNpcController>()) enemy->TakeDamage(enemy->CurrentHealth);
        game.UntilShown("TowerWon/Continue");
    }
};

TEST_F(TowerWindow, AWinLeadsOnwardALossBackToTownAndTheLastTicketEndsTheClimb) {
    Save().Tower.entranceTickets = 1;
    // Floors are indexed by their number, so this is floor 2, the one to be lost. Three seconds
    // keep the wait short.
    Config<TowerLayout>().floors[2]->behavior->timer = 3;
    OpenAfter(0);
    EXPECT_EQ(FloorStates(), "LLLLN");
    EXPECT_EQ(game.TextOf("current-total-amount-label"), "0/0");
    EXPECT_EQ(game.TextOf("next-essence"), "inf");
    Picture("tower-new");

    game.Tap("TowerWindow/Start");  // The list has scrolled down to it.
    ClearFloor();
    Picture("tower-won");
    EXPECT_EQ(game.TextOf("TowerWon/Floor"), "1");
    EXPECT_EQ(game.TextOf("TowerWon/StartingInText"), "1");
    EXPECT_TRUE(game.IsShown("Rewards/.tower-won-reward"));

    game.Tap("Continue");
    // The comma operator heals the hero at each poll and then returns whether the lost screen is
    // up. The hero cannot die slowly meanwhile, so it is the timer that ends the floor.
    game.Until("the loss", [&] { return HeroService::Instance->HealToFull(), game.IsShown("TowerLost/Retry"); });
    Picture("tower-lost");
    EXPECT_EQ(game.TextOf("TowerLost/Floor"), "2");
    // The only ticket was spent on this climb, so there is none for another try.
    EXPECT_FALSE(engine::ui::FindShown("Retry")->IsEnabled());

    game.Tap("TowerLost/Exit");
    game.UntilScene("1.0");
    TalkTo("TowerKeeper", "TowerWindow/floors");
    EXPECT_EQ(FloorStates(), "LLLNC");
    EXPECT_FALSE(engine::ui::FindShown("TowerWindow/Start")->IsEnabled());
}

TEST_F(TowerWindow, TheListEndsAtTheTopOfTheTower) {
    // Entry 0 is not climbed, so the top is one less than the size: six entries would give top 5,
    // and with 4 floors done "NCCCC", with no L above.
    const int top = static_cast<int>(Config<TowerLayout>().floors.size()) - 1;
    OpenAfter(top - 1);
    EXPECT_EQ(FloorStates(), "N" + std::string(top - 1, 'C'));
    game.Tap("TowerWindow/Start");
    ClearFloor();
    EXPECT_FALSE(engine::ui::FindShown("Continue")->IsEnabled());
}

TEST_F(TowerWindow, CollectedEssenceBuysUpgradesButNotLockedOnes) {
    auto& lots = Config<TowerUpgradesScriptable>().upgrades;
    const float price = lots[0].GetCurrentPrice().begin()->second;
    OpenAfter(7);
    game.Tap(".tower-upgrade[0]");
    EXPECT_FALSE(engine::ui::FindShown("button-upgrade")->IsEnabled());

    // Exactly one price, so the purchase leaves 0 and the button is disabled again.
    Save().Tower.essence = price;
    game.Wait(1);
    Picture("tower");
    game.Tap("essence-collect-button");
    game.Tap("button-upgrade");
    EXPECT_EQ(lots[0].OwnedCount(), 1);
    EXPECT_EQ(game.TextOf(".tower-upgrade[0]"), "1");
    EXPECT_EQ(game.TextOf("essence-amount"), "0");
    EXPECT_FALSE(engine::ui::FindShown("button-upgrade")->IsEnabled());

    // The last upgrade is locked, so even with 900 in hand nothing is bought and the amount stays.
    Trader::Add(Grant{{lots.back().cost[0].currency, 900.f}}, false);
    game.Tap("upgrade-container/.locked[1]");
    game.Tap("button-upgrade");
    EXPECT_EQ(lots.back().OwnedCount(), 0);
    EXPECT_EQ(game.TextOf("essence-amount"), "900");
}

TEST_F(TowerWindow, AnUpgradeAtItsHighestLevelIsNotOffered) {
    MarketLot& lot = Config<TowerUpgradesScriptable>().upgrades[0];
    // Starting one level below the highest, a single tap reaches it. The purse is filled far
    // beyond the price, so only the level can disable the button.
    const int highest = lot.acquiarable->GetMaxTier();
    Trader::Add(Grant{{lot.acquiarable, static_cast<float>(highest - 1)}}, false);
    Trader::Add(Grant{{lot.cost[0].currency, 1e7f}}, false);
    OpenAfter(7);
    game.Tap(".tower-upgrade[0]");
    game.Tap("button-upgrade");
    ASSERT_EQ(lot.OwnedCount(), highest);
    EXPECT_EQ(game.TextOf(".tower-upgrade[0]"), std::to_string(highest));
    EXPECT_FALSE(engine::ui::FindShown("button-upgrade")->IsEnabled());
}

}  // namespace
}  // namespace game
