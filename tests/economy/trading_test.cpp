/*
 * Checks the ways in which value changes hands: currency balances, grants and prices passed to
 * Trader, lots with tiers and discounts, and the shops that sell them. Tests hand small JSON
 * assets to BootInTown to fix prices and caps, then grant or buy and compare the balances left.
 * Several go through Restart to tell saved state from state in memory, or through SwitchHero to
 * tell a hero's balance from the account's.
 */
#include "economy/economy_fixture.h"
#include "economy/shops/daily_gem_card_service.h"
#include "economy/shops/gem_shop_config.h"
#include "economy/shops/gem_shop_services.h"
#include "economy/shops/purchasing_service.h"
#include "economy/shops/shop.h"
#include "economy/shops/vendor_service.h"
#include "economy/trading/trader.h"
#include "engine/core/console.h"
#include "engine/scene/prefab.h"
#include "foundation/time/daily_reset_service.h"
#include "progression/achievements/event_manager.h"

namespace game {
namespace {

using enum CurrencyType;
using Trading = EconomyTest;

const ModifierSource Source(std::string("test"));

TEST_F(Trading, CurrenciesAreCappedForgivingAndKeptPerHeroOrAccount) {
    BootInTown({{"Currencies/Gold", R"({"type": "Currency", "currencyName": "Gold", "sprite": "Art/Currencies/Gold",
                                  "maxCap": 100})"}});
    Currencies().Set(Gold, 95);
    Currencies().Add(Gold, 10);
    EXPECT_EQ(Currencies().Get(Gold), 100);
    EXPECT_EQ(Currencies().GetTotal(Gold), 100);

    // A shortfall of 0.0002 is refused and one of 0.00005 is let through, so float noise does not
    // block a payment. Adding a negative amount is refused like a payment that is too large.
    Currencies().Set(Gem, 9.9998f);
    EXPECT_FALSE(Currencies().Add(Gem, -10));
    Currencies().Set(Gem, 9.99995f);
    EXPECT_TRUE(Currencies().Subtract(Gem, 10));

    Currencies().Set(Gem, 0);
    game->Wait(5);
    game->Console("currency add -id Gem -a 50");
    // Names must match in case, a number does not stand for a currency, and NaN is no amount. A
    // rejected command logs exactly one line.
    for (const char* bad : {"-id gem -a 1", "-id 2 -a 1", "-id Gem -a x", "-id Gem -a nan"}) {
        const support::CapturedLog log;
        EXPECT_FALSE(engine::Console::Instance->Execute(std::string("currency add ") + bad)) << bad;
        EXPECT_EQ(log.lines.size(), 1u) << bad;
    }
    SwitchHero(1);
    EXPECT_EQ(Currencies().Get(Gold), 0);
    EXPECT_EQ(Currencies().Get(Gem), 50);
    Restart();
    SwitchHero(0);
    EXPECT_EQ(Currencies().Get(Gold), 100);
}

TEST_F(Trading, GainsAfterTheSaveIsReplacedLandInTheNewOne) {
    BootInTown();
    Currencies().Set(Gem, 5);
    // The loaded model is a new object with the same content. A service still holding the old one
    // would put the 7 gems there, and the restart would show 5 instead of 12.
    PlayerDataStorageService::Instance->ApplyPlayerDataAndLoad(PlayerDataModel::FromJson(Save().ToJson()));
    game->Wait(3);
    Currencies().Add(Gem, 7);
    Restart();
    EXPECT_EQ(Currencies().Get(Gem), 12);
}

TEST_F(Trading, ItemsRoundUpAndARefusedPaymentKeepsWhatWasPaid) {
    BootInTown();
    engine::Object listener;
    int spentEvents = 0;
    EventManager::OnTradableSpent.Subscribe(&listener, [&] { ++spentEvents; });
    Currency* gold = &Currencies().GetByEnum(Gold);
    Item* straw = ItemNamed("Straw");
    ASSERT_TRUE(Trader::Add(Grant{{gold, 30}, {straw, 2.3f}}, false));
    EXPECT_EQ(Held("Straw"), 3);

    // 3.1 straw rounds up to 4, one more than is held. Spend pays in order and gives nothing back:
    // the 10 gold is gone when the straw fails, 30 - 10 = 20, yet no event is raised. A caller
    // that needs all or nothing has to ask CanSpend first.
    const Price tooDear{{gold, 10}, {straw, 3.1f}};
    EXPECT_FALSE(Trader::CanSpend(tooDear));
    EXPECT_FALSE(Trader::Spend(tooDear));
    EXPECT_EQ(Currencies().Get(Gold), 20);
    EXPECT_EQ(spentEvents, 0);

    EXPECT_TRUE(Trader::Spend(Price{{gold, 10}, {ItemNamed("Coal"), 0}}));
    // One event per entry of the price, the zero Coal included.
    EXPECT_EQ(spentEvents, 2);

    FillInventory();
    // A full bag still takes straw, which joins the held stack, while Coal would need a slot. An
    // amount too large for an int stops at its maximum.
    EXPECT_TRUE(Trader::CanAdd(Grant{{straw, 1}}));
    EXPECT_FALSE(Trader::CanAdd(Grant{{ItemNamed("Coal"), 1}}));
    Trader::Add(Grant{{straw, 1e12f}}, false);
    EXPECT_EQ(Held("Straw"), std::numeric_limits<int>::max());
}

TEST_F(Trading, TreeLotsAreDiscountedInAshAndGatedByOtherLots) {
    BootInTown({{"Lots/First", R"({"type": "MarketLotScriptableObject", "acquiarable": "Talents/Gemshop_Gold", "cost": [
              {"currency": "Currencies/AshT1", "growthRate": {"linearSlope": 100}},
              {"currency": "Currencies/Gold", "price": 40}]})"},
                {"Lots/After", R"({"extends": "Lots/First", "prerequisites": ["Lots/First"], "discountable": false})"},
                {"Lots/Instead", R"({"extends": "Lots/First", "blockingLots": ["Lots/First"]})"}});
    const auto& first = Asset<MarketLotScriptableObject>("Lots/First");
    const auto& after = Asset<MarketLotScriptableObject>("Lots/After");
    const auto& instead = Asset<MarketLotScriptableObject>("Lots/Instead");
    Currency *ash = &Currencies().GetByEnum(AshT1), *gold = &Currencies().GetByEnum(Gold);
    StatsManager::AddModifier({AccountStat::AshDiscount, StatModType::Base, 0.25f}, Source, 0);
    // A slope of 100 gives 200 at tier 1, and 25% off makes 150. The discount applies to ash
    // alone, so gold stays at 40.
    EXPECT_TRUE(first.CurrentPrice(1) == (Price{{ash, 150}, {gold, 40}}));
    EXPECT_EQ(after.CurrentPrice(1).At(ash), 200);

