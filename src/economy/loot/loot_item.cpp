/*
 * Runs a pickup from its toss to its removal. Spawn fills in the item and throws it, Start sets
 * the timers, and Collect or auto-loot leads to Pick. Pick checks room and event cap, delivers the
 * goods, and starts two routines side by side: FlyAway moves the sprite and FadeOut ends by
 * destroying the object. A stack thrown away by the player takes its own path through the room
 * check and delivery, because the original stack must come back.
 */
#include "economy/loot/loot_item.h"

#include "economy/items/item.h"
#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_manager.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "foundation/game_service.h"
#include "foundation/save/item_detail.h"
#include "hero/hero_service.h"
#include "progression/quests/daily_quests_service.h"
#include "progression/quests/quests_service.h"

namespace game {

namespace {

constexpr char DefaultPrefab[] = "Prefabs/Loot/LootDropPrefab";
constexpr float TossForce = 300;
constexpr float FadeSeconds = 0.5f;

}  // namespace

LootItem& LootItem::Spawn(const engine::Template<LootItem>& prefab, engine::Vec2 position, Item* item, int count,
                          bool far) {
    // Awake sets _renderer and _rigidbody, so it has to have run by the time Instantiate returns.
    LootItem& loot = prefab.Instantiate(position);
    loot.item = item;
    loot.count = count;
    loot._renderer->sprite = item->sprite;
    // These factors are scaled by TossForce: upwards, 0.5 to 1 becomes a force of 150 to 300, and
    // a far toss 300 to 450.
    const float sideways = far ? engine::Random::Range(-0.7f, 0.7f) : engine::Random::Range(-0.5f, 0.5f);
    const float upwards = far ? engine::Random::Range(1.f, 1.5f) : engine::Random::Range(0.5f, 1.f);
    loot._rigidbody->AddForce(engine::Vec2{sideways, upwards} * TossForce);
    return loot;
}

LootItem& LootItem::DropByPlayer(engine::Vec2 position, std::shared_ptr<ItemDetail> stack) {
    const engine::Template<LootItem> prefab = &engine::Resources::Require<engine::Prefab>(DefaultPrefab);
    // The item and amount are read from the stack here, before it is moved into the pickup below.
    LootItem& loot = Spawn(prefab, position, stack->Item, stack->Amount, true);
    loot.manualDropped = true;
    loot._droppedStack = std::move(stack);
    return loot;
}

void LootItem::Describe(engine::Fields& fields) {
    fields("item", item);
    fields("count", count);
    fields("speed", speed);
    fields("delay", delay);
}

void LootItem::Awake() {
    _collider = &RequireComponent<engine::BoxCollider>();
    _renderer = &RequireComponent<engine::SpriteRenderer>();
    _rigidbody = &RequireComponent<engine::Rigidbody>();
}

void LootItem::OnEnable() {
    LootManager::RegisterLoot(this);
}

void LootItem::Start() {
    engine::Tween::Delay(this, PickDelay, [this] { _pickable = true; });
    engine::Tween::Delay(this, DespawnTime, [this] {
        // A pickup taken just before this fires is left alone, since FadeOut destroys it.
        if (!Picked) GetObject().Destroy();
    });
    // This makes a single attempt. If the inventory is full at that moment, the pickup stays until
    // it is collected or despawns.
    if (GameService::Instance->IsAutoLootOn()) engine::Tween::Delay(this, AutoLootDelay, [this] { Pick(); });
}

void LootItem::OnDisable() {
    LootManager::UnregisterLoot(this);
}

CollectResult LootItem::Collect(bool) {
    // Covers a pickup already taken as well as one still in its opening delay, because Pick clears
    // _pickable.
    if (!_pickable) return CollectResult::NotPickable;
    return Pick() ? CollectResult::Collected : CollectResult::NotCollected;
}

bool LootItem::Pick() {
    if (!_pickable || Picked) return false;
    // Room is checked first because PassEventCap spends daily allowance; the other way round, a
    // full inventory would use it up without giving the item.
    if (!HasRoom() || !PassEventCap()) return false;
    // Set before delivery, so that a further call to Pick is refused from here on and the goods
    // are handed over once.
    Picked = true;
    _pickable = false;

    Deliver();
    if (!manualDropped) ProgressQuests();
    AudioService::Instance->Play(Clip::ItemCollect);
    _collider->SetEnabled(false);
    StartRoutine(FadeOut());
    StartRoutine(FlyAway());
    return true;
}

void LootItem::Mark() {
    engine::Log::Info("Marked");
    Marked = true;
}

bool LootItem::HasRoom() const {
    if (_droppedStack) return PlayerInventoryService::Instance->CanHold({_droppedStack});
    return Trader::CanAdd(Grant{{item, static_cast<float>(count)}});
}

void LootItem::Deliver() {
    if (_droppedStack) return PlayerInventoryService::Instance->ForceAdd(std::move(_droppedStack));
    Trader::Add(Grant{{item, static_cast<float>(count)}}, false);
}

bool LootItem::PassEventCap() {
    if (Marked || manualDropped) return true;
    EventLootService& events = *EventLootService::Instance;
    if (!events.Loot(item)) return false;
    // The pickup that fills the cap clears the rest of the event's items off the floor. With a cap
    // of 10 and 9 collected, Loot makes it 10 and the others go. The list is a copy, so their
    // unregistering does not disturb the loop.
    if (events.ActiveEvent() && events.CollectedToday() >= events.MaxPerDay()) {
        for (LootItem* other : LootManager::GetUnmarkedLootItems(events.EventItem())) {
            // This pickup is still in the list, as Picked is set only after the check, and it must
            // survive to be delivered. What the player dropped is spared too, being outside the
            // cap.
            if (other != this && !other->manualDropped) other->GetObject().Destroy();
        }
    }
    return true;
}

void LootItem::ProgressQuests() const {
    for (QuestsNames quest : item->questsToProgress) {
        QuestsService::Instance->UpdateQuestProgress(quest, count);
        DailyQuestsService::Instance->UpdateQuestProgress(quest, count);
    }
}

engine::Vec2 LootItem::DirectionToHero() const {
    const HeroService& hero = *HeroService::Instance;
    return hero.View() ? (OffsetPosition(hero.Position()) - Position()).Normalized() : engine::Vec2{};
}

engine::Routine LootItem::FlyAway() {
    const engine::Vec2 away = -DirectionToHero();
    // Drifts away from the hero while slowing smoothly: with speed 5, halfway through the delay
    // the factor is 1 - 0.25 * 2 = 0.5, so 2.5. A delay of zero skips the loop and with it the
    // division.
    for (float elapsed = 0; elapsed < delay; elapsed += engine::Time::Delta()) {
        const float progress = elapsed / delay;
        _rigidbody->velocity = away * speed * (1 - progress * progress * (3 - 2 * progress));
        co_await engine::NextFrame();
    }
    // Has no exit of its own and runs until FadeOut destroys the object. The direction is taken
    // anew each frame to follow a moving hero.
    while (true) {
        _rigidbody->velocity = DirectionToHero() * speed;
        co_await engine::NextFrame();
    }
}

engine::Routine LootItem::FadeOut() {
    _rigidbody->gravityScale = 0;
    co_await engine::Seconds(delay);
    // The loop lasts a second but the alpha reaches zero after FadeSeconds, so the pickup flies on
    // unseen for the last half.
    for (float elapsed = 0; elapsed < 1; elapsed += engine::Time::Delta()) {
        _renderer->color.a = 1 - engine::Clamp01(elapsed / FadeSeconds);
        co_await engine::NextFrame();
    }
    GetObject().Destroy();
}

}  // namespace game
