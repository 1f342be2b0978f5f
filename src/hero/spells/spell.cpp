/*
 * Turns a spell's curves into the texts that the player reads. `DamageSpell::Description` fixes
 * the frame: it asks the concrete spell for `Effect` and `NextLevel`, then `Compose` adds the
 * costs. Numbers come from the curves through `Value` and `Gain`, so the texts follow the tuning.
 */
#include "hero/spells/spell.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "foundation/config/growth_rate.h"

namespace game {

void Spell::Describe(engine::Fields& fields) {
    fields.Required("spellData", spellData);
}

std::string Spell::Whole(float value) {
    return engine::format::Fixed(value, 0);
}

std::string Spell::NameOf(Stat stat) {
    return EnumExtensions::GetDescription(stat);
}

TradableDescription Spell::Compose(const std::string& text, int level, float gain, const std::string& nextLevel) const {
    const std::string cooldown = Whole(Value(&SpellData::cooldown, level));
    const std::string mana = Whole(Value(&SpellData::manaCost, level));
    return {.Name = spellData->spellName,
            .Text = fmt::format("{}CD: {}. Mana: {}", text, cooldown, mana),
            .NextLevel = gain > 0 ? nextLevel : "Maxed out",
            .Active = true,
            .Manacost = mana + " Mana",
            .Cooldown = cooldown + " sec"};
}

TradableDescription DamageSpell::Description(int level) const {
    // Level 0 shows the costs of level 1, but the gain keeps the raw level and so compares level 0
    // with level 1. Only growth in `percentDamage` keeps the next-level text; without it the spell
    // reads as maxed out.
    return Compose(Effect(level), std::max(1, level), Gain(&SpellData::percentDamage, level), NextLevel(level));
}

std::string DamageSpell::NextLevel(int level) const {
    return fmt::format("+{}% {} and +{} magic damage", PercentGain(level), NameOf(Stat::PAtk),
                       Whole(Gain(&SpellData::baseValue, level)));
}

std::string DamageSpell::Share(int level) const {
    return fmt::format("{}% {}", Whole(Value(&SpellData::percentDamage, std::max(1, level)) * 100), NameOf(Stat::PAtk));
}

TradableDescription DamageSpell::AddLevelsDescription(int levels) const {
    // Added levels are priced by the linear slope alone. With a slope of 0.05, two levels give
    // "+10%" and the following step "+15%"; without a curve both are 0.
    const float slope = spellData->percentDamage ? spellData->percentDamage->linearSlope : 0;
    const auto bonus = [slope](int count) {
        return fmt::format("+{}% {}", Whole(slope * static_cast<float>(count) * 100), NameOf(Stat::PAtk));
    };
    return {.Text = fmt::format("Increases {} {} scaling", _subject, NameOf(Stat::PAtk)),
            .StatDescriptions = {{_label, bonus(levels), bonus(levels + 1)}}};
}

}  // namespace game
