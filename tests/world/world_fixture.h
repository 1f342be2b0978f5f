#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "economy/currencies/currency_service.h"
#include "economy/skills/player_skills_service.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "foundation/enums.h"
#include "foundation/game_service.h"
#include "hero/hero_service.h"
#include "playtest/sight.h"
#include "progression/cards/enemy_card.h"
#include "support/game_test.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

/// The real game, with short ways to put things into its scenes and to look at them.
class WorldTest : public GameTest {
protected:
    /// Makes an object of the current scene from the text of a template. Its first frame is still to come.
    engine::GameObject& Make(const std::string& json, engine::Vec2 position = {}) {
        const std::string path = "Prefabs/Test" + std::to_string(++_made);
        engine::Resources::Instance->Define(path, json);
        return engine::Resources::Require<engine::Prefab>(path).Instantiate(position);
    }

    static EnemyCard& Card(const std::string& name) { return engine::Resources::Require<EnemyCard>("Cards/" + name); }
    static Skill& Combat() { return PlayerSkillsService::Instance->GetSkillByName(SkillName::Combat); }
    static void PlaceHero(engine::Vec2 position) { HeroService::Instance->Transform().SetPosition(position); }

    /// Its picture is on the screen, and no control covers any part of it.
    static bool InPlainSight(const engine::GameObject& object) {
        const engine::Rect box = object.RequireComponent<engine::SpriteRenderer>().Bounds();
        for (const float x : {0.15f, 0.5f, 0.85f}) {
            for (const float y : {0.15f, 0.5f, 0.85f}) {
                const engine::Vec2 point = box.Min() + engine::Vec2{box.width * x, box.height * y};
                if (!playtest::ReachesWorld(engine::Camera::Main()->WorldToScreen(point))) return false;
            }
        }
        return true;
    }

    template <class T = EnemyNpcController>
    static std::vector<T*> Living() {
        auto enemies = engine::World::FindAll<T>();
        std::erase_if(enemies, [](const T* enemy) { return !enemy->alive; });
        return enemies;
    }

    /// Kills it, and plays on until its death has been rewarded.
    void Kill(EnemyNpcController& enemy) {
        while (enemy.alive) enemy.TakeDamage(std::max(1.f, enemy.CurrentHealth));
        game->Wait(0.9f);
    }

    /// Plays on with the hero fighting unaided and kept alive.
    void FightUntil(const std::string& what, const std::function<bool()>& condition, float maxSeconds = 120) {
        HeroService::Instance->StartAutoFight();
        const auto step = [&] {
            HeroService::Instance->HealToFull();
            return condition();
        };
        game->Until(what, step, maxSeconds);
    }

private:
    int _made = 0;
};

}  // namespace game
