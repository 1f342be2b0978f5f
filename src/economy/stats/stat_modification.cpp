/*
 * Lets data name a stat from any of the three stat enums and describes a modification of such a
 * stat. The choice is kept as a kind and a name, and is parsed back to the enum value on demand.
 * Reading from JSON needs only the name and works out the kind from the enum that knows it.
 */
#include "economy/stats/stat_modification.h"

#include "foundation/config/growth_rate.h"

namespace game {

namespace {

// An unknown name throws, so a stat renamed in the enum shows up at the first use of old data.
template <class T>
T ParseStat(const std::string& name) {
    if (const auto stat = engine::ParseEnum<T>(name)) return *stat;
    throw std::invalid_argument("There is no such stat: " + name);
}

}  // namespace

// The kind is not set here, so its default has to be the character kind, or `GetEnum` would look
// the name up in the wrong enum.
UnifiedStat::UnifiedStat(Stat stat) : SelectedStat(engine::EnumName(stat)) {}

UnifiedStat::UnifiedStat(AccountStat stat)
    : StatType(UnifiedStatType::AccountStat), SelectedStat(engine::EnumName(stat)) {}

UnifiedStat::UnifiedStat(EventStat stat) : StatType(UnifiedStatType::EventStat), SelectedStat(engine::EnumName(stat)) {}

std::variant<Stat, AccountStat, EventStat> UnifiedStat::GetEnum() const {
    switch (StatType) {
        case UnifiedStatType::CharacterStat: return ParseStat<Stat>(SelectedStat);
        case UnifiedStatType::AccountStat: return ParseStat<AccountStat>(SelectedStat);
        case UnifiedStatType::EventStat: return ParseStat<EventStat>(SelectedStat);
    }
    // Reached only when the kind holds a number outside the three cases.
    throw std::out_of_range("Unhandled stat type: " + engine::EnumName(StatType));
}

std::string UnifiedStat::GetDescription() const {
    // The type held in the variant selects the overload, so a further stat enum needs its own
    // `GetDescription` and `GetUnit`.
    return std::visit([](auto stat) { return EnumExtensions::GetDescription(stat); }, GetEnum());
}

std::string UnifiedStat::GetUnit() const {
    return std::visit([](auto stat) { return EnumExtensions::GetUnit(stat); }, GetEnum());
}

void StatModification::Describe(engine::Fields& fields) {
    fields.Required("stat", Stat);
    fields("modificationType", ModificationType);
    fields("baseValue", BaseValue);
    fields("isBuff", isBuff);
    fields("growthValue", GrowthValue);
}

float StatModification::GetValueAtLevel(int level) const {
    // A growth curve replaces the base value and is not added to it. Without one, a base value of
    // 5 stays 5 at every level.
    return GrowthValue ? GrowthValue->GetGrowthValue(static_cast<float>(level)) : BaseValue;
}

}  // namespace game

// The enums are tried in a fixed order and the first match wins, so a name must stay unique across
// all three: an account stat named like a character stat could not be reached. Each assignment
// converts the enum value to a whole `UnifiedStat`, so the kind and the name change together.
void engine::Codec<game::UnifiedStat>::Read(const Json& json, game::UnifiedStat& value, const ReadOptions& options) {
    std::string name;
    FromJson(json, name, options);
    if (const auto stat = ParseEnum<game::Stat>(name)) {
        value = *stat;
    } else if (const auto accountStat = ParseEnum<game::AccountStat>(name)) {
        value = *accountStat;
    } else if (const auto eventStat = ParseEnum<game::EventStat>(name)) {
        value = *eventStat;
    } else {
        throw JsonError("\"" + name + "\" is no stat");
    }
}
