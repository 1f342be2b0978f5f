#pragma once

#include "economy/stats/stat_modification.h"
#include "economy/trading/tradable_description.h"

namespace game {

/// Turns configured modifications into the texts that panels show.
class StatTextUtilities {
public:
    /// In `description`, "%0" stands for the first stat's name and "$0" for its value at the level, and so on.
    static TradableDescription GetDescription(const std::vector<StatModification>& modifications, int level,
                                              std::string name, std::string description);
    /// "+5%", "x20%", "-3".
    static std::string ReadableValue(const StatModification& modification, int level);
    /// The same for a value that the caller has worked out.
    static std::string FormatValue(const StatModification& modification, float value);
    static std::string GetUnit(const StatModification& modification);
    static std::string GetSign(const StatModification& modification, float value);
};

}  // namespace game
