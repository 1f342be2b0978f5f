/*
 * Offers a single reward through a button and removes the offer once it is taken, or at the start
 * if the game service reports it as collected.
 */
#include "economy/loot/rewarder.h"

#include "economy/items/item.h"
#include "economy/loot/loot_item.h"
#include "engine/ui/ui.h"
#include "foundation/game_service.h"
#include "hero/hero_service.h"

namespace game {

void Rewarder::Describe(engine::Fields& fields) {
    fields.Required("reward", reward);
    fields.Required("lootDropPrefab", lootDropPrefab);
}

void Rewarder::Start() {
    // Goes through Leave and not straight to DestroyComponent, because the button is part of the
    // document and has to be hidden separately.
    if (GameService::Instance->IsRewardCollected()) return Leave();
    RequireComponent<engine::ui::UIDocument>().Root()->Require("Button")->OnClick(this, [this] {
        LootItem::Spawn(lootDropPrefab, HeroService::Instance->Position(), reward, 1);
        Leave();
    });
}

void Rewarder::Leave() {
    // The button would otherwise stay on screen with nothing behind it.
    RequireComponent<engine::ui::UIDocument>().Root()->Require("Button")->SetDisplay(false);
    DestroyComponent();
}

}  // namespace game
