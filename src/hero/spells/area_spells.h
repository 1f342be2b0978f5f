#pragma once

#include "hero/damage/attack.h"
#include "hero/spells/spell.h"

namespace game {

class LightningSpawner;

/// A spell whose copies in the scene hurt the enemies that their collider touches, until their animation ends them.
class AreaSpell : public DamageSpell, public IAttack {
public:
    void Validate(engine::Problems& problems) override;

    /// On a copy: fixes its damage and switches its collider on.
    virtual void LaunchPrefab(int level);
    std::shared_ptr<Attack> CreateAttack() override;

protected:
    using DamageSpell::DamageSpell;

    void Awake() override;
    engine::Event<>& AnimationEvent(std::string_view call);

private:
    float _mainDamage = 0;
    /// A multiplier.
    float _additionalDamage = 0;
};

/// A great blade that falls in front of the hero.
class BladeStrike : public AreaSpell {
public:
    BladeStrike() : AreaSpell("Blade strike", "Blade strike") {}
    void Describe(engine::Fields& fields) override;
    void Cast(engine::GameObject& caster, int level) override;

private:
    void Awake() override;
    std::string Effect(int level) const override;

    /// From the caster, times the way it faces.
    engine::Vec2 _swift;
};

/// A chain of bolts on random enemies.
class LightningStrike : public AreaSpell {
public:
    LightningStrike() : AreaSpell("Lightning strike", "Lightning strike Damage") {}
    void Describe(engine::Fields& fields) override;
    void Cast(engine::GameObject& caster, int level) override;

private:
    void Awake() override;
    std::string Effect(int level) const override;
    int Count(int level) const { return engine::ToInt(Value(&SpellData::maxTargets, level)); }

    engine::Template<LightningSpawner> _lightningSpawner;
};

/// Places the bolts of one `LightningStrike`.
class LightningSpawner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Strikes now, and `count` more times.
    void LaunchChain(int count, int level);

private:
    float _interval = 0;
    engine::Template<LightningStrike> _lightningStrikePrefab;
};

/// A rain of arrows on the nearest enemy, which hits again each time its animation switches the collider back on.
class ArrowBarrage : public AreaSpell {
public:
    ArrowBarrage() : AreaSpell("Arrow barrage", "Arrow barrage") {}
    void Cast(engine::GameObject& caster, int level) override;
    void LaunchPrefab(int level) override;

private:
    void Awake() override;
    std::string Effect(int level) const override;
    void SwiftCollider();
    void EndShacking();
};

}  // namespace game
