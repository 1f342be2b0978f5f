/*
 * Tests the smeltery's queues: how units finish over time, how they are claimed or cancelled, and
 * what is kept across heroes and restarts. Time passes in two ways, by letting the game run or by
 * handing seconds to the production service directly. The recipes take 100 seconds a unit, so the
 * expected counts can be read off the seconds. Finished units stay with the forge until they are
 * claimed or the recipe is cancelled.
 */
#include "economy/economy_fixture.h"
#include "economy/production/production_service.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "engine/core/random.h"

namespace game {
namespace {

using engine::TimeSpan;

/// Three recipes that each turn two ore into two bars in 100 seconds.
class Smeltery : public EconomyTest {
protected:
    void SetUp() override {
        std::vector<std::pair<std::string, std::string>> assets{
            {"Configs/ProductionConfig",
             R"({"type": "ProductionConfig", "recipes": ["Craft/A", "Craft/B", "Craft/C"]})"}};
        // The guid equals the short name, and finished units, running processes and saved queues
        // are all looked up by it.
        for (const std::string name : {"A", "B", "C"}) {
            assets.emplace_back(
                "Craft/" + name,
                R"({"type": "Recipe", "processingSeconds": 100, "guid": ")" + name +
                    R"(", "inputItems": {"Items/CopperOre": 2}, "outputItems": {"Items/CopperBar": 2}})");
        }
        BootInTown(assets);
        Give("CopperOre", 100);
    }

    static SmelteryService& Forge() { return *SmelteryService::Instance; }
    static const Recipe& Named(const std::string& name) { return Asset<Recipe>("Craft/" + name); }
    static int Finished(const std::string& name = "A") { return Forge().GetNumberOfSmeltedItems(name); }
    static int Queued(const std::string& name = "A") {
        const auto* queue = ProductionService::Instance->GetQueue(Forge(), Named(name));
        // A recipe without a queue has none to return, which counts as zero units.
        return queue ? queue->Quantity : 0;
    }
    static void CatchUp(double seconds, bool isTimeskip) {
        ProductionService::Instance->CalculateCompletedProcesses(TimeSpan::FromSeconds(seconds), isTimeskip);
    }
    static void Boost(AccountStat stat, float by) {
        StatsManager::AddModifier({stat, StatModType::Base, by}, std::string("test"), 0);
    }
};

TEST_F(Smeltery, UnitsFinishInTurnAndWaitUntilThereIsRoom) {
    ASSERT_TRUE(Forge().TryStart(Named("A"), 2));
    game->Wait(99);
    EXPECT_EQ(Finished(), 0);
    // 161 seconds in all: the first unit is done and the second about 61 seconds along.
    game->Wait(62);
    EXPECT_EQ(Finished(), 1);
    // More speed shortens the time a unit needs to less than what has already passed, so a single
    // step finishes the second one.
    Boost(AccountStat::SmelterySpeed, 1);
    game->Step();
    EXPECT_EQ(Finished(), 2);
    EXPECT_FALSE(ProductionService::Instance->IsProcessing("A"));
    // Nothing is left in the queue to cancel, though two finished units still wait to be claimed.
    EXPECT_FALSE(Forge().TryCancel(Named("A")));

    FillInventory();
    // A claim without room must fail and keep the units, since the next one still has to deliver
    // two units of two bars.
    EXPECT_FALSE(Forge().TryClaim(Named("A")));
    Inventory().RemoveAtPosition(1);
    EXPECT_TRUE(Forge().TryClaim(Named("A")));
    EXPECT_FALSE(Forge().TryClaim(Named("A")));
    EXPECT_EQ(Held("CopperBar"), 4);
}

TEST_F(Smeltery, OnlyATimeSkipCarriesItsRestAndCancellingReturnsEverything) {
    Forge().TryStart(Named("A"), 7);
    // This finishes one unit and drops the other 60 seconds. The time skip on the next line
    // finishes one too, but keeps its 60; had both kept them, three units would be done.
    CatchUp(160, false);
    CatchUp(160, true);
    EXPECT_EQ(Finished(), 2);
    Boost(AccountStat::SmelteryMulticraft, 0.25f);
    engine::Random::Script({0.2});
    // The 60 seconds kept and these 41 complete a third unit. The draw of 0.2 is below the
    // multicraft chance of 0.25, so it counts twice: 2 + 2 = 4.
    CatchUp(41, false);
    EXPECT_EQ(Finished(), 4);

    EXPECT_TRUE(Forge().TryCancel(Named("A")));
    // Three of the seven units were used up, at two ore each. The ore of the other four comes
    // back, and the finished units are paid out as bars.
    EXPECT_EQ(Held("CopperOre"), 100 - 3 * 2);
    EXPECT_EQ(Held("CopperBar"), 4 * 2);
    EXPECT_EQ(Finished() + Queued(), 0);
}

TEST_F(Smeltery, TheLimitStopsNewRecipesButNeverDropsPaidOnes) {
    EXPECT_TRUE(Forge().TryStart(Named("A"), 5) && Forge().TryStart(Named("B"), 1));
    EXPECT_FALSE(Forge().TryStart(Named("C"), 1));
    // The limit counts recipes and not units, so a recipe already running may still be added to.
    EXPECT_TRUE(Forge().TryStart(Named("A"), 3));
    Boost(AccountStat::SmelteryCapacity, 1);
    EXPECT_TRUE(Forge().TryStart(Named("C"), 2));

    SwitchHero(1);
    // The queue belongs to the account, so the second hero sees it unchanged.
    EXPECT_EQ(Queued("A"), 8);
    Restart();
    // The boost is gone after the restart and the limit is back at two, yet all three queues must
    // remain: 8 + 1 + 2 = 11.
    EXPECT_EQ(Forge().MaxConcurrentProcesses(), 2);
    EXPECT_EQ(Queued("A") + Queued("B") + Queued("C"), 11);
}

TEST_F(Smeltery, TimeAwayCountsOnTopOfTheSavedStart) {
    game->Wait(16);  // Until the account's time has been stamped.
    Forge().TryStart(Named("A"), 40);
    Restart(TimeSpan::FromSeconds(1020));
    game->Wait(2);
    // 1020 seconds hold ten units. Twenty are expected, because the saved start accounts for ten
    // and the time away is counted on top for ten more.
    EXPECT_EQ(Finished(), 20);
    EXPECT_EQ(Queued(), 20);
}

TEST_F(Smeltery, BrokenSavedQueuesAreSkipped) {
    auto model = PlayerDataModel::FromJson(Save().ToJson());
    const SavedProcess running{engine::DateTime::FromCivil(2026, 3, 1, 12).ToBinary(engine::DateTime::Kind::Local)};
    // Three broken entries and a good one: a station named Loom, a recipe guid that does not
    // exist, and a process without a start. Skipping them must not cost A its three units.
    model->ProcessingData.queuesCollections = {{"Loom", {{"B", running, 1}}},
                                               {"Smeltery", {{"gone", running, 1}, {"B", {}, 1}, {"A", running, 3}}}};
    PlayerDataStorageService::Instance->ApplyPlayerDataAndLoad(model);
    EXPECT_EQ(Queued("A"), 3);
    EXPECT_EQ(Queued("B"), 0);
}

}  // namespace

}  // namespace game
