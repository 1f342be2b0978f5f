#pragma once

#include "economy/stats/stat.h"
#include "economy/trading/tradable_description.h"
#include "hero/spells/spell_data.h"

namespace game {

/// The component on a spell's template. Its operations run on the template itself, which is in no scene: `Cast` makes
/// whatever objects the spell needs.
class Spell : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Cast(engine::GameObject& caster, int level) = 0;
    virtual TradableDescription Description(int level) const = 0;
    /// For an enhancement that adds that many levels. Empty unless overridden.
    virtual TradableDescription AddLevelsDescription(int /*levels*/) const { return {}; }

    SpellData* spellData = nullptr;

protected:
    using Curve = GrowthRate* SpellData::*;

    float Value(Curve curve, int level) const { return AtLevel(spellData->*curve, level); }
    /// What the next level adds.
    float Gain(Curve curve, int level) const { return Value(curve, level + 1) - Value(curve, level); }
    engine::Prefab& OwnTemplate() const { return *spellData->spellPrefab.Get(); }

    /// Ends `text` with the costs at that level. `nextLevel` gives way to "Maxed out" unless there is a gain.
    TradableDescription Compose(const std::string& text, int level, float gain, const std::string& nextLevel) const;
    static std::string Whole(float value);
    static std::string NameOf(Stat stat);
};

/// A spell that deals a share of the hero's attack.
class DamageSpell : public Spell {
public:
    TradableDescription Description(int level) const final;
    TradableDescription AddLevelsDescription(int levels) const final;

protected:
    /// How upgrades name the spell: in their sentence, and on their stat line.
    DamageSpell(const char* subject, const char* label) : _subject(subject), _label(label) {}

    /// The description up to its costs.
    virtual std::string Effect(int level) const = 0;
    virtual std::string NextLevel(int level) const;

    /// "150% ATK". A spell that is not learnt yet shows its first level.
    std::string Share(int level) const;
    std::string PercentGain(int level) const { return Whole(Gain(&SpellData::percentDamage, level) * 100); }

private:
    const char* _subject;
    const char* _label;
};

}  // namespace game
