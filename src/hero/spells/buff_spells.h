#pragma once

#include "hero/spells/spell.h"

namespace game {

/// Puts a timed status effect on the hero, and a copy of the spell's template as its visual.
class BuffSpell : public Spell {
public:
    void Cast(engine::GameObject& caster, int level) override;

protected:
    enum class Visual { PlaysOnce, LastsWithEffect };

    BuffSpell(const char* effectUid, Visual visual) : _effectUid(effectUid), _visual(visual) {}

    std::string Strength(int level) const { return Whole(Value(&SpellData::baseValue, level)); }
    std::string Duration(int level) const { return Whole(Value(&SpellData::duration, level)); }
    /// For a buff that grows in strength: the next level reads "+", the gain, and `gainSuffix`.
    TradableDescription ComposeByStrength(const std::string& text, int level, const std::string& gainSuffix) const;

private:
    const char* _effectUid;
    Visual _visual;
};

class DragonSoul : public BuffSpell {
public:
    DragonSoul();
    TradableDescription Description(int level) const override;
};

/// Also heals by as much as it raises the maximum.
class LastStand : public BuffSpell {
public:
    LastStand();
    void Cast(engine::GameObject& caster, int level) override;
    TradableDescription Description(int level) const override;
};

class IceArmor : public BuffSpell {
public:
    IceArmor();
    TradableDescription Description(int level) const override;
};

class LightningOverload : public BuffSpell {
public:
    LightningOverload();
    TradableDescription Description(int level) const override;
};

class Dodge : public BuffSpell {
public:
    Dodge();
    TradableDescription Description(int level) const override;
};

class RapidFire : public BuffSpell {
public:
    RapidFire();
    TradableDescription Description(int level) const override;
};

}  // namespace game
