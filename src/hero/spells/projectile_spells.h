#pragma once

#include "hero/spells/spell.h"

namespace game {

/// A slash that stands in front of the hero for a moment.
class Cleave : public DamageSpell {
public:
    Cleave() : DamageSpell("Cleave", "Cleave Damage") {}
    void Cast(engine::GameObject& caster, int level) override;

private:
    engine::Routine Slash(engine::Handle<engine::GameObject> caster, int level);
    std::string Effect(int level) const override;
    std::string NextLevel(int level) const override;
};

/// A spell whose template is a `ComplexProjectile`.
class LauncherSpell : public DamageSpell {
protected:
    using DamageSpell::DamageSpell;

    /// Plays the attack in that pose, and launches so many seconds into it.
    void CastInPose(engine::GameObject& caster, int level, int pose, float delay);

private:
    engine::Routine Launch(engine::Handle<engine::GameObject> caster, int level, float delay);
};

class LightningOrb : public LauncherSpell {
public:
    LightningOrb() : LauncherSpell("Lightning orb", "Lightning orb Damage") {}
    void Cast(engine::GameObject& caster, int level) override;

private:
    std::string Effect(int level) const override;
};

/// One piercing arrow, despite its name.
class TripleShot : public LauncherSpell {
public:
    TripleShot() : LauncherSpell("Piercing Arrow", "Piercing Arrow Damage") {}
    void Cast(engine::GameObject& caster, int level) override;

private:
    std::string Effect(int level) const override;
    std::string NextLevel(int level) const override;
};

}  // namespace game
