#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/published.h"

namespace game {

/// The HUD's row of running status effects.
class IBuffRow : public engine::Published<IBuffRow> {
public:
    virtual ~IBuffRow() = default;
    /// The seconds left of each effect, by its key.
    virtual void SetBuffs(const engine::OrderedMap<std::string, float>& buffs) = 0;
};

}  // namespace game
