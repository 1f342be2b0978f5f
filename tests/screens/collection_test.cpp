/*
 * Covers the collection window with its daily quests, achievements and cards, along with the dot
 * that the Hud shows for unclaimed rewards. Tests push progress straight into the services while
 * the window is open, then read it back from texts and style classes, so they also check that the
 * panes refresh without being reopened. Open travels before it taps the Hud, and the daily tests
 * rely on that trip, because it completes the quest in the first row. Claims bring up rewards that
 * must be dismissed before the next tap.
 */
#include "engine/core/preferences.h"
#include "foundation/game_service.h"
#include "foundation/quests_names.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_service.h"
#include "progression/cards/card_collect_reward.h"
#include "progression/cards/cards_service.h"
#include "progression/cards/collectable_card.h"
#include "progression/cards/droppable_card.h"
#include "progression/quests/daily_quests_service.h"
#include "screens/progression/collection/achievements_ui.h"
#include "screens/screens_fixture.h"

namespace game {
namespace {

using engine::ui::FindAllShown;

class Journal : public ScreensFixture {
protected:
    void Open(const std::string& tab) {
        Visit("1.8");
        game.Tap("Hud/VazezOzu");
        game.Tap("CollectionWindow/@" + tab);
    }
    static CollectableCard& Card(const std::string& name) {
        return engine::Resources::Require<CollectableCard>("Cards/" + name);
    }
    /// Adds the copies that the tier takes.
    void Collect(const std::string& name, int tier) {
        // The tier is an index from 0 into the card's reward tiers and must lie within that list.
        // Collect("Crab", 1) adds tiers[1] copies, after which the card shows class t1. Copies
        // come on top of those already held.
        DroppableCard item;
        item.enemyCard = &Card(name);
        CardsService::Instance->Add(item, Card(name).CollectReward()->tiers[tier]);
        game.Step();
    }
    void DismissRewards() {
        game.Wait(5);
        // Taps a bare position instead of a named element, so it depends on the rewards having
        // come up during the wait before it.
        game.TapAt({20, 360});
        game.Wait(1);
    }
    bool HudDot() { return game.IsShown("Hud/VazezOzu/.dot"); }
};

TEST_F(Journal, DailyQuestsAndMilestonesAreClaimed) {
    Open("daily");
    game.Wait(1);
    // Accepts minutes 50 to 59, so the time spent on travelling and opening the window does not
    // matter.
    EXPECT_THAT(game.TextOf("CollectionWindow/timer"), testing::MatchesRegex("18h 5[0-9]m"));
    game.Tap("quest[1]/claim-btn");
    EXPECT_EQ(DailyQuestsService::Instance->ThisDayActivity(), 0) << "it is not finished";
    ASSERT_TRUE(Has("quest[0]", "active")) << "the visit itself is a quest";
    EXPECT_TRUE(HudDot());

    game.Tap("quest[0]/claim-btn");
    DismissRewards();
    EXPECT_TRUE(Has("quest[0]", "claimed"));
    DailyQuestsService::Instance->UpdateQuestProgress(QuestsNames::D3spendenergy, 10'000);
    EXPECT_THAT(game.TextOf("quest[1]"), testing::HasSubstr("10000/"));
    game.Tap("quest[1]/claim-btn");
    DismissRewards();
    DailyQuestsService::Instance->UpdateQuestProgress(QuestsNames::D1minecopper, 7);
    EXPECT_THAT(game.TextOf("quest[2]"), testing::HasSubstr("7/"));
    EXPECT_EQ(FindAllShown("icons/.unclaimed").size(), 2u);
    Picture("daily");

    // One tap on one icon claims both waiting milestones: two are unclaimed before it, none after
    // it, and the service counts 2.
    game.Tap("icons/.fillbar-icon[4]");
    DismissRewards();
    EXPECT_EQ(DailyQuestsService::Instance->ThisDayClaimedRewards(), 2);
    EXPECT_FALSE(game.IsShown("icons/.unclaimed"));
    EXPECT_FALSE(Has("CollectionWindow/@daily", "notify"));
}

TEST_F(Journal, AWaitingAchievementComesFirstAndKeepsTheHudDot) {
    Open("daily");
    game.Tap("quest[0]/claim-btn");
    DismissRewards();
    // The cards arrive while the daily tab is open, so achievements become claimable without their
    // own pane showing.
    for (const char* name : {"Fox", "Slime", "Crab", "Rat"}) Collect(name, 3);
    game.Tap("icons/.unclaimed");
    DismissRewards();
    ASSERT_FALSE(Has("CollectionWindow/@daily", "notify"));
    ASSERT_TRUE(Has("CollectionWindow/@achievements", "notify"));
    EXPECT_TRUE(HudDot()) << "the daily pane, with nothing left, must not clear it";

    game.Tap("CollectionWindow/@achievements");
    Picture("achievements");
    EXPECT_TRUE(Has("achievement[0]", "active")) << "also one that was met unannounced";
    // Looks the first row up again on each call, because a claim can put a different achievement
    // there.
    const auto firstRow = [] { return engine::ui::FindShown("achievement[0]")->Ancestor<AchievementVisual>(); };
    // Claims until the tab stops notifying, and gives up after 30 claims so that a mark which is
    // never cleared cannot loop forever. Each round must add exactly one claimed tier to the
    // achievement that was on top; state refers to live save data, so the old size is copied
    // before the tap.
    for (int claims = 0; Has("CollectionWindow/@achievements", "notify"); ++claims) {
        ASSERT_LT(claims, 30);
        const AchievementSaveData& state = *AchievementService::Instance->GetSaveData(firstRow()->Id());
        const std::size_t before = state.claimedTiers.size();
        game.Tap("achievement[0]/claim-btn");
        game.Step();
        ASSERT_EQ(state.claimedTiers.size(), before + 1);
    }
    EXPECT_FALSE(Has("achievement[0]", "active"));
    EXPECT_FALSE(HudDot());
}

TEST_F(Journal, AchievementProgressStopsAtItsGoal) {
    Open("achievements");
    GameService::Instance->AddKill("Slime", 302);
    game.Step();
    const std::size_t rows = FindAllShown("achievement").size();
    std::string slayer;
    // Finds the row by its text because its position is not fixed. If no row matches, slayer stays
    // empty and the first expectation below fails.
    for (std::size_t row = 0; row < rows && slayer.empty(); ++row) {
        const std::string text = game.TextOf("achievement[" + std::to_string(row) + "]");
        if (text.find("Slayer") != std::string::npos) slayer = text;
    }
    EXPECT_THAT(slayer, testing::HasSubstr("100/100"));
    EXPECT_THAT(slayer, testing::Not(testing::HasSubstr("302")));
}

TEST_F(Journal, CardsShowTheirTierAndDrops) {
    Open("cards");
    game.Tap("CollectionWindow/@pets");
    ASSERT_TRUE(game.IsShown("card-storage")) << "the pets tab is locked without pets";
    game.Tap("setting-mf/Switch");
    game.Step();
    EXPECT_EQ(engine::Preferences::GetInt("MfInCardsEnabled"), 1);
    EXPECT_FALSE(game.IsShown("mob-info"));
    Picture("cards-empty");

    // No card is tapped in this part: the details fill in by themselves as cards arrive. With the
    // ash tree they show gathering figures and no gold.
    Collect("Crab", 1);
    Collect("Slime", 0);
    Collect("AshTree", 2);
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("gathering-node-stats"));
    EXPECT_FALSE(game.IsShown("gold-container"));
    Collect("Fox", 3);
    // Tier index 3 is the last one, so no further number of copies is shown.
    EXPECT_TRUE(Has("card-storage/@Fox", "t3"));
    EXPECT_EQ(game.TextOf("next-tier-cards"), "MAX");

    game.Tap("card-storage/@Crab");
    // The rat was not collected, so this tap must leave the crab's details in place.
    game.Tap("card-storage/@Rat");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("mob-name"), Card("Crab").DisplayName()) << "an unknown card is not shown";
    EXPECT_TRUE(Has("mob-info", "t1"));
    EXPECT_TRUE(game.IsShown("drops/.drop-container"));
    Picture("cards");
}

}  // namespace
}  // namespace game
