#pragma once

#include "engine/input/input.h"
#include "engine/scene/prefab.h"

namespace game {

class Item;
class LootDrop;
class LootItem;

/// Gives an object a loot table to drop from.
class LootDropController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Drop(engine::Vec2 origin, engine::Vec2 offset, float magicFind, int attempts) const;

    LootDrop* loot = nullptr;
};

/// A one-time button, "Button" in the object's document, that drops a reward at the hero's feet.
class Rewarder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    Item* reward = nullptr;
    engine::Template<LootItem> lootDropPrefab;

private:
    void Start() override;
};

/// Keeps the looting action enabled while it is itself.
class ItemLooter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("lootAction", lootAction); }

    engine::InputAction lootAction;

private:
    void OnEnable() override { lootAction.Enable(); }
    void OnDisable() override { lootAction.Disable(); }
};

}  // namespace game
