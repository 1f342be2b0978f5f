/*
 * Follows the seasonal events from their keepers through shops and tickets to the event levels and
 * rewards. The fixture raises Combat to 15 before it travels, so the scene loads with that level
 * in place. Tests set exact balances to make the sums predictable, and clear the rewards after a
 * purchase before they tap on. Waits during fights keep healing the hero, so the outcome does not
 * depend on how well he fights.
 */
#include "economy/skills/player_skills_service.h"
#include "economy/trading/market_lot.h"
#include "foundation/enums.h"
#include "hero/hero_service.h"
#include "screens/screens_fixture.h"
#include "ui/framework/rewards_ui.h"
#include "world/events/anniversary.h"

namespace game {
namespace {

class Fair : public ScreensFixture {
protected:
    Fair() {
        PlayerSkillsService::Instance->GetSkillByName(SkillName::Combat).currentLevel = 15;
        game.GoTo("1.1");
    }

    static CurrencyService& Purse() { return *CurrencyService::Instance; }
    static bool IsEnabled(const std::string& name) { return engine::ui::FindShown(name)->IsEnabled(); }
    // Returns the lot inside the loaded resource, not a copy, so its tier and owned count reflect
    // purchases made through the windows.
    static MarketLot& FirstLot(const char* stock) {
        return engine::Resources::Require<MarketLotListConfig>(stock).list[0];
    }

