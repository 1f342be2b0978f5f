#pragma once

#include <cstdlib>

#include "economy/items/item.h"
#include "economy/loot/loot_item.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/core/random.h"
#include "foundation/quests_names.h"
#include "hero/movement/target_control_service.h"
#include "progression/quests/quests_service.h"
#include "progression/tutorial/direction_fairy.h"
#include "world/bosses/boss_base.h"
#include "world/world_fixture.h"

namespace game {

/// A hero too tough to die by accident, in a boss's arena. Pictures go to the folder `$HEARTHWARD_SHOTS`, if it is set.
class Arena : public WorldTest {
protected:
    template <class T>
    T& Enter(const std::string& scene) {
        BootIn(scene);
        QuestsService::Instance->RemoveQuest(QuestsNames{}, false);  // Its pointer would dim the pictures.
        DirectionFairy::Stop();
        Raise(Stat::MaxHp, 10000);
        HeroService::Instance->HealToFull();
        return *engine::World::FindFirst<T>();
    }

    static void Raise(Stat stat, float amount) {
        PlayerStatsCollectionService::Instance->AddModifier(stat, {amount, StatModType::Flat, std::string("test")});
    }
    static float MaxHp(EnemyNpcController& enemy) { return enemy.StatCollection->GetValue(Stat::MaxHp); }

    /// Puts the hero on the floor at that x, with nothing to do.
    void StandAt(float x) {
        HeroService::Instance->StopAutoFight();
        PlaceHero({x, HeroService::Instance->Position().y});
        game->Step();
    }

    template <class State>
    static bool In(const BossBase& boss) {
        return dynamic_cast<State*>(boss.CurrentState.get()) != nullptr;
    }

    /// Makes an idle boss with plain states choose now, with that draw out of the sum of its weights.
    template <class Expected>
    static void Choose(BossBase& boss, int draw, int sum) {
        const auto idle = boss.CurrentState;
        idle->TimeInState = 6;
        engine::Random::Script({0, (draw + 0.5) / sum});
        idle->Update();
        ASSERT_TRUE(In<Expected>(boss)) << "drew " << typeid(*boss.CurrentState).name();
    }

    /// Plays on with the hero healed in every frame, and answers the worst hit as a share of full health.
    float WorstHitUntil(const std::function<bool()>& done) {
        VitalResource& health = HeroService::Instance->HeroVitality.Hp;
        float worst = 0;
        health.Fill();
        game->Until("the end of the attack", [&] {
            worst = std::max(worst, 1 - health.Current() / health.Max());
            health.Fill();
            return done();
        });
        return worst;
    }
    float WorstHitIn(float seconds) {
        int frames = engine::RoundToInt(seconds / playtest::Driver::FrameSeconds);
        return WorstHitUntil([&] { return frames-- == 0; });
    }
    template <class State>
    float WorstHitUntilIn(const BossBase& boss) {
        return WorstHitUntil([&] { return In<State>(boss); });
    }

    /// Expects the attack that has just begun to be harmless for its wind-up, and to hurt in the time after that.
    float ExpectStrike(const std::string& name, float windUp, float within = 0.3f) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WorstHitIn(windUp - 0.1f), 0);
        Picture(name + "-warning");
        float worst = WorstHitIn(0.2f);
        Picture(name);
        worst = std::max(worst, WorstHitIn(within - 0.1f));
        EXPECT_GT(worst, 0);
        return worst;
    }

    /// The hero's own blows finish the boss.
    void Slay(EnemyNpcController& boss) {
        Raise(Stat::PAtk, MaxHp(boss));
        FightUntil("the boss's death", [&] { return !boss.alive; });
        HeroService::Instance->StopAutoFight();
    }

    static void GiveKeys(const MarketLot& key, int count) {
        PlayerInventoryService::Instance->Add(
            std::make_shared<ItemDetail>(dynamic_cast<Item*>(key.acquiarable), count));
    }

    /// Waits for the chest and for the body to go, then walks up to the chest and opens it with one key.
    void OpenChestOf(BossBase& dying) {
        const MarketLot key = *dying.key;
        const std::string name = dying.config->UniqueName();
        const engine::Handle<BossBase> body = &dying;
        WorstHitIn(1.6f);
        Picture(name + "-dead");
        WorstHitUntil([&] { return !body; });
        EXPECT_EQ(GameService::Instance->GetKills(name), 1);
        EXPECT_EQ(WorstHitIn(2), 0) << "something harmful outlasts the boss";

        GiveKeys(key, 1);
        const float keys = key.acquiarable->GetCount();
        const std::size_t loot = engine::World::FindAll<LootItem>().size();
        game->Reach(engine::World::FindFirst<BossChest>()->GetObject());
        game->UntilShown("btn-unlock-1");
        Picture(name + "-chest");
        game->Tap("btn-unlock-1");
        EXPECT_EQ(key.acquiarable->GetCount(), keys - 1);
        EXPECT_GT(engine::World::FindAll<LootItem>().size(), loot);
        game->Wait(1);
        Picture(name + "-loot");
    }

    void Picture(const std::string& name) { SavePicture(*game, name); }
};

}  // namespace game