    EXPECT_TRUE(Trader::CheckPrerequisites(instead));
    // One purchase of First is enough to block Instead. After needs First to be bought until no
    // more can be added, which the loop brings about.
    Trader::Add(first.Goods(), false);
    EXPECT_FALSE(Trader::CheckPrerequisites(instead));
    EXPECT_FALSE(Trader::CheckPrerequisites(after));
    while (Trader::CanAdd(first.Goods())) Trader::Add(first.Goods(), false);
    EXPECT_TRUE(Trader::CheckPrerequisites(after));
}

TEST_F(Trading, TheHunterDiscountGrowsDailyAndIsUsedUpByAPurchase) {
    BootInTown({{"Prefabs/TestShop", R"({"type": "Prefab", "components": {"Shop": {"applyRiVavorDiscount": true,
        "stockConfig": {"list": [{"acquiarable": "Talents/Gemshop_Gold",
                                  "cost": [{"currency": "Currencies/Gold", "growthRate": {"linearSlope": 100}}]}]}}}})"}});
    Shop& shop = Asset<engine::Prefab>("Prefabs/TestShop").Instantiate().RequireComponent<Shop>();
    const MarketLot& lot = shop.stockConfig->list.front();
    StatsManager::AddModifier({AccountStat::HunterCostReduction, StatModType::Base, 0.25f}, Source, 0);
    StatsManager::AddModifier({AccountStat::RiVavorDiscountPerDay, StatModType::Base, 0.2f}, Source, 0);
    DailyResetService::Instance->SimulateDayReset();
    Currencies().Set(Gold, 200);
    game->Step(2);

