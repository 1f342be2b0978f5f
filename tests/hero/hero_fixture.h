/*
 * Boots the real game into a small built-in scene and gives the hero fixed stats, so that the
 * tests built on it can expect exact numbers. Each test starts with the arena loaded and the hero
 * at full health at x = 12.5. From there it places dummies, taps points in the world and reads
 * damage back from a dummy's lost health. The accessors look up the running services on every
 * call, so they also work after a relaunch or a change of hero.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/hero_service.h"
#include "hero/view/player_character.h"
#include "support/game_test.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

/// The real game with the hero in an empty scene of three storeys, at y = 0, 4 and 8.
class HeroTest : public GameTest {
protected:
    static constexpr char Arena[] = "1.arena";
    static constexpr float DummyHealth = 100000;

    void SetUp() override {
        // The scene has to be handed over at boot, before anything can travel to it. The stats
        // come last, once the hero is in place.
        BootInTown({{"Scenes/1.arena", ArenaScene}});
        game->GoTo(Arena);
        Toughen();
    }

    static HeroService& Hero() { return *HeroService::Instance; }
    static HeroModel& Record() { return PlayerDataStorageService::Instance->CurrentHero(); }
    static float StatOf(Stat stat) { return PlayerStatsCollectionService::Instance->GetValue(stat); }

    /// Holds the stat at that value until the next load.
    static void SetStat(Stat stat, float value) {
        // Adds the gap to the present value: a stat of 12 that should be 100 gets +88. Modifiers
        // added later still count on top, so defence held at 0 becomes 10 under a buff of 10.
        const StatModifier difference(value - StatOf(stat), StatModType::Flat, std::string("test"));
        PlayerStatsCollectionService::Instance->AddModifier(stat, difference);
    }

    /// Round numbers, no critical hits and plenty of mana, whatever the tuning.
    static void Toughen() {
        SetStat(Stat::PAtk, 100);
        SetStat(Stat::PDef, 0);
        // Below zero, so that a chance roll cannot succeed.
        SetStat(Stat::CritChance, -1);
        SetStat(Stat::AtkSpd, 2);
        SetStat(Stat::MaxHp, 1000);
        SetStat(Stat::MaxMana, 1000);
        // Must follow the new maxima, or the bars would be filled only to the old ones.
        Hero().HealToFull();
    }

    /// An enemy that stands still and, unless given an attack, is harmless.
    EnemyNpcController& Dummy(engine::Vec2 position, const engine::OrderedMap<Stat, float>& overrides = {}) {
        engine::OrderedMap<Stat, float> values{
            {Stat::MaxHp, DummyHealth}, {Stat::PAtk, 0},     {Stat::PDef, 0}, {Stat::Mdef, 0},
            {Stat::CritChance, -1},     {Stat::MoveSpeed, 0}};
        // Overrides replace the defaults: passing an attack of 5000 turns the harmless dummy into
        // one that kills at once.
        for (const auto& [stat, value] : overrides) values[stat] = value;

        auto& object = engine::Resources::Require<engine::Prefab>("Prefabs/Enemies/Slime").Instantiate(position);
        auto& enemy = object.RequireComponent<EnemyNpcController>();
        // A collection of its own keeps the slime's normal stats out of the calculation.
        enemy.StatCollection = &object.AddComponent<CharacterStatsCollection>();
        enemy.StatCollection->SetStats(values);
        enemy.movementEnabled = false;
        // Lets the enemy run one frame with these stats before the test uses it.
        game->Step();
        return enemy;
    }
    // Counts from the default health, so it is wrong for a dummy whose MaxHp was overridden.
    static float DamageTo(const EnemyNpcController& dummy) { return DummyHealth - dummy.CurrentHealth; }

    // Converts with the camera's position at this moment, so a point is to be tapped before the
    // view moves on.
    void TapWorld(engine::Vec2 point) { game->TapAt(engine::Camera::Main()->WorldToScreen(point)); }

private:
    // One character is one unit, and the top of the four solid rows at the bottom is y = 0. The
    // floors above have their tops at 4 and 8, and the H columns at x = 9 and x = 20 lead up to a
    // plus sign in the floor overhead. Tests rely on the spawn point at 12.5 and on the unbroken
    // ground to its right.
    static constexpr char ArenaScene[] = R"({
        "extends": "Prefabs/Areas/Ashwood",
        "children": {
            "Tiles": {"components": {"TileGrid": {"rows": [
                "..............................",
                "..............................",
                "..............######+###......",
                "....................H.........",
                "....................H.........",
                "....................H.........",
                "......###+##############..###.",
                ".........H....................",
                ".........H....................",
                ".........H....................",
                "##############################",
                "##############################",
                "##############################",
                "##############################"]}}},
            "CameraConfiner": {"components": {"PolygonCollider": {"points": [[0, -3], [30, -3], [30, 14], [0, 14]]}}},
            "PlayerSpawn": {"position": [12.5, 0], "components": {"PlayerSpawnPoint": {}}}
        }
    })";
};

}  // namespace game
