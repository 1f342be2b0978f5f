/*
 * Defines the stats that feed other stats, such as attributes that raise attack, health or
 * gathering power. A factory picks the class for each stat, and a pass over the map lets every
 * primary stat replace the modifiers it put on its targets. Those modifiers carry the primary stat
 * as their source, so the pass can be repeated without adding up. It has to be run again after a
 * primary stat changes, since nothing here watches for that.
 */
#include "economy/stats/primary_stats.h"

#include "foundation/enums.h"
#include "hero/player_class_service.h"

namespace game {

namespace {

/// Replaces what the primary stat `source` gives to the target.
void Derive(CharacterStat& target, Stat source, StatModType type, float value, bool applies = true) {
    // The old modifier goes even when the new one does not apply, so a bonus ends once its
    // condition no longer holds.
    target.RemoveAllModifiersFromSource(source);
    if (applies) target.AddModifier(StatModifier(value, type, source));
}

class PrimaryStat : public CharacterStat, public IPrimaryStat {
public:
    explicit PrimaryStat(float value) : CharacterStat(value) {}
};

class StatAtk : public PrimaryStat {
public:
    using PrimaryStat::PrimaryStat;
    void CalculateSecondaryStats(StatMap<Stat>& stats) override {
        // The value is a fraction while the modifier counts in percent: 0.25 becomes 25, a factor
        // of 1.25 if no other additive percentage joins it.
        Derive(stats.At(Stat::PAtk), Stat::Atk, StatModType::PercentAdd, Value() * 100);
        Derive(stats.At(Stat::MAtk), Stat::Atk, StatModType::PercentAdd, Value() * 100);
    }
};

class StatCon : public PrimaryStat {
public:
    using PrimaryStat::PrimaryStat;
    void CalculateSecondaryStats(StatMap<Stat>& stats) override {
        // With 4 Con, maximum health is multiplied by 1.2 and its regeneration by 1.04.
        Derive(stats.At(Stat::MaxHp), Stat::Con, StatModType::PercentMult, Value() * 5);
        Derive(stats.At(Stat::HpRegen), Stat::Con, StatModType::PercentMult, Value());
    }
};

class StatMen : public PrimaryStat {
public:
    using PrimaryStat::PrimaryStat;
    void CalculateSecondaryStats(StatMap<Stat>& stats) override {
        Derive(stats.At(Stat::MaxMana), Stat::Men, StatModType::PercentMult, Value() * 5);
        Derive(stats.At(Stat::ManaRegen), Stat::Men, StatModType::PercentMult, Value());
        Derive(stats.At(Stat::Mdef), Stat::Men, StatModType::PercentMult, Value() * 5);
    }
};

/// An attribute that raises the attack of one class.
template <Stat Own, PlayerClass Class>
class ClassAttribute : public PrimaryStat {
public:
    using PrimaryStat::PrimaryStat;
    void CalculateSecondaryStats(StatMap<Stat>& stats) override {
        const PlayerClassService* classes = PlayerClassService::Instance;
        // Without a class service, or while another class is current, the attribute gives no
        // attack. For the matching class, a value of 3 gives 30 percent.
        const bool applies = Value() > 0 && classes && classes->CurrentClass() == Class;
        Derive(stats.At(Stat::PAtk), Own, StatModType::PercentMult, Value() * 10, applies);
    }
};

/// Turns an attribute into gathering power.
template <Stat Own, Stat Attribute, Stat Power>
class Proficiency : public PrimaryStat {
public:
    using PrimaryStat::PrimaryStat;
    void CalculateSecondaryStats(StatMap<Stat>& stats) override {
        // The product is added as a base amount: 20 Str at a proficiency of 0.5 gives 10 mining
        // power, which later percentages then raise. The attribute must be in the map too, or the
        // look-up throws.
        Derive(stats.At(Power), Own, StatModType::Base, stats.GetValue(Attribute) * Value(), Value() > 0);
    }
};

using StatStr = ClassAttribute<Stat::Str, PlayerClass::Warrior>;
using StatDex = ClassAttribute<Stat::Dex, PlayerClass::Rogue>;
using StatInt = ClassAttribute<Stat::Int, PlayerClass::Mage>;
using StatMiningProficiency = Proficiency<Stat::MiningProficiency, Stat::Str, Stat::MiningPower>;
using StatWoodcuttingProficiency = Proficiency<Stat::WoodcuttingProficiency, Stat::Dex, Stat::WoodcuttingPower>;

}  // namespace

// A new kind of primary stat needs a case here; otherwise it becomes a plain stat and derives
// nothing.
std::unique_ptr<CharacterStat> CreateStat(Stat stat, float baseValue) {
    switch (stat) {
        case Stat::Str: return std::make_unique<StatStr>(baseValue);
        case Stat::Con: return std::make_unique<StatCon>(baseValue);
        case Stat::Dex: return std::make_unique<StatDex>(baseValue);
        case Stat::Int: return std::make_unique<StatInt>(baseValue);
        case Stat::Men: return std::make_unique<StatMen>(baseValue);
        case Stat::Atk: return std::make_unique<StatAtk>(baseValue);
        case Stat::MiningProficiency: return std::make_unique<StatMiningProficiency>(baseValue);
        case Stat::WoodcuttingProficiency: return std::make_unique<StatWoodcuttingProficiency>(baseValue);
        default: return std::make_unique<CharacterStat>(baseValue);
    }
}

// The order of the stats does not matter, because no primary stat is the target of another. A
// derivation that targets a primary stat would break this, as its reader might already have run.
void CalculateSecondaryStats(StatMap<Stat>& stats) {
    for (Stat stat : stats.Keys()) {
        // The cast goes sideways from the stat to the interface and gives null for plain stats,
        // which are skipped. Deriving changes modifiers but not the map, so the key list stays
        // valid during the loop.
        if (auto* primary = dynamic_cast<IPrimaryStat*>(&stats.At(stat))) primary->CalculateSecondaryStats(stats);
    }
}

}  // namespace game