    // TryBuy wants the very lot from the shop's stock and refuses an equal copy.
    EXPECT_FALSE(shop.TryBuy(MarketLot(lot)));
    EXPECT_TRUE(shop.TryBuy(lot));
    // 100 / 1.25 for the hunter reduction is 80, and one day's 20% off leaves 64. The purchase
    // uses up the daily part, so the next tier costs 200 / 1.25 = 160, more than the 136 left.
    EXPECT_FLOAT_EQ(Currencies().Get(Gold), 200 - 64);
    EXPECT_FLOAT_EQ(lot.GetCurrentPrice(shop.discount).begin()->second, 160);
    EXPECT_FALSE(shop.TryBuy(lot));

    for (int day = 0; day < 6; ++day) DailyResetService::Instance->SimulateDayReset();
    // Six days at 0.2 would make 1.2; the rate stops at 0.99, which keeps the price above zero.
    EXPECT_EQ(PurchasingService::Instance->DiscountRate(), 0.99f);
}

TEST_F(Trading, GemShopsSellAtTheSalePriceAndUpgradeTiersSurviveARestart) {
    BootInTown({{"Configs/GemShopConfig", R"({"type": "GemShopConfig",
        "groceryLots": [{"acquiarable": "Items/Coal", "amount": 3, "salePercent": 25,
                         "cost": [{"currency": "Currencies/Gem", "price": 200}]}],
        "sections": [{"name": "All", "upgrades": [{"acquiarable": "Talents/Gemshop_Gold",
                      "cost": [{"currency": "Currencies/Gem", "growthRate": {"linearSlope": 10}}]}]}]})"}});
    // Fetched anew on each call, so that it can also be used after Restart, when a kept pointer
    // could be stale.
    const auto upgrade = [] { return UpgradeShopService::Instance->GetMarketLots().front(); };
    const MarketLot& coal = *GroceryStoreService::Instance->GetMarketLots().front();
    Currencies().Set(Gem, 200);
    EXPECT_FALSE(UpgradeShopService::Instance->TryBuy(coal));
    EXPECT_TRUE(GroceryStoreService::Instance->TryBuy(coal));
    // The sale price is 200 * 0.75 = 150, which leaves 50 gems, too few for a second purchase but
    // enough for upgrades at 10 and 20.
    EXPECT_FALSE(GroceryStoreService::Instance->TryBuy(coal));
    EXPECT_TRUE(UpgradeShopService::Instance->TryBuy(*upgrade()));
    EXPECT_TRUE(UpgradeShopService::Instance->TryBuy(*upgrade()));

    Restart();
    EXPECT_EQ(Held("Coal"), 3);
    EXPECT_EQ(Currencies().Get(Gem), 200 - 150 - 10 - 20);
    EXPECT_EQ(upgrade()->Tier, 2);
}

TEST_F(Trading, TheDailyCardPaysOnceADayAndVendorsRestock) {
    BootInTown({{"Configs/DailyGemCardConfig", R"({"type": "DailyGemCardConfig",
                                            "rewards": [{"acquiarable": "Currencies/Skillpoint"}]})"}});
    const Grant days{{&Asset<TradableBase>("Currencies/DailyGemCardDays"), 3.9f}};
    ASSERT_TRUE(Trader::CanAdd(days));
    Trader::Add(days, false);
    EXPECT_FALSE(Trader::CanAdd(days));
    VendorService::Instance->Bought("Town", "straw", 3);
    game->GoTo("1.1");
    Restart();
    // Travelling and restarting within the same day must not pay again.
    EXPECT_EQ(Currencies().Get(Skillpoint), 1);
    EXPECT_EQ(VendorService::Instance->GetBoughtCount("Town", "straw"), 3);
    EXPECT_EQ(VendorService::Instance->GetBoughtCount("Frost", "straw"), 0);

    DailyResetService::Instance->SimulateDayReset();
    game->GoTo("1.0");
    EXPECT_EQ(Currencies().Get(Skillpoint), 2);
    EXPECT_EQ(DailyGemCardService::Instance->RemainingDuration(), 2);
    EXPECT_EQ(VendorService::Instance->GetBoughtCount("Town", "straw"), 0);

    // After five days away the card has run out, and the missed days pay nothing: the skillpoints
    // stay at 2.
    Restart(engine::TimeSpan::FromDays(5));
    EXPECT_EQ(DailyGemCardService::Instance->RemainingDuration(), 0);
    EXPECT_EQ(Currencies().Get(Skillpoint), 2);
}

}  // namespace

}  // namespace game
