/*
 * Moves a pet each frame in one of three ways: to a chosen piece of loot, back towards a hero who
 * is far off, or in a circle around a point above the hero. Init supplies the pet and its base
 * numbers, and until then Update does nothing. Every base number goes through the pet's buffs when
 * it is used, so a changed perk counts from the next read. Loot is fetched one piece at a time,
 * with a rest after each attempt.
 */
#include "progression/pets/pet_movement.h"

#include "economy/loot/loot_item.h"
#include "economy/loot/loot_manager.h"
#include "engine/core/frame_time.h"
#include "engine/core/number_format.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/signals.h"
#include "hero/view/player_character.h"
#include "ports/floating_text.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"

namespace game {

namespace {

using engine::Vec2;

constexpr Vec2 AnchorOffset{0, 1.5f};
constexpr Vec2 TextOffset{0, 1};
/// How near to its orbit the pet counts as on it, and how far the orbit's radius swings.
constexpr float OrbitTolerance = 0.1f, OrbitWobble = 0.3f;
// The rest after a refused pickup, so that the pet does not try again, and repeat its message,
// every frame.
constexpr float FullInventoryCooldown = 5;
constexpr engine::Color RefusedColor{0.9f, 0.1f, 0.2f, 1}, ExperienceColor{0, 0.5f, 0.9f, 1};

}  // namespace

void PetMovement::Awake() {
    _spriteRenderer = &RequireComponent<engine::SpriteRenderer>();
    GetObject().KeepAcrossScenes();
    // The pet outlives the hero's view, so each newly bound view replaces the old one and the pet
    // jumps to it.
    engine::SignalBus::Instance->Subscribe<PlayerViewBindSignal>(this, [this](const PlayerViewBindSignal& signal) {
        _playerCharacter = signal.View;
        SetPosition(signal.View->GetObject().Position());
    });
}

void PetMovement::Init(Pet& pet, PlayerCharacter* hero) {
    _pet = &pet;
    _base = pet.Scriptable().petStats;
    _playerCharacter = hero;
}

float PetMovement::Buffed(float baseValue, PetPerkBuffType type) const {
    return _pet->BuffStorage().CalculateModifiedValue(baseValue, type);
}

float PetMovement::FollowRadius() const {
    return Buffed(_base->followRadius, PetPerkBuffType::FollowRadius);
}

float PetMovement::Stride() const {
    return Buffed(_base->flySpeed, PetPerkBuffType::FlySpeed) * engine::Time::Delta();
}

void PetMovement::Update() {
    if (!_playerCharacter || !_pet) return;
    // A chosen target goes before following, so the pet finishes its errand even when the hero
    // walks away.
    if (_targetLootItem) return MoveToLoot();
    // The base is 0, so without a buff the result stays below 1 and no loot is sought.
    if (_canCollect && Buffed(0, PetPerkBuffType::AutoPickup) >= 1) ChooseNearestLoot();

    const Vec2 anchor = _playerCharacter->GetObject().Position() + AnchorOffset;
    // The slack keeps a circling pet from being taken for one left behind. A follow radius of 2.5
    // gives a limit of 2.9, while the orbit around 2 swings only between 1.7 and 2.3.
    if (Distance(Position(), anchor) > FollowRadius() + OrbitTolerance + OrbitWobble) {
        FlyTowards(anchor);
    } else {
        Orbit(anchor);
    }
}

void PetMovement::FlyTowards(Vec2 target) {
    Face((target - Position()).Normalized());
    SetPosition(MoveTowards(Position(), target, Stride()));
}

void PetMovement::Orbit(Vec2 anchor) {
    // A follow radius of 2.5 rests at 2; a small one never brings the orbit below 1.
    const float restRadius = std::max(FollowRadius() - 0.5f, 1.f);
    const Vec2 offset = Position() - anchor;
    const bool onOrbit = std::abs(offset.Length() - restRadius) < OrbitTolerance;
    if (onOrbit) {
        const float degrees = Buffed(_base->orbitSpeed, PetPerkBuffType::OrbitSpeed) * engine::Time::Delta();
        // 45 degrees a second is about 0.785 radians. The remainder keeps the angle within one
        // turn, so it does not grow and lose precision.
        _orbitAngle = std::fmod(_orbitAngle + degrees * engine::DegreesToRadians, 2 * engine::Pi);
    } else {
        // Off the orbit the angle is taken from where the pet is, so it drifts straight in or out
        // instead of cutting across the circle.
        _orbitAngle = std::atan2(offset.y, offset.x);
    }
    const float radius = restRadius + OrbitWobble * static_cast<float>(std::sin(1.5 * engine::Time::Now()));
    const Vec2 target = anchor + Vec2{std::cos(_orbitAngle), std::sin(_orbitAngle)} * radius;
    if (onOrbit) Face((target - Position()).Normalized());
    // Here the stride is a share of the gap and not a distance: speed 3 in a frame of 0.02 seconds
    // closes 6% of it.
    SetPosition(Lerp(Position(), target, Stride()));
}

void PetMovement::Face(Vec2 direction) {
    // Near-vertical flight keeps the last side, which stops the sprite from flickering left and
    // right.
    if (std::abs(direction.x) > 0.01f) _spriteRenderer->flipX = direction.x < 0;
}

void PetMovement::ChooseNearestLoot() {
    const std::vector<LootItem*> loot = LootManager::GetAvailableLootItems();
    const auto distance = [this](const LootItem* item) { return Distance(item->Position(), Position()); };
    // The minimum of an empty range is undefined, hence the check.
    if (!loot.empty()) _targetLootItem = std::ranges::min(loot, {}, distance);
}

void PetMovement::MoveToLoot() {
    LootItem& loot = *_targetLootItem;
    // The hero was quicker, which is no reason to complain of a full inventory.
    if (loot.Picked) {
        // No rest follows, so the pet may choose other loot in the next frame.
        _targetLootItem = nullptr;
        return;
    }
    FlyTowards(loot.Position());
    if (Distance(Position(), loot.Position()) > Buffed(_base->lootPickupRadius, PetPerkBuffType::PickupRadius)) return;

    _targetLootItem = nullptr;
    _canCollect = false;
    // Collect runs at once, as an argument, and its answer sets the delay. Until that has passed
    // _canCollect stays false and no new target is chosen.
    engine::Tween::Delay(this, Collect(loot), [this] { _canCollect = true; });
}

float PetMovement::Collect(LootItem& loot) {
    const CollectResult result = loot.Collect(false);
    if (result == CollectResult::NotCollected) {
        if (IFloatingText::Instance)
            IFloatingText::Instance->Show(RefusedColor, "No Inventory space!", GetObject(), TextOffset, 16);
        return FullInventoryCooldown;
    }
    // Worked out before the pet is fed, so a level gained from this piece does not alter its own
    // cooldown.
    const float cooldown = Buffed(_base->collectCooldown, PetPerkBuffType::CollectCooldown);
    // Only a result of Collected feeds the pet; others still cost the normal cooldown.
    const float experience = result == CollectResult::Collected ? PetService::Instance->FeedActivePet(1) : 0;
    if (experience > 0) {
        const std::string text = "+" + engine::format::Trimmed(experience, 1) + " pet XP";
        if (IFloatingText::Instance) IFloatingText::Instance->Show(ExperienceColor, text, GetObject(), TextOffset, 12);
    }
    return cooldown;
}

}  // namespace game
