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
    engine::Sprite* ActionImage = nullptr;
    std::string ActionName;
    game::SkillName Skill{};
    /// The activity in a word, such as "Killing".
    std::string SkillName;
    /// A stored date.
    std::int64_t OfflineLastUpdated = 0;
};

/// One hero's summary for the heroes window.
struct HeroDTO : HeroActivity {
    /// The picture of the skin that the hero wears, shown while it fights nothing; null for the plain look.
    engine::Sprite* Look = nullptr;
    std::string Nickname;
    bool Current = false;
    int CombatLevel = 0;
    game::PlayerClass PlayerClass{};
};

}  // namespace game
