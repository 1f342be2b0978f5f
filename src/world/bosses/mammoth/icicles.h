#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "world/bosses/strikes.h"
#include "world/gathering/resource_interactable_base.h"

namespace game {
class Projectile;
}

namespace game::mammoth {

/// A fallen icicle. Struck with the pickaxe, it shoots a bolt to the right, which stuns the Mammoth.
class IceVein : public ResourceInteractableBase, public engine::IContactListener {
public:
    void Describe(engine::Fields& fields) override;

    void Interact() override;
    void StopInteraction() override;
    void ReceiveAttack(const std::shared_ptr<Attack>& attack) override;

    std::string_view ContactTag() const override { return "Hostile"; }
    void OnTriggerEnter(engine::Collider& other) override;
    /// Whether its bolt is still to come.
    bool IsUnmined() const { return !_mined && !GetObject().IsDoomed(); }

private:
    void Start() override;

    engine::Template<Projectile> _projectile;
    bool _mined = false;
};

/// Falls, hurts, and becomes a vein where it meets the ground.
class IcicleElement : public MagicStrike, public engine::IContactListener {
public:
    void Describe(engine::Fields& fields) override;

    std::string_view ContactTag() const override { return "Ground"; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Awake() override;

    engine::Template<IceVein> _iceVein;
};

/// Marks for a second where an icicle will land.
class IcicleTelegraph : public engine::Component {
private:
    void Start() override { GetObject().Destroy(1); }
};

/// Drops icicles until the arena holds its number of veins.
class IcicleController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Spawn() { StartRoutine(DropIcicles()); }
    engine::Routine DropIcicles();

    int spawnCount = 3;

private:
    engine::Handle<engine::GameObject> _startPoint, _endPoint;
    engine::Template<IcicleTelegraph> _telegraph;
    engine::Template<IcicleElement> _icicle;
};

}  // namespace game::mammoth
