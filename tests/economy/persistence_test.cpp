/*
 * Checks that what a hero and the account own survives a hero switch and a restart. The test earns
 * something of many kinds, takes a snapshot of it as text, and compares later snapshots with it
 * key by key. The values are read through the services and not from the save file, so effects that
 * must be worked out again after loading, such as stats, are compared too.
 */
#include <map>

#include "economy/economy_fixture.h"
#include "economy/enhancing/enhance_config.h"
#include "economy/enhancing/enhance_station_service.h"
#include "economy/items/equippable_item.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/shops/gem_shop_services.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/stash_service.h"
#include "economy/trading/trader.h"

namespace game {
namespace {

class Persistence : public EconomyTest {
protected:
    /// Gives what the price asks for.
    static Price Afford(Price price) {
        for (const auto& [spendable, amount] : price) {
            // Grants one more than the price, so the purchase never empties the balance. A
            // spendable must also be a TradableBase, as the cast gives null otherwise.
            Trader::Add(Grant{{dynamic_cast<TradableBase*>(spendable), amount + 1}}, false);
        }
        return price;
    }

    static void BuyFromEveryShop() {
        const auto buyAll = [](BaseGemShopService& shop) {
            int bought = 0;
            // Single lots may be refused, for instance because an earlier purchase changed what is
            // allowed, but a shop that sells nothing at all fails the test.
            for (const MarketLot* lot : shop.GetMarketLots()) {
                Afford(shop.SalePrice(*lot));
                bought += shop.TryBuy(*lot);
            }
            EXPECT_GT(bought, 0);
        };
        buyAll(*UpgradeShopService::Instance);
        buyAll(*GroceryStoreService::Instance);
        for (const auto* stock : engine::Resources::LoadAll<MarketLotListConfig>("Lots")) {
            for (const MarketLot& lot : stock->list)
                EXPECT_TRUE(Trader::TryBuy(Afford(lot.GetCurrentPrice()), lot.Goods())) << lot.acquiarable->Path();
        }
        // Here the price is not granted first and the result is ignored: these lots are bought if
        // the hero can pay with what is left.
        for (const auto* lot : engine::Resources::LoadAll<MarketLotScriptableObject>("Lots")) {
            if (Trader::CheckPrerequisites(*lot)) Trader::TryBuy(lot->CurrentPrice(0), lot->Goods());
        }
    }

    /// All that the selected hero and the account have, as the services tell it.
    static std::map<std::string, std::string> Holdings() {
        std::map<std::string, std::string> held;
        // The argument is there only to let the compiler deduce which enum to walk through. Names
        // serve as keys, so a name shared by two enums would keep just the later value.
        const auto addStats = [&]<class T>(T) {
            for (T stat : engine::EnumValues<T>())
                held[engine::EnumName(stat)] = std::to_string(StatsManager::GetValue(stat));
        };
        addStats(Stat{});
        addStats(AccountStat{});
        addStats(EventStat{});
        for (CurrencyType type : engine::EnumValues<CurrencyType>()) {
            held[engine::EnumName(type)] = std::to_string(Currencies().Get(type));
        }
        for (SkillName name : engine::EnumValues<SkillName>()) {
            const Skill& skill = PlayerSkillsService::Instance->GetSkillByName(name);
            held[engine::EnumName(name)] = std::to_string(skill.currentLevel) + " " + std::to_string(skill.currentXp);
        }
        // Dumped as JSON, so that a change in a stack's level, wear or order shows up as well as a
        // missing item.
        held["inventory"] = engine::ToJson(Inventory().Items()).Dump();
        held["waiting"] = engine::ToJson(Inventory().TempStorageItems()).Dump();
        held["stash"] = engine::ToJson(StashService::Instance->Items()).Dump();
        held["equipment"] = engine::ToJson(Save().Heroes.CurrentHero().equipment).Dump();
        const Recipe& bar = Asset<Recipe>("Craft/CopperBar");
        const auto* queue = ProductionService::Instance->GetQueue(*SmelteryService::Instance, bar);
        // Records just whether a queue exists, because the number of units left may change while
        // the game runs on.
        held["smelting"] = std::to_string(queue != nullptr);
        return held;
    }

    static void ExpectHoldings(const std::map<std::string, std::string>& expected) {
        // The snapshots are built from the same fixed keys, so a loss shows as a different value
        // and not as a missing entry.
        for (const auto& [name, value] : Holdings()) EXPECT_EQ(value, expected.at(name)) << name;
    }
};

TEST_F(Persistence, AllThatWasEarnedIsTheSameAfterAHeroSwitchAndARestart) {
    BootInTown();
    for (SkillName skill : engine::EnumValues<SkillName>()) PlayerSkillsService::Instance->AddExpByName(skill, 1e6f);
    const Stack sword = Give("CopperSword");
    // Three stones of the kind the sword's own config asks for, one for each attempt below.
    Inventory().ForceAdd(std::make_shared<ItemDetail>(EnhanceStationService::Config(sword.get())->upgradeItem, 3));
    for (int attempt = 0; attempt < 3; ++attempt) EnhanceStationService::Instance->TryUpgrade(sword, false, -1);
    // The attempts use real random draws, so this stops the test if none succeeded and the level
    // would prove nothing.
    ASSERT_GT(sword->EnhancementLevel, 0);
    Equipment().WearFromInventory(Inventory().IndexOf(sword.get()));
    const Recipe& bar = Asset<Recipe>("Craft/CopperBar");
    for (const Stack& input : bar.Inputs(100)) Inventory().ForceAdd(input);
    // With a hundred units queued, the smelting is still under way when the snapshots are taken.
    ASSERT_TRUE(SmelteryService::Instance->TryStart(bar, 100));
    StashService::Instance->Add(std::make_shared<ItemDetail>(ItemNamed("Coal"), 7));
    Inventory().AddSlots(Inventory().MaxSlots());
    BuyFromEveryShop();
    FillInventory();
    // Comes after the inventory has been filled, so there is no free slot for it and the waiting
    // items have something to keep.
    Give("CopperHelmet");
    // The attack that gathering levels give is renewed only by a level or a load.
    PlayerSkillsService::Instance->UpdateLevelBonuses();
    const auto earned = Holdings();

    // The second hero's snapshot is taken before the restart, so the last comparison covers its
    // saved state as well. The first hero is selected when the game restarts, and must be again
    // afterwards.
    SwitchHero(1);
    const auto second = Holdings();
    SwitchHero(0);
    ExpectHoldings(earned);
    Restart();
    ExpectHoldings(earned);
    SwitchHero(1);
    ExpectHoldings(second);
}

}  // namespace
}  // namespace game
