#pragma once

#include "engine/scene/prefab.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Item;
struct ItemDetail;

enum class CollectResult { Collected, NotCollected, NotPickable };

/// An item lying in the scene. Once taken it flies to the hero and fades; untaken, it despawns in the end.
class LootItem : public engine::Component {
public:
    static constexpr float PickDelay = 0.1f, AutoLootDelay = 5, DespawnTime = 1200;

    /// Makes a pickup and tosses it up: a little, or with `far` as from a burst chest.
    static LootItem& Spawn(const engine::Template<LootItem>& prefab, engine::Vec2 position, Item* item, int count,
                           bool far = false);
    /// What the player throws out of the inventory. Taken back, it is the same stack, with its enhancement and wear,
    /// and advances no quest.
    static LootItem& DropByPlayer(engine::Vec2 position, std::shared_ptr<ItemDetail> stack);
    /// The hero's centre, for the position of the feet.
    static engine::Vec2 OffsetPosition(engine::Vec2 position) { return position + engine::Vec2{0, 1}; }

    void Describe(engine::Fields& fields) override;
    CollectResult Collect(bool byPlayer = false);
    bool Pick();
    void Mark();

    Item* item = nullptr;
    int count = 1;
    float speed = 5, delay = 1;
    bool manualDropped = false;
    bool Picked = false;
    /// Exempt from the event cap.
    bool Marked = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool HasRoom() const;
    bool PassEventCap();
    void Deliver();
    void ProgressQuests() const;
    /// Zero while the hero has no view.
    engine::Vec2 DirectionToHero() const;
    engine::Routine FlyAway();
    engine::Routine FadeOut();

    engine::Handle<engine::BoxCollider> _collider;
    engine::Handle<engine::SpriteRenderer> _renderer;
    engine::Handle<engine::Rigidbody> _rigidbody;
    bool _pickable = false;
    std::shared_ptr<ItemDetail> _droppedStack;
};

}  // namespace game
