/*
 * Places a boss's chest and pays out its loot once. DropBossChest creates the chest, then passes
 * on the bulk option, the drop table, the magic find and the key, which also reach the chest's
 * window if the controller is one. Drop later charges the keys and spawns the loot.
 */
#include "world/bosses/boss_chest.h"

#include "economy/loot/loot_drop.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/trading/trader.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "ports/boss_chest_window.h"
#include "progression/cards/enemy_card.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

// Keeps the bare loot pointer, so the drop table must outlive the chest. The magic find is the
// value at the boss's death, not at the opening.
void BossChest::SetLoot(LootDrop* loot, float magicFind, int dropAttempts, const std::optional<MarketLot>& key) {
    _loot = loot;
    _mf = magicFind;
    _dropAttempts = dropAttempts;
    _openCon = key;
    if (auto* window = controller.As<IBossChestWindow>()) window->SetChest(*this, key ? key->acquiarable : nullptr);
}

void BossChest::EnableBulk(bool unlocked) {
    if (auto* window = controller.As<IBossChestWindow>()) window->EnableBulk(unlocked);
}

void BossChest::Interact() {
    if (!_looted) NpcController::Interact();
}

void BossChest::Drop(int openings) {
    if (_looted || !_loot) return;
    if (_openCon) {
        const auto keys = static_cast<float>(openings);
        // One key per opening: 10 openings cost 10 keys. A failed payment returns before _looted
        // is set, so the hero can try again.
        if (!Trader::CanSpend(_openCon->acquiarable, keys) || !Trader::Spend(Price{{_openCon->acquiarable, keys}}))
            return;
    }
    StopInteraction();
    _looted = true;
    _loot->SpawnDrop(Position(), {0, 1}, _mf, openings, true, true);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("open");
}

namespace {

/// The nearest x on which the camera can centre; the middle of a scene that the screen shows whole.
float Centrable(float x) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !camera->confiner) return x;
    const engine::Rect& box = *camera->confiner;
    const float half = camera->VisibleArea().width / 2, low = box.x + half, high = box.Max().x - half;
    // In a box from 0 to 100 with 20 visible, x is held between 10 and 90, so 97 becomes 90. In a
    // box only 15 wide, low is 10 and high is 5, and the chest goes to the middle, 7.5.
    return low > high ? box.Center().x : engine::Clamp(x, low, high);
}

}  // namespace

BossChest& PlaceChest(const engine::Template<BossChest>& prefab, engine::Vec2 from) {
    constexpr float Tilt = -4.9f;
    BossChest& chest = prefab.Instantiate({Centrable(from.x), from.y});
    chest.GetObject().SetRotation(Tilt);
    return chest;
}

void DropBossChest(const engine::Template<BossChest>& prefab, const EnemyNpcController& boss,
                   const std::optional<MarketLot>& key, bool bulk) {
    constexpr float Height = -2;  // The same in every arena.
    BossChest& chest = PlaceChest(prefab, {boss.Position().x, Height});
    chest.EnableBulk(bulk);
    const float magicFind = PlayerStatsCollectionService::Instance->GetValue(Stat::MagicFind);
    chest.SetLoot(boss.config->Drop(), magicFind, boss.dropAttempts, key);
}

}  // namespace game
