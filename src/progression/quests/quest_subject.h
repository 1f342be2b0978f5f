#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

enum class EnhancementType;
enum class EquipmentType;

/// What a quest's goal is about, from which `content-check` works out whether the player can meet it.
namespace quest_subjects {

/// Whatever names the quest: kill triggers and pickups.
struct Counted {};
/// Time or experience, which any play brings.
struct Play {};
struct Scene {
    std::string name;
};
struct AnyItem {
    std::vector<std::string> guids;
};
struct Enemy {
    std::string uniqueName;
};
struct Equipment {
    EquipmentType slot;
};
/// Any of the type, unless one is named.
struct Enhancement {
    EnhancementType type;
    std::string name{};
};
struct EnhancedWeapon {};
struct Tower {};
struct Bonfire {};
struct Timeskip {};

}  // namespace quest_subjects

using QuestSubject = std::variant<quest_subjects::Counted, quest_subjects::Play, quest_subjects::Scene,
                                  quest_subjects::AnyItem, quest_subjects::Enemy, quest_subjects::Equipment,
                                  quest_subjects::Enhancement, quest_subjects::EnhancedWeapon, quest_subjects::Tower,
                                  quest_subjects::Bonfire, quest_subjects::Timeskip>;

}  // namespace game
