#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LootItem;
class Pet;
class PetStatsScriptable;
class PlayerCharacter;
enum class PetPerkBuffType;

/// Flies a pet after the hero, circles the hero at rest and, with the perk for it, fetches loot. It outlives scenes.
class PetMovement : public engine::Component {
public:
    void Init(Pet& pet, PlayerCharacter* hero);

protected:
    void Awake() override;

private:
    void Update() override;
    float Buffed(float baseValue, PetPerkBuffType type) const;
    float FollowRadius() const;
    /// How far it flies in this frame.
    float Stride() const;

    void FlyTowards(engine::Vec2 target);
    void Orbit(engine::Vec2 anchor);
    void Face(engine::Vec2 direction);
    void ChooseNearestLoot();
    void MoveToLoot();
    /// Answers how long to rest afterwards.
    float Collect(LootItem& loot);

    engine::Handle<Pet> _pet;
    const PetStatsScriptable* _base = nullptr;
    engine::Handle<PlayerCharacter> _playerCharacter;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<LootItem> _targetLootItem;
    /// In radians.
    float _orbitAngle = 0;
    bool _canCollect = true;
};

}  // namespace game
