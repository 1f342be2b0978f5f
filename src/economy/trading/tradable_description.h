#pragma once

#include <string>
#include <vector>

namespace game {

/// One line of a description: a stat's name with its value now and at the next level.
struct StatDescription {
    std::string Name, Value, NextLevelValue;
};

/// What panels show of a tradable. Each kind fills the fields that concern it.
struct TradableDescription {
    std::string Name{}, Text{};
    std::vector<StatDescription> StatDescriptions{};
    std::string NextLevel{};
    bool Active = false;
    std::string Manacost{}, Cooldown{}, EquipmentType{}, Stats{};
};

}  // namespace game