    void DismissRewards() {
        // Taps until nothing is left to show, however many rewards there are, and returns at once
        // if none came up.
        while (RewardsUI::Instance->IsActive()) {
            game.TapAt({640, 200});
            game.Wait(0.2f);
        }
    }
    void BuyFirstOffer(const std::string& window) {
        game.Tap(window + "/.talent[0]");
        Picture(window);
        game.Tap(window + "/LevelUpButton");
        DismissRewards();
    }
    void SurviveUntilShown(const std::string& name) {
        // The comma operator heals first and yields only the second value, so the hero is topped
        // up on each poll.
        game.Until(name, [&] { return HeroService::Instance->HealToFull(), game.IsShown(name); });
    }
};

TEST_F(Fair, SellsSixTicketsADayAndOneOfThemPaysForAnEggHunt) {
    Purse().Set(CurrencyType::EventTicket, 0);
    Purse().Set(CurrencyType::Gem, 1000);
    TalkTo("EasterKeeper", "EasterWindow/Ascend");
    EXPECT_FALSE(IsEnabled("Ascend"));

    game.Tap("BuyTicket");
    Picture("tickets");
    // Seven attempts for six tickets. The six cost 50 + 100 + 100 + 150 + 200 + 200 = 800 of the
    // 1000 gems. The remaining 200 would cover the seventh, so it is the daily limit that refuses
    // it and not the balance.
    for (const char* price : {"50", "100", "100", "150", "200", "200", "200"}) {
        EXPECT_EQ(game.TextOf("TicketWindow/BuyTicket"), price);
        game.Tap("TicketWindow/BuyTicket");
        DismissRewards();
    }
    EXPECT_EQ(Purse().Get(CurrencyType::Gem), 200);
    EXPECT_EQ(game.TextOf("remaining"), "0 remaining (resets daily)");

    game.Tap("TicketWindow/Close");
    EXPECT_EQ(game.TextOf("NextFloorText"), "6");
    Picture("easter");
    game.Tap("Ascend");
    game.UntilScene("1.event.easter");
    // Six were bought and entering took one.
    EXPECT_EQ(Purse().Get(CurrencyType::EventTicket), 5);
    game.UntilText("EventTimer/Time", "50s");
    SurviveUntilShown("EventWon/Exit");
    Picture("easter-won");
    game.Tap("EventWon/Exit");
    game.UntilScene("1.0");
}

TEST_F(Fair, AResetRefundsTheUpgradesOfBothEvents) {
    Purse().Set(CurrencyType::EasterEvent, 100);
    Purse().Set(CurrencyType::Summer, 100);
    TalkTo("EasterKeeper", "EasterWindow/Shop");
    game.Tap("EasterWindow/Shop");
    BuyFirstOffer("EventUpgradesWindow");
    game.Tap("EventUpgradesWindow/Close");
    game.Tap("EasterWindow/Close");

    TalkTo("SummerKeeper", "SummerWindow/Upgrades");
    // The event is over, yet its upgrades must stay on sale for the purchase that follows.
    EXPECT_EQ(game.TextOf("todaytotal"), "event ended");
    Picture("summer");
    game.Tap("SummerWindow/Upgrades");
    BuyFirstOffer("EventUpgradesWindow");
    EXPECT_EQ(FirstLot("Lots/EasterUpgrades").OwnedCount() + FirstLot("Lots/SummerUpgrades").OwnedCount(), 2);

    // Tapped in the window that the summer keeper opened, yet it must also undo the Easter
    // purchase: both tiers return to 0 and both balances to 100.
    game.Tap("reset-upgrades");
    EXPECT_EQ(FirstLot("Lots/EasterUpgrades").Tier + FirstLot("Lots/SummerUpgrades").Tier, 0);
    EXPECT_EQ(Purse().Get(CurrencyType::EasterEvent), 100);
    EXPECT_EQ(Purse().Get(CurrencyType::Summer), 100);
    game.Tap("EventUpgradesWindow/Close");
    EXPECT_TRUE(game.IsShown("SummerWindow/Upgrades"));
}

TEST_F(Fair, TheWinterShopOffersItsPackWhileThatCanBeBought) {
    Give("CandyCane", 50);
    TalkTo("WinterKeeper", "todaytotal");
    EXPECT_FALSE(game.IsShown("PackButton")) << "it is not on sale in March";
    BuyFirstOffer("SeasonalShopWindow");
    EXPECT_GT(FirstLot("Shops/Winter").OwnedCount(), 0);
    game.Tap("SeasonalShopWindow/Close");

    // Moves the clock into the pack's season; the wait lets the game act on the new date before
    // the keeper is asked again.
    game.Console("time set -d 20.12.2026 -t 12:00");
    game.Wait(2);
    TalkTo("WinterKeeper", "PackButton");
    game.Tap("PackButton");
    game.Wait(2);
    Picture("winter-pack");
    EXPECT_TRUE(Has("GemShop/@winter_pack", "nav-focused"));

    game.Tap("GemShop/Close");
    // Records the purchase straight in the save. The date is still in December, so the missing
    // button can only come from the pack being owned.
    Save().Purchases.purchasedBundles.emplace_back("winter_pack");
    TalkTo("WinterKeeper", "todaytotal");
    EXPECT_FALSE(game.IsShown("PackButton"));
}

TEST_F(Fair, TheHarvestKeeperCooksAndTradesAndThePatchCountsDown) {
    Give("Candy", 50);
    TalkTo("HarvestKeeper", "HarvestWindow/Shop");
    Picture("harvest");
    game.Tap("HarvestWindow/Shop");
    BuyFirstOffer("SeasonalShopWindow");
    EXPECT_GT(FirstLot("Shops/Harvest").OwnedCount(), 0);
    game.Tap("SeasonalShopWindow/Close");

    TalkTo("HarvestKeeper", "HarvestWindow/Cook");
    game.Tap("HarvestWindow/Cook");
    // Shows that the keeper's cooking leads to a window with the pie recipe; nothing is cooked
    // here.
    game.Tap("RecipeTabs/@Pie");
    game.Tap("CraftingWindow/Close");
    game.Reach("Harvest");
    game.UntilText("EventTimer/Time", "55s");
    Picture("harvest-level");
}

TEST_F(Fair, AnAnniversaryPhaseTakesShardsThenAFightAndPaysItsRewards) {
    AnniversaryEvent::Running()->Phase = 2;
    const auto& requirement = engine::Resources::Require<MarketLotScriptableObject>("Events/AnniversaryRequirement");
    // One shard short of the price for phase 2, so the button must be disabled. The single shard
    // given later makes the price exact, and the release then leaves 0.
    Give("GlitchShard", engine::ToInt(requirement.CurrentPrice(2).begin()->second) - 1);
    TalkTo("Statue", "release-button");
    EXPECT_FALSE(IsEnabled("release-button"));
    EXPECT_EQ(game.TextOf("xp-label"), "+20%");
    // With the phase at 2, the icon at index 1 is reached and the one at index 2 is not.
    EXPECT_TRUE(Has(".fillbar-icon[1]", "active"));
    EXPECT_FALSE(Has(".fillbar-icon[2]", "active"));
    Picture("anniversary");

    game.Tap("AnniversaryWindow/Close");
    Give("GlitchShard");
    TalkTo("Statue", "release-button");
    game.Tap("release-button");
    EXPECT_EQ(Held("GlitchShard"), 0);
    Picture("anniversary-bugs");
    game.Tap("fight-bugs");
    HeroService::Instance->StartAutoFight();
    // The check heals the hero before it reads the state, which keeps him alive through the fight,
    // and the wait has a long limit of 400.
    game.Until(
        "the last bug",
        [] {
            HeroService::Instance->HealToFull();
            return AnniversaryEvent::Running()->CurrentPhaseState == AnniversaryEvent::PhaseState::BugsFixed;
        },
        400);

    const TradableObject prize = engine::Resources::Require<RewardsPackage>("Events/AnniversaryPhase3").rewards[0];
    // GetCount reads the live holding, so it must be saved before the release pays out.
    const float before = prize.tradable->GetCount();
    TalkTo("Statue", "release-hotfix");
    Picture("anniversary-fixed");
    game.Tap("release-hotfix");
    EXPECT_EQ(prize.tradable->GetCount(), before + prize.amount);
    DismissRewards();
    TalkTo("Statue", "release-button");
    EXPECT_EQ(game.TextOf("phase-label"), "Phase 3");
}

}  // namespace
}  // namespace game
