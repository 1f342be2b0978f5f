#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

enum class PlayerClass;
enum class SkillName;

/// What a hero does while it is not played.
struct HeroActivity {
    /// The picture and name of the enemy that it fights; empty for anything else.
    engine::Sprite* actionImage = nullptr;
    std::string actionName;
    SkillName skill{};
    /// The activity in a word, such as "Killing".
    std::string skillName;
    /// A stored date.
    std::int64_t offlineLastUpdated = 0;
};

/// One hero's summary for the heroes window.
struct HeroDTO : HeroActivity {
    std::string nickname;
    bool current = false;
    int combatLevel = 0;
    PlayerClass playerClass{};
};

}  // namespace game
