/*
 * Connects scene objects to the loot code: one component forwards to its loot table, the other
 * spawns a single reward on a button click and then removes itself.
 */
#include "economy/loot/loot_components.h"

#include "economy/items/item.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "engine/ui/ui.h"
#include "foundation/game_service.h"
#include "hero/hero_service.h"

namespace game {

void LootDropController::Describe(engine::Fields& fields) {
    fields.Required("loot", loot);
}

void LootDropController::Drop(engine::Vec2 origin, engine::Vec2 offset, float magicFind, int attempts) const {
    // Four arguments select the rolling overload with its defaults: no spreading, no marking and
    // no multi-loot, so each guaranteed item comes exactly once per attempt.
    loot->SpawnDrop(origin, offset, magicFind, attempts);
}

void Rewarder::Describe(engine::Fields& fields) {
    fields.Required("reward", reward);
    fields.Required("lootDropPrefab", lootDropPrefab);
}

void Rewarder::Start() {
    if (GameService::Instance->IsRewardCollected()) return DestroyComponent();
    RequireComponent<engine::ui::UIDocument>().Root()->Require("Button")->OnClick(this, [this] {
        LootItem::Spawn(lootDropPrefab, HeroService::Instance->Position(), reward, 1);
        DestroyComponent();
    });
}

}  // namespace game
