/*
 * Writes stat modifications as short texts and fills them into descriptions. GetDescription
 * formats each modification at the given level and at the next, then swaps its name and current
 * value in for the numbered marks. FormatValue joins sign, magnitude and unit, which all depend on
 * the modification's type.
 */
#include "economy/stats/stat_text_utilities.h"

#include "engine/core/number_format.h"

namespace game {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the mark is not
    // replaced again. An empty `from` would loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

TradableDescription StatTextUtilities::GetDescription(const std::vector<StatModification>& modifications, int level,
                                                      std::string name, std::string description) {
    TradableDescription result{.Name = std::move(name), .Text = std::move(description)};
    for (const StatModification& modification : modifications) {
        const std::string index = std::to_string(result.StatDescriptions.size());
        const StatDescription line{modification.Stat.GetDescription(), ReadableValue(modification, level),
                                   ReadableValue(modification, level + 1)};
        ReplaceAll(result.Text, "%" + index, line.Name);
        ReplaceAll(result.Text, "$" + index, line.Value);
        result.StatDescriptions.push_back(line);
    }
    return result;
}

std::string StatTextUtilities::ReadableValue(const StatModification& modification, int level) {
    return FormatValue(modification, modification.GetValueAtLevel(level));
}

std::string StatTextUtilities::FormatValue(const StatModification& modification, float value) {
    // A Base change of a percentage stat is stored as a fraction, so 0.05 shows as "+5%". A
    // PercentAdd of 5 is in percent already and shows the same.
    const bool isFraction = modification.ModificationType == StatModType::Base && modification.Stat.GetUnit() == "%";
    const float shown = isFraction ? 100 * value : value;
    return GetSign(modification, shown) + engine::format::General(std::abs(shown)) + GetUnit(modification);
}

std::string StatTextUtilities::GetUnit(const StatModification& modification) {
    const StatModType type = modification.ModificationType;
    return type == StatModType::PercentAdd || type == StatModType::PercentMult ? "%" : modification.Stat.GetUnit();
}

// Zero counts as positive. The caller prints the magnitude without its sign, so a PercentMult of
// -20 becomes "-x20%".
std::string StatTextUtilities::GetSign(const StatModification& modification, float value) {
    if (modification.ModificationType == StatModType::PercentMult) return value >= 0 ? "x" : "-x";
    return value >= 0 ? "+" : "-";
}

}  // namespace game
