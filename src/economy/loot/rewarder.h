#pragma once

#include "engine/scene/prefab.h"

namespace game {

class Item;
class LootItem;

/// A one-time gift: the button "Button" of its object's document drops the reward at the hero's feet, and then goes.
class Rewarder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    Item* reward = nullptr;
    engine::Template<LootItem> lootDropPrefab;

private:
    void Start() override;
    void Leave();
};

}  // namespace game
